# Sourced by the program's end-to-end tests after they set app and root: a
# scratch working folder that holds the bundled world, failure counting, and
# waiting on the program (pid) and its standard output (out.txt).

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
work=$(pwd -P)
ln -s "$root/resources" resources

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Whether the program still runs: an ended one may linger unreaped, as a zombie.
running() {
  [ -e "/proc/$pid/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$pid/status"
}

# Waits up to 60 s until a line of stdout matches the pattern; false when the
# program ended or the time ran out first.
wait_for_output() {
  tries=0
  until grep -q -- "$1" out.txt; do
    running || return 1
    tries=$((tries + 1))
    [ $tries -gt 600 ] && return 1
    sleep 0.1
  done
}

# Kills the program if it still runs 60 s from now; the watchdog keeps none
# of the test's output open.
start_watchdog() {
  (
    sleep 60 &
    timer=$!
    trap 'kill $timer 2>/dev/null; exit 0' TERM
    wait $timer
    kill -KILL "$pid" 2>/dev/null
  ) >/dev/null 2>&1 &
  watchdog=$!
}

# Ends the test: on failures, what the program printed, and exit status 1;
# otherwise the given line.
report() {
  if [ $failures -ne 0 ]; then
    echo "--- standard output (last 40 lines)"
    tail -n 40 out.txt
    echo "--- standard error"
    tail -n 20 err.txt
    exit 1
  fi
  echo "$1"
}
