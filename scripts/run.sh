#!/usr/bin/env bash
# Installs what is missing, builds Numbara (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

app=build/release/bin/numbara
if [ "$(id -u)" -eq 0 ]; then
  # Chromium cannot sandbox its renderers for root; only this script turns the sandbox off.
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "numbara: no display available; running the app on a virtual screen under xvfb-run."
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$app" "$@"
fi
exec "$app" "$@"
