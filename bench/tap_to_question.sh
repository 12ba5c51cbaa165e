#!/usr/bin/env bash
# The tap on an activity tile to the first frame showing its question, against the floor of a plain web
# view showing the same prepared page: webview_floor, tap_to_question --prepared (a grade prepared earlier
# in the run), tap_to_question (a grade's first activity, prepared while the pupil waits) and
# tap_to_question --warm (the same, with the web engine's libraries and libcrypto loaded beforehand as the
# app does once its window has been idle), alternating, every run in a fresh data folder.
# Usage: bench/tap_to_question.sh BUILD_DIR [RUNS]
# Runs offscreen and under one shared Xvfb server; prints medians of the runs that finished.
#
# The floor is taken twice in each of its runs: "cold", the first web view of the process (the web engine
# starts with it, as with a grade's first activity in the app), and "warm", a second view after the first
# has gone (as with the prepared grade, whose run has opened an activity before). The prepared grade is
# set against the warm floor, the new grade against the cold one. The preparation time shown beside the
# new grade is webview_floor's, of the same grade folder before its window opens (bench_prepare times a
# synthetic 60 MB grade folder, not this one).
set -euo pipefail
build=${1:?build dir with NUMBARA_BUILD_BENCH=ON}
runs=${2:-11}
source "$(dirname "$0")/common.sh"

field() { sed -n "s/.* $1=\([0-9.-]*\).*/\1/p"; } # name -> value from the lines on stdin
# program args... -> its line of figures, or nothing when it gave none (then its last words go to
# $work/errors)
run_one() {
  local data line
  data=$(mktemp -d -p "$work")
  line=$(NUMBARA_DATA_DIR=$data "$@" 2>"$work/stderr" | tail -n 1) || true
  if [[ $line == *_ms=* ]]; then
    echo "$line"
  else
    { echo "${*##*/}:"; tail -n 3 "$work/stderr"; } >>"$work/errors"
  fi
  rm -rf "$data"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2f", a / b; else printf "-" }'; }
difference() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.0f", a - b; else printf "-" }'; }
run_set() {
  : >"$work/floor" ; : >"$work/prepared" ; : >"$work/new" ; : >"$work/warmed"
  for _ in $(seq "$runs"); do
    run_one "$build/bin/webview_floor" >>"$work/floor"
    run_one "$build/bin/tap_to_question" --prepared >>"$work/prepared"
    run_one "$build/bin/tap_to_question" >>"$work/new"
    run_one "$build/bin/tap_to_question" --warm >>"$work/warmed"
  done
  local cold warm prep prepared new warmed
  cold=$(field cold_ms <"$work/floor" | median)
  warm=$(field warm_ms <"$work/floor" | median)
  prep=$(field prepare_ms <"$work/floor" | median)
  prepared=$(field question_ms <"$work/prepared" | median)
  new=$(field question_ms <"$work/new" | median)
  warmed=$(field question_ms <"$work/warmed" | median)
  echo "$1: medians of $runs runs (finished: floor $(grep -c . "$work/floor"), prepared $(grep -c . "$work/prepared"), new $(grep -c . "$work/new"), warmed $(grep -c . "$work/warmed"))"
  echo "  floor: cold view ${cold} ms, warm view ${warm} ms"
  echo "  prepared grade: ${prepared} ms (x$(ratio "$prepared" "$warm") the warm floor)"
  echo "  new grade: ${new} ms (cold floor + $(difference "$new" "$cold") ms; its grade folder alone prepares in ${prep} ms)"
  echo "  new grade, engine libraries warmed before the tap: ${warmed} ms (cold floor + $(difference "$warmed" "$cold") ms)"
  echo "  parts, medians since tap or ask:"
  for set in prepared new warmed; do
    echo "    $set: click $(field click_ms <"$work/$set" | median), page asked $(field url_ms <"$work/$set" | median)," \
      "loaded $(field loaded_ms <"$work/$set" | median), question in page $(field divq_ms <"$work/$set" | median)," \
      "its frames $(field raf_ms <"$work/$set" | median)"
  done
  echo "    floor: cold loaded $(field cold_loaded_ms <"$work/floor" | median), question in page $(field cold_divq_ms <"$work/floor" | median);" \
    "warm loaded $(field warm_loaded_ms <"$work/floor" | median), question in page $(field warm_divq_ms <"$work/floor" | median)"
}

QT_QPA_PLATFORM=offscreen run_set offscreen
if start_xvfb; then
  DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb run_set xvfb
fi
if [ -s "$work/errors" ]; then
  echo "runs that gave no figures ended with:"
  tail -n 24 "$work/errors"
fi
