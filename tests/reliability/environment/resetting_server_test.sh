#!/usr/bin/env bash
# The clock as the first and only client of an X server that resets when its last client
# leaves (Xvfb's default): every start opens its window. Between the display check's
# connection and Qt's own the server must not see itself without clients, or Qt's connection
# meets a server in the middle of its reset and fails.
# VELMORA_RESET_STARTS (default 20) sets the number of starts.
# Usage: resetting_server_test.sh VELMORA_3
set -euo pipefail
here=$(dirname "$0")
source "$here/../../e2e/lib.sh"
executable=$1
starts=${VELMORA_RESET_STARTS:-20}

# The server logs each client's connection with its process id: the test connects only once
# the clock has two, the check's and Qt's, so it is never the client that holds off a reset.
audit="$E2E_TMP/xvfb-audit.log"
number_file="$E2E_TMP/display-number"
: >"$number_file"
Xvfb -displayfd 3 -audit 2 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >"$audit" 2>&1 &
server=$!
_e2e_pids+=("$server")
wait_until _e2e_display_ready "$server" "$number_file" || fail "Xvfb took no display"
export DISPLAY=":$(head -n 1 "$number_file")"

connections_of() { grep -c "connected from .*pid=$1 " "$audit" || true; }
clock_connected() {
  kill -0 "$CLOCK_PID" 2>/dev/null || return 0
  (($(connections_of "$CLOCK_PID") >= 2))
}
window_shown() {
  xdotool search --onlyvisible --name Orologiaio >/dev/null 2>&1
}

mkdir -p "$E2E_TMP/home"
mkdir -m 700 "$E2E_TMP/runtime"
opened=0
for ((start = 1; start <= starts; start++)); do
  start_process clock env -u WAYLAND_DISPLAY HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM=xcb "$executable" </dev/null
  CLOCK_PID=$E2E_PID
  wait_until clock_connected || fail "start $start: the clock never connected"
  kill -0 "$CLOCK_PID" 2>/dev/null ||
    fail "start $start of $starts (after $opened opened): the clock ended: $(cat "$E2E_TMP/clock.log")"
  wait_until window_shown || fail "start $start: the clock's window never showed"
  opened=$((opened + 1))
  kill "$CLOCK_PID"
  wait "$CLOCK_PID" 2>/dev/null || true
  # Ended and waited for: its id is no longer ours to signal.
  unset '_e2e_pids[-1]'
done
echo "resetting server: $opened of $starts starts opened the window"
