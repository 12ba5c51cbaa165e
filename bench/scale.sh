#!/usr/bin/env bash
# The app at scale against the 57-activity sample, in one session: scale_probe generates asset sets
# (catalogue_generator.h) of 10,000 and 100,000 activities (the sample's groups, an English text for
# every title, one favourite and one archived id per ten activities), the sample with the English table
# of 100,000 texts, and the sample with 100,000 more thumbnails; then, offscreen and under one shared
# Xvfb server, alternating runs of
#   - the first frame after launch: the minimal window, the sample, 100,000 English texts, 10k, 100k
#   - the catalogue shown (the first frame after it was applied): the sample, 10k, 100k
#   - every library view's first opening and a heart tap on the home view with every library view
#     loaded (scale_probe ui): the sample, 10k, 100k
#   - a grade's first activity, tap to question (tap_to_question): the sample and 100,000 thumbnails
# and, once, the idle memory (PSS) of the sample, 10k and 100k, under Xvfb when there is one.
# Usage: bench/scale.sh BUILD_DIR [RUNS] [UI_RUNS]     (medians of RUNS, UI_RUNS for scale_probe ui)
# Every run gets a fresh copy of its set's data folder. The sets take about 0.5 GB in a temporary folder.
set -euo pipefail
build=${1:?build dir with NUMBARA_BUILD_BENCH=ON}
runs=${2:-11}
ui_runs=${3:-3}
source "$(dirname "$0")/common.sh"
probe=$build/bin/scale_probe
sets=$work/sets

echo "generating the sets..."
QT_QPA_PLATFORM=offscreen "$probe" generate "$sets/sample" 2>/dev/null
QT_QPA_PLATFORM=offscreen "$probe" generate "$sets/k10" --activities 10000 2>/dev/null
QT_QPA_PLATFORM=offscreen "$probe" generate "$sets/k100" --activities 100000 2>/dev/null
QT_QPA_PLATFORM=offscreen "$probe" generate "$sets/e100" --english 100000 2>/dev/null
QT_QPA_PLATFORM=offscreen "$probe" generate "$sets/t100" --thumbnails 100000 2>/dev/null

field() { sed -n "s/.*\b$1=\([0-9.-]*\).*/\1/p"; } # name -> its values in the lines on stdin
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2f", a / b; else printf "-" }'; }
# set program args... -> the program's last line, run on a fresh copy of the set's data folder with the
# launch time in NUMBARA_BENCH_T0; nothing when it gave no figures (its last words go to $work/errors)
run() {
  local set=$1 line
  shift
  rm -rf "$work/data"
  cp -r "$sets/$set/data" "$work/data"
  line=$(NUMBARA_DATA_DIR=$work/data NUMBARA_BENCH_T0=$(date +%s%N) "$@" 2>"$work/stderr" | tail -n 1) || true
  if [[ $line == *=* ]]; then
    echo "$line"
  else
    { echo "${*##*/} ($set):"; tail -n 3 "$work/stderr"; } >>"$work/errors"
  fi
}

run_set() {
  local f=$work/$1
  mkdir -p "$f"
  rm -f "$f"/*
  for _ in $(seq "$runs"); do
    run sample "$build/bin/minimal_window" >>"$f/minimal"
    for set in sample e100 k10 k100; do
      run "$set" "$probe" start "$sets/$set/root" >>"$f/first_$set"
    done
    for set in sample k10 k100; do
      run "$set" "$probe" start "$sets/$set/root" --loaded >>"$f/shown_$set"
    done
    run sample "$build/bin/tap_to_question" >>"$f/tap_sample"
    run t100 "$build/bin/tap_to_question" --assets "$sets/t100/root" >>"$f/tap_t100"
  done
  for _ in $(seq "$ui_runs"); do
    for set in sample k10 k100; do
      run "$set" "$probe" ui "$sets/$set/root" >>"$f/ui_$set"
    done
  done
  local m s e k10 k100
  m=$(field first_frame_ms <"$f/minimal" | median)
  s=$(field first_frame_ms <"$f/first_sample" | median)
  e=$(field first_frame_ms <"$f/first_e100" | median)
  k10=$(field first_frame_ms <"$f/first_k10" | median)
  k100=$(field first_frame_ms <"$f/first_k100" | median)
  echo "$1, medians of $runs runs (ui: $ui_runs):"
  echo "  first frame after launch: minimal window $m ms, sample $s ms (x$(ratio "$s" "$m") the minimal window);" \
    "100,000 English texts $e ms (x$(ratio "$e" "$s") the sample); 10k $k10 ms, 100k $k100 ms"
  s=$(field first_frame_ms <"$f/shown_sample" | median)
  k10=$(field first_frame_ms <"$f/shown_k10" | median)
  k100=$(field first_frame_ms <"$f/shown_k100" | median)
  echo "  catalogue shown after launch: sample $s ms, 10k $k10 ms (x$(ratio "$k10" "$s") the sample), 100k $k100 ms"
  for set in sample k10 k100; do
    local views="" view
    for view in collections external favorites recent archive; do
      views+=" $view $(field "open_${view}_ms" <"$f/ui_$set" | median)"
    done
    echo "  $set: heart tap to its frame $(field heart_ms <"$f/ui_$set" | median) ms" \
      "(slowest $(field heart_max_ms <"$f/ui_$set" | sort -n | tail -n 1) ms); first opening, ms:$views"
  done
  s=$(field question_ms <"$f/tap_sample" | median)
  local t
  t=$(field question_ms <"$f/tap_t100" | median)
  echo "  a grade's first activity, tap to question: sample $s ms, 100,000 more thumbnails $t ms (x$(ratio "$t" "$s"))"
}

memory() {
  local s k10 k100
  : >"$work/pss_sample"; : >"$work/pss_k10"; : >"$work/pss_k100"
  for _ in 1 2 3; do
    for set in sample k10 k100; do
      run "$set" "$probe" idle "$sets/$set/root" 8 >>"$work/pss_$set"
    done
  done
  s=$(field pss_kib <"$work/pss_sample" | median)
  k10=$(field pss_kib <"$work/pss_k10" | median)
  k100=$(field pss_kib <"$work/pss_k100" | median)
  echo "idle memory ($1, PSS of the process 8 s after the catalogue was shown, medians of 3):" \
    "sample $((s / 1024)) MiB, 10k $((k10 / 1024)) MiB, 100k $((k100 / 1024)) MiB;" \
    "beyond the sample's: $(awk -v a="$k10" -v s="$s" 'BEGIN { printf "%.2f", (a - s) / (10000 - 57) }') KiB" \
    "per activity at 10k, $(awk -v a="$k100" -v s="$s" 'BEGIN { printf "%.2f", (a - s) / (100000 - 57) }') KiB at 100k"
}

QT_QPA_PLATFORM=offscreen run_set offscreen
if start_xvfb; then
  DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb run_set xvfb
  DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb memory xvfb
else
  QT_QPA_PLATFORM=offscreen memory offscreen
fi
if [ -s "$work/errors" ]; then
  echo "runs that gave no figures ended with:"
  tail -n 24 "$work/errors"
fi
