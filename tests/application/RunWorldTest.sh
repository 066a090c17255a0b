#!/bin/sh
# scripts/with-xvfb --private sh RunWorldTest.sh <Application> <repository root>
#                                                 <fine|empty> <full|early|direct3d9>
#
# Runs the program on the bundled world on the X server it is given, closes its
# window with SIGTERM as a user's close would, and checks what it printed,
# wrote and showed. "full" lets the world animate for a few seconds and takes
# two screenshots; "early" closes the window as soon as the engine is up and
# then checks that the program shows its verdict and waits for a key before
# it ends (its standard input stays open); "direct3d9" runs the world on the
# Direct3D 9 stand-in and reads its device log. The third argument is the heap
# verdict to expect: "empty" where a sanitizer's operator new stands in for the
# debug heap's.
set -u
app=$1
root=$2
heap=$3
verdict=" OK - heap is $heap"
mode=$4

. "$(dirname "$0")/ProgramRun.sh"

: >out.txt
if [ "$mode" = early ]; then
  mkfifo keys
  keyboard=keys
else
  # At its end standard input lets the final wait return at once.
  keyboard=/dev/null
fi
if [ "$mode" = direct3d9 ]; then
  api=Direct3D9
  YARRIM_D3D9_STANDIN=1 YARRIM_D3D9_STANDIN_LOG="$work/device.log" "$app" <$keyboard >out.txt 2>err.txt &
else
  api=OpenGL3
  "$app" <$keyboard >out.txt 2>err.txt &
fi
pid=$!
# Opening the write end lets the program open its standard input; holding it
# open keeps a read waiting until a key is sent.
[ "$mode" = early ] && exec 3>keys

if [ "$mode" = full ]; then
  wait_for_output " timeSec: " || fail "no frame was animated"
  sleep 1.5
  import -window root first.png || fail "no first screenshot"
  # The animations run on the clock, not on frames: a busy machine draws
  # fewer frames, so the run lasts until the trace shows what is checked.
  # The animation trace: a cycle of the pyramid's breathing (mirror 1,
  # repeat 500) has ended, and the tiled cube's sequence has run out.
  wait_for_output '^mc/rc: 1/500 redo: 0 repeat: 1 time: ' || fail "no cycle end of the mirrored scaling"
  wait_for_output '^animation sequence done$' || fail "no sequence ran to its end"
  sleep 1
  import -window root second.png || fail "no second screenshot"
elif [ "$mode" = direct3d9 ]; then
  wait_for_output " timeSec: " || fail "no frame was animated"
  sleep 1
else
  wait_for_output "cwd" || fail "the engine did not start"
fi

kill -TERM "$pid" 2>/dev/null || fail "the program had ended before its window was closed"
# The program must end by itself once its window is closed; a watchdog ends
# it otherwise.
start_watchdog
if [ "$mode" = early ]; then
  wait_for_output "$verdict" || fail "no verdict while the program waits for a key"
  sleep 0.5
  running || fail "the program did not wait for a key"
  # A program that is gone reads no key; that must not end this script.
  (trap '' PIPE; echo >&3) 2>/dev/null
  exec 3>&-
fi
wait "$pid"
status=$?
kill "$watchdog" 2>/dev/null
[ $status -eq 0 ] || fail "exit code $status"

# The start-up lines, each after the one before.
previous=0
if [ $api = OpenGL3 ]; then
  set -- "OpenGL3 is available!" "Using 3D API OpenGL3" "cwd$work" "GLEW Init: Success!"
else
  set -- "Direct3D9 is available!" "OpenGL3 is available!" "Using 3D API Direct3D9" "cwd$work" "Device Created:"
fi
for line in "$@"; do
  at=$(grep -nxF -- "$line" out.txt | head -n 1 | cut -d: -f1)
  if [ -z "$at" ]; then
    fail "start-up line missing: $line"
  elif [ "$at" -le "$previous" ]; then
    fail "start-up line out of order: $line"
  else
    previous=$at
  fi
done

# A bundled world that loads cleanly reports nothing.
if grep -inE 'error|fail|does not exist|cannot|skipped|ignored' out.txt >complaints.txt; then
  fail "the run reported problems:"
  head -n 20 complaints.txt
fi

[ "$(tail -n 1 out.txt)" = "$verdict" ] || fail "the last line is not the verdict \"$verdict\": $(tail -n 1 out.txt)"
if [ "$heap" = fine ]; then
  grep -qE '^Debug heap: [0-9]+ blocks \([0-9]+ bytes\) still allocated at exit: [0-9]+ blocks \([0-9]+ bytes\) kept for the process.s life, [0-9]+ blocks \([0-9]+ bytes\) lost$' err.txt ||
    fail "no leak report at exit on standard error"
fi

if [ $api = OpenGL3 ]; then
  printf 'RenderNodeEffect\nRenderNodeEffect\nRenderNodeAlphablending\n\tRenderNodeEffect\n\tRenderNodeEffect\nRenderNodeStencil\n\tRenderNodeEffect\nRenderNodeEffect\n'
else
  printf 'RenderNodeStencil\n\tRenderNodeEffect\nRenderNodeEffect\nRenderNodeEffect\nRenderNodeAlphablending\n\tRenderNodeEffect\n\tRenderNodeEffect\nRenderNodeEffect\n'
fi >expected-rendertree.txt
cmp -s expected-rendertree.txt rendertree.txt || fail "rendertree.txt differs: $(cat rendertree.txt)"
printf 'Node(5)\n\tNode(1)\n' >expected-univ3d.txt
cmp -s expected-univ3d.txt univ3d.txt || fail "univ3d.txt differs: $(cat univ3d.txt)"

if [ "$mode" = full ]; then
  for shot in first.png second.png; do
    [ -f "$shot" ] || continue
    colours=$(identify -format '%k' "$shot")
    brightness=$(identify -format '%[fx:int(mean*1000)]' "$shot")
    # Lit, textured models give thousands of colours; an empty or flat frame a handful.
    [ "$colours" -ge 2000 ] || fail "$shot has only $colours colours"
    [ "$brightness" -ge 50 ] || fail "$shot is nearly black (mean $brightness per mille)"
  done
  if [ -f first.png ] && [ -f second.png ]; then
    changed=$(compare -metric AE first.png second.png null: 2>&1 | awk '{ print int($1) }')
    [ "$changed" -ge 5000 ] || fail "the two screenshots differ in $changed pixels only"
  fi
fi

if [ "$mode" = direct3d9 ]; then
  # Every frame draws the five models of the oct tree's root, not the child's.
  # Only calls that succeeded count, and on the bundled world none fails.
  frames=$(grep -c '^Present$' device.log)
  draws=$(grep '^DrawIndexedPrimitive ' device.log | grep -vc ' (failed)$')
  [ "$frames" -gt 0 ] || fail "no frame was presented"
  [ "$draws" -eq $((5 * frames)) ] || fail "$draws models drawn in $frames frames"
  failed=$(grep -c ' (failed)$' device.log)
  [ "$failed" -eq 0 ] || fail "$failed device calls failed, first: $(grep -m 3 ' (failed)$' device.log)"
fi

report "the bundled world ran, animated and closed cleanly ($mode)"
