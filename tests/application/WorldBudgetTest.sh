#!/bin/sh
# scripts/with-xvfb --private sh WorldBudgetTest.sh <Application> <repository root>
#
# Runs the program, under a bound on its address space, on a world of 30
# models whose textures are distinct 19-byte TGA headers of 8192 x 8192
# texels, 256 MiB each: together far past the world's texture budget. The
# textures past it must be refused, one line each, the placeholder standing
# in, and the world must run without a GL error until its window is closed.
set -u
app=$1
root=$2

. "$(dirname "$0")/ProgramRun.sh"

rm resources
mkdir -p resources/app/models resources/big
ln -s "$root/resources/rendering" resources/rendering
ln -s "$root/resources/textures" resources/textures
{
  echo '<universe3d version="1.0" modelfolder="resources/app/models/"><tree><content>'
  i=0
  while [ $i -lt 30 ]; do
    # 32-bit true colour, 8192 x 8192; the 19th byte, the first of the
    # texels, tells the files apart.
    printf '\000\000\002\000\000\000\000\000\000\000\000\000\000\040\000\040\040\000'"\\$(printf %03o $i)" \
      >resources/big/t$i.tga
    cat >resources/app/models/q$i.xml <<MODEL
<model version="1.0" name="Q$i"><surface vertexcount="3" indexcount="3" indices="0 1 2"/>
<vertex position="0,0,0" texcoords="0,0" normal="0,0,-1"/><vertex position="0,1,0" texcoords="0,1" normal="0,0,-1"/>
<vertex position="1,0,0" texcoords="1,0" normal="0,0,-1"/><material texturepath="resources/big/t$i.tga" type="2D"/></model>
MODEL
    echo "<model path=\"q$i.xml\" position=\"0,0,0\" rotation=\"0,0,0\" scale=\"0.1,0.1,0.1\"/>"
    i=$((i + 1))
  done
  echo '<animationsequence><rotate speed="1,0,0" acceleration="1,0,0" deceleration="1,0,0" to="6,0,0"/></animationsequence>'
  echo '</content></tree></universe3d>'
} >resources/app/universe3d.xml

: >out.txt
# 6 GB of address space: the 30 textures would need 7.5 GiB, the budget's
# 1 GiB and what the GL's threads reserve fit.
(ulimit -v 6000000 && LP_NUM_THREADS=4 exec "$app" </dev/null >out.txt 2>err.txt) &
pid=$!
wait_for_output " timeSec: " || fail "no frame was animated"
sleep 1
kill -TERM "$pid" 2>/dev/null || fail "the program had ended before its window was closed"
start_watchdog
wait "$pid"
status=$?
kill "$watchdog" 2>/dev/null
[ $status -eq 0 ] || fail "exit code $status"

refused=$(grep -c '^Model: texture file resources/big/t[0-9]*\.tga not used: its texels take 268435456 bytes, where the world.s budget for textures has [0-9]* of its 1073741824 left$' out.txt)
[ "$refused" -ge 26 ] && [ "$refused" -le 30 ] || fail "$refused textures refused for the budget"
grep -q 'OpenGL Error' out.txt && fail "GL errors: $(grep -m 3 'OpenGL Error' out.txt)"
[ "$(tail -n 1 out.txt)" = " OK - heap is fine" ] || fail "the last line is not the heap verdict: $(tail -n 1 out.txt)"

report "a world past its texture budget ran with $refused textures refused"
