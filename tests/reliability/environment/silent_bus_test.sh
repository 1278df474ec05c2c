#!/usr/bin/env bash
# A session bus that takes the connection and never answers: the clock says so in a line,
# shows its window and runs without the bus, instead of waiting on it for good.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../e2e/lib.sh"
source "$here/real_clock.sh"
executable=$1

bus="$E2E_TMP/silent-bus"
start_process silent-bus python3 -c '
import socket, sys, time
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(8)
held = []
while True:
    held.append(listener.accept()[0])
' "$bus"
wait_until test -S "$bus" || fail "the silent bus did not start"

start_display
start_wm openbox
start_real_clock "$executable" DBUS_SESSION_BUS_ADDRESS="unix:path=$bus"
grep -q 'session bus does not answer' "$E2E_TMP/clock.log" ||
  fail "no line about the silent bus"
kill -0 "$CLOCK_PID" || fail "the clock ended"
echo "the clock runs beside a silent session bus"
