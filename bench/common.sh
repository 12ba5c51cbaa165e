# Shared by the benchmark scripts (sourced): the web engine's flags for headless runs, a work folder
# removed on exit, medians, and one Xvfb server on a free display.
export QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
work=$(mktemp -d)
xpid=
cleanup() {
  if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# numbers on stdin -> their median, or "-" when there are none
median() { sort -n | awk '{a[NR]=$1} END {if (NR) print a[int((NR+1)/2)]; else print "-"}'; }

# Starts Xvfb, which picks a free display, and sets xdisplay (":N"); fails when there is no Xvfb.
start_xvfb() {
  command -v Xvfb >/dev/null || return 1
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 >/dev/null 2>&1 &
  xpid=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  xdisplay=:$(cat "$work/display")
}
