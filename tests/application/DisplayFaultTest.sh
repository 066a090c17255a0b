#!/bin/sh
# sh DisplayFaultTest.sh <Application> <repository root> <fine|empty> <case>
#                        [<DestroyWindow>]
#
# Runs the program on the bundled world where the display is missing or goes
# wrong, and checks that it says so in one line and ends by itself, never
# hanging. Cases:
#   nodisplay   DISPLAY unset: no window is opened, no frame is drawn
#   nomode      the offscreen driver asked for, whose one mode is 0 x 0
#   serverends  the X server ends under the running program
#   clientkill  the program's X connection is killed, as xkill does
#   destroyed   another client destroys the window: a close of the window
# The last three run under scripts/with-xvfb --private, whose server they
# end; destroyed needs the DestroyWindow tool.
set -u
app=$1
root=$2
verdict=" OK - heap is $3"
case=$4

. "$(dirname "$0")/ProgramRun.sh"

# Starts the program with the given environment changes, its standard input
# at its end; a watchdog kills it after 60 s.
start() {
  env "$@" "$app" </dev/null >out.txt 2>err.txt &
  pid=$!
  start_watchdog
}

# Waits for the started program to end and sets status.
finish() {
  wait "$pid"
  status=$?
  kill "$watchdog" 2>/dev/null
}

run() {
  start "$@"
  finish
}

# Starts the program and waits up to 60 s until it draws frames.
start_drawing() {
  start SDL_AUDIODRIVER=dummy
  wait_for_output ' timeSec: ' || fail "no frame was drawn"
  window=$(xwininfo -name Yarrim 2>/dev/null | awk '/Window id:/ { print $4 }')
  [ -n "$window" ] || fail "no window called Yarrim"
}

# After a fault the program must end within 10 s.
ends_promptly() {
  tries=0
  while running; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then
      fail "the program still runs 10 s after the fault"
      kill -KILL "$pid" 2>/dev/null
      break
    fi
    sleep 0.1
  done
  finish
}

expect_display_lost() {
  expected="The connection to the display $DISPLAY was lost"
  count=$(grep -cxF -- "$expected" out.txt)
  [ "$count" -eq 1 ] || fail "\"$expected\" printed $count times"
  [ $status -ne 0 ] || fail "exit code 0 after the display was lost"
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
serverends)
  start_drawing
  kill -TERM "$WITH_XVFB_PID"
  ends_promptly
  expect_display_lost
  ;;
clientkill)
  start_drawing
  xkill -id "$window" >/dev/null
  ends_promptly
  expect_display_lost
  ;;
destroyed)
  start_drawing
  "$5" "$window"
  ends_promptly
  [ $status -eq 0 ] || fail "exit code $status"
  ! grep -q 'X Error' err.txt || fail "an X error ended the program"
  [ "$(tail -n 1 out.txt)" = "$verdict" ] || fail "no verdict at the end"
  ;;
*)
  fail "unknown case $case"
  ;;
esac

report "the program handled the display fault ($case)"
