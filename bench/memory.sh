#!/usr/bin/env bash
# Memory of the app as a pupil leaves it: the proportional set size (PSS) of the whole process tree
# (the app and every web engine process it started), with the dashboard idle and with one activity
# open (started through a deep link). Usage: bench/memory.sh BUILD_DIR [SECONDS_TO_SETTLE] [ACTIVITY_ID]
# Runs under its own Xvfb server when there is one, else offscreen. Linux only (reads /proc).
set -euo pipefail
build=${1:?build dir with bin/numbara}
settle=${2:-10}
activity=${3:-MA1011}
source "$(dirname "$0")/common.sh"
if start_xvfb; then
  export DISPLAY=$xdisplay QT_QPA_PLATFORM=xcb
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
