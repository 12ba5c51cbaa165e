#!/usr/bin/env bash
# A dashboard in French against a local fake translation service (answers within about 100 ms), cold
# (no kept translations) against warm (those the previous run kept), and the same start with the
# translation off, alternating, offscreen and under Xvfb: requests sent, the time from the launch to the
# first frame, and to the first frame with every label translated. Usage: bench/translated_start.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build dir with NUMBARA_BUILD_BENCH=ON}
runs=${2:-7}
source "$(dirname "$0")/common.sh"
export NUMBARA_DATA_DIR=$work/data

# -> "<requests> <ms to the translated frame> <ms to the first frame>"
measure() {
  local start out
  start=$(date +%s%N)
  out=$(NUMBARA_BENCH_T0=$start "$build/bin/translated_start" 2>/dev/null)
  echo "$(sed -n 's/^requests=\([0-9]*\) .*/\1/p' <<<"$out") $(sed -n 's/.*translated_frame_ms=\([0-9.]*\).*/\1/p' <<<"$out") $(sed -n 's/^first_frame_ms=\([0-9.]*\)$/\1/p' <<<"$out")"
}
run_set() {
  local cold=() warm=() off=()
  for _ in $(seq "$runs"); do
    rm -rf "$NUMBARA_DATA_DIR"
    mkdir -p "$NUMBARA_DATA_DIR"
    echo '{"translate_to_lang": "fr", "translate_ui": true}' >"$NUMBARA_DATA_DIR/preferences.json"
    cold+=("$(measure)")
    warm+=("$(measure)")
    echo '{"translate_to_lang": "fr", "translate_ui": false}' >"$NUMBARA_DATA_DIR/preferences.json"
    off+=("$(measure)")
  done
  col() { printf '%s\n' "$@" | cut -d' ' -f"$n" | median; }
  local n
  echo "$1, medians of $runs:"
  n=1; echo "  requests sent: cold $(col "${cold[@]}"), warm $(col "${warm[@]}"), translation off $(col "${off[@]}")"
  n=3; echo "  first frame: cold $(col "${cold[@]}") ms, warm $(col "${warm[@]}") ms, translation off $(col "${off[@]}") ms"
  n=2; echo "  every label translated: cold $(col "${cold[@]}") ms, warm $(col "${warm[@]}") ms"
}

QT_QPA_PLATFORM=offscreen run_set offscreen
if start_xvfb; then
  DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb run_set "Xvfb"
else
  echo "Xvfb: not installed, skipped"
fi
