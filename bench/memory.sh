#!/usr/bin/env bash
# Memory of the app as a pupil leaves it: the proportional set size (PSS) of the whole process tree
# (the app and every web engine process it started), with the dashboard idle and with one activity
# open (started through a deep link). Usage: bench/memory.sh BUILD_DIR [SECONDS_TO_SETTLE] [ACTIVITY_ID]
# Runs under its own Xvfb server when there is one, else offscreen. Linux only (reads /proc).
set -euo pipefail
build=${1:?build dir with bin/numbara}
settle=${2:-10}
activity=${3:-MA1011}
export QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
work=$(mktemp -d)
xpid=
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if command -v Xvfb >/dev/null; then
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 >/dev/null 2>&1 & xpid=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi

# pid -> that process and all its descendants
tree() {
  local pid=$1 child
  echo "$pid"
  for child in $(ps -o pid= --ppid "$pid"); do tree "$child"; done
}
# pid -> "<PSS of the tree in MiB> <number of processes>"
pss() {
  local total=0 n=0 kb p
  for p in $(tree "$1"); do
    kb=$(awk '/^Pss:/ {print $2}' "/proc/$p/smaps_rollup" 2>/dev/null || echo 0)
    total=$((total + ${kb:-0})); n=$((n + 1))
  done
  awk -v kb="$total" -v n="$n" 'BEGIN { printf "%.1f MiB in %d processes", kb / 1024, n }'
}
# label args... -> one line
measure() {
  local label=$1 pid
  shift
  NUMBARA_DATA_DIR=$(mktemp -d -p "$work") "$build/bin/numbara" "$@" >/dev/null 2>&1 & pid=$!
  sleep "$settle"
  echo "$label: $(pss "$pid")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}
measure "dashboard idle ${settle} s after start"
measure "activity $activity open ${settle} s after start" "numbara://x/activity?id=$activity"
