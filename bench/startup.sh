#!/usr/bin/env bash
# The dashboard against a minimal Qt Quick Controls window, alternating runs in one session: the time
# from the launch to the first frame on screen, and to the end of the process (the first frame, then
# quitting and tearing down). Usage: bench/startup.sh BUILD_DIR [RUNS]
# Runs offscreen and under one shared Xvfb server.
set -euo pipefail
build=${1:?build dir with NUMBARA_BUILD_BENCH=ON}
runs=${2:-15}
source "$(dirname "$0")/common.sh"
export NUMBARA_DATA_DIR=$work/data
# command... -> "<ms to the first frame> <ms to the end of the process>", both from the launch; the
# program reports its first frame itself (first_frame_ms=, from NUMBARA_BENCH_T0).
measure() {
  local start end frame
  start=$(date +%s%N)
  frame=$(NUMBARA_BENCH_T0=$start "$@" 2>/dev/null | sed -n 's/^first_frame_ms=\([0-9.]*\)$/\1/p')
  end=$(date +%s%N)
  echo "${frame:-0} $(( (end - start) / 1000000 ))"
}
run_set() {
  local minimal=() dash=() loaded=()
  for _ in $(seq "$runs"); do
    minimal+=("$(measure "$build/bin/minimal_window")")
    dash+=("$(measure "$build/bin/dashboard_first_frame")")
    loaded+=("$(measure "$build/bin/dashboard_first_frame" --loaded)")
  done
  local m d l mw dw lw
  m=$(printf '%s\n' "${minimal[@]}" | cut -d' ' -f1 | median)
  d=$(printf '%s\n' "${dash[@]}" | cut -d' ' -f1 | median)
  l=$(printf '%s\n' "${loaded[@]}" | cut -d' ' -f1 | median)
  mw=$(printf '%s\n' "${minimal[@]}" | cut -d' ' -f2 | median)
  dw=$(printf '%s\n' "${dash[@]}" | cut -d' ' -f2 | median)
  lw=$(printf '%s\n' "${loaded[@]}" | cut -d' ' -f2 | median)
  echo "$1, medians of $runs:"
  echo "  first frame after launch: minimal window ${m} ms, dashboard ${d} ms (x$(awk "BEGIN{printf \"%.2f\", $d/$m}")), with catalogue shown ${l} ms (x$(awk "BEGIN{printf \"%.2f\", $l/$m}"))"
  echo "  whole run (to the end of the process): minimal window ${mw} ms, dashboard ${dw} ms (x$(awk "BEGIN{printf \"%.2f\", $dw/$mw}")), with catalogue shown ${lw} ms (x$(awk "BEGIN{printf \"%.2f\", $lw/$mw}"))"
}

QT_QPA_PLATFORM=offscreen run_set offscreen
if start_xvfb; then
  DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb run_set xvfb
fi
