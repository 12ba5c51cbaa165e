#!/usr/bin/env bash
# Runs a11y_check.py against the app: a virtual X screen on a free display (:71 to :79), a D-Bus
# session of its own (so the accessibility bus is the test's alone), a temporary data folder and home.
# Usage: run_a11y_check.sh <numbara binary> [file for the list of failures]
set -euo pipefail
app="$1"
failures="${2:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for tool in Xvfb dbus-run-session xdotool /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "a11y: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "a11y: python3-pyatspi is missing" >&2; exit 1; }

display=
for n in 71 72 73 74 75 76 77 78 79; do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "a11y: no free display among :71 to :79" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X${display#:}" ] || { echo "a11y: Xvfb did not start on $display" >&2; cat "$work/xvfb.log" >&2; exit 1; }

export DISPLAY="$display"
# Set before the session bus starts, so that the accessibility bus and registry it starts see the screen.
unset QT_QPA_PLATFORM QT_QUICK_BACKEND WAYLAND_DISPLAY
args=(--app "$app" --work "$work")
[ -n "$failures" ] && args+=(--failures "$failures")
timeout 180 dbus-run-session -- /usr/bin/python3 "$here/a11y_check.py" "${args[@]}" 2> >(grep -v -e 'Failed to set fd limit' -e 'dbus-daemon\[' -e 'SpiRegistry daemon' >&2)
