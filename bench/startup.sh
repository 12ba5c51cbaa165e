#!/usr/bin/env bash
# Whole-process time from start to first frame: the dashboard against a minimal Qt Quick Controls
# window, alternating runs in one session. Usage: bench/startup.sh BUILD_DIR [RUNS]
# Runs offscreen and under one shared Xvfb server.
set -euo pipefail
build=${1:?build dir with NUMBARA_BUILD_BENCH=ON}
runs=${2:-15}
export NUMBARA_DATA_DIR=$(mktemp -d)
export QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() { # command... -> milliseconds
  local start end
  start=$(date +%s%N); "$@" >/dev/null 2>&1; end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}
run_set() {
  local minimal=() dash=() loaded=()
  for _ in $(seq "$runs"); do
    minimal+=("$(measure "$build/bin/minimal_window")")
    dash+=("$(measure "$build/bin/dashboard_first_frame")")
    loaded+=("$(measure "$build/bin/dashboard_first_frame" --loaded)")
  done
  local m d l
  m=$(printf '%s\n' "${minimal[@]}" | median)
  d=$(printf '%s\n' "${dash[@]}" | median)
  l=$(printf '%s\n' "${loaded[@]}" | median)
  echo "$1: minimal window ${m} ms, dashboard first frame ${d} ms (x$(awk "BEGIN{printf \"%.2f\", $d/$m}")), with catalogue shown ${l} ms (x$(awk "BEGIN{printf \"%.2f\", $l/$m}")); medians of $runs"
}

QT_QPA_PLATFORM=offscreen run_set offscreen
if command -v Xvfb >/dev/null; then
  Xvfb :97 -screen 0 1280x800x24 >/dev/null 2>&1 & xpid=$!
  sleep 1
  DISPLAY=:97 QT_QPA_PLATFORM=xcb run_set xvfb
  kill $xpid
fi
