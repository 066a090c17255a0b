#!/bin/sh
# sh DisplayFaultTest.sh <Application> <repository root> <fine|empty> <case>
#
# Runs the program on the bundled world where the display is missing or goes
# wrong, and checks that it says so in one line and ends by itself, never
# hanging. Cases:
#   nodisplay  DISPLAY unset: no window is opened, no frame is drawn
#   nomode     the offscreen driver asked for, whose one mode is 0 x 0
set -u
app=$1
root=$2
verdict=" OK - heap is $3"
case=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ln -s "$root/resources" resources

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Runs the program with the given environment changes, its standard input at
# its end; ends it after 60 s. Sets status.
run() {
  env "$@" "$app" </dev/null >out.txt 2>err.txt &
  pid=$!
  (
    sleep 60 &
    timer=$!
    trap 'kill $timer 2>/dev/null; exit 0' TERM
    wait $timer
    kill -KILL "$pid" 2>/dev/null
  ) >/dev/null 2>&1 &
  watchdog=$!
  wait "$pid"
  status=$?
  kill "$watchdog" 2>/dev/null
}

# The line must be printed exactly once, and no frame must be drawn.
expect_one_line_and_no_frame() {
  count=$(grep -cxF -- "$1" out.txt)
  [ "$count" -eq 1 ] || fail "\"$1\" printed $count times"
  ! grep -q ' timeSec: ' out.txt || fail "frames were drawn"
}

case $case in
nodisplay)
  run -u DISPLAY -u SDL_VIDEODRIVER
  expect_one_line_and_no_frame "Cannot create the window: there is no display"
  [ $status -eq 0 ] || fail "exit code $status"
  [ "$(tail -n 1 out.txt)" = "$verdict" ] || fail "no verdict at the end"
  ;;
nomode)
  run -u DISPLAY SDL_VIDEODRIVER=offscreen
  expect_one_line_and_no_frame "There is no Display Mode available!"
  ! grep -q '^Max Mode' out.txt || fail "a mode was listed"
  [ $status -eq 0 ] || fail "exit code $status"
  [ "$(tail -n 1 out.txt)" = "$verdict" ] || fail "no verdict at the end"
  ;;
*)
  fail "unknown case $case"
  ;;
esac

if [ $failures -ne 0 ]; then
  echo "--- standard output (last 40 lines)"
  tail -n 40 out.txt
  echo "--- standard error"
  tail -n 20 err.txt
  exit 1
fi
echo "the program handled the display fault ($case)"
