#!/usr/bin/env bash
# A session bus that answers, but only after a second and a half, as a working bus can on a
# loaded machine: the clock waits for it and joins it, instead of taking it for a silent one.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../e2e/lib.sh"
source "$here/real_clock.sh"
executable=$1

mkdir -p "$E2E_TMP/home"
start_process session-bus env HOME="$E2E_TMP/home" dbus-daemon --session --nofork \
  --nopidfile --address="unix:path=$E2E_TMP/bus" </dev/null
wait_until test -S "$E2E_TMP/bus" || fail "the session bus did not start"
# Stands between the clock and the bus; the bus's first answer on each connection comes late.
start_process slow-bus python3 -c '
import asyncio, sys
async def relay(reader, writer, delay):
    try:
        while data := await reader.read(65536):
            await asyncio.sleep(delay)
            delay = 0
            writer.write(data)
            await writer.drain()
    except ConnectionError:
        pass
    writer.close()
async def serve(client_reader, client_writer):
    bus_reader, bus_writer = await asyncio.open_unix_connection(sys.argv[2])
    await asyncio.gather(relay(client_reader, bus_writer, 0), relay(bus_reader, client_writer, 1.5))
async def main():
    async with await asyncio.start_unix_server(serve, sys.argv[1]) as server:
        await server.serve_forever()
asyncio.run(main())
' "$E2E_TMP/slow-bus" "$E2E_TMP/bus"
slow_bus_pid=$E2E_PID
wait_until test -S "$E2E_TMP/slow-bus" || fail "the slow bus did not start"

start_display
start_wm openbox
start_real_clock "$executable" DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/slow-bus"
! grep -q 'session bus does not answer' "$E2E_TMP/clock.log" ||
  fail "the slow bus was taken for a silent one"
# The clock's connection reaches the bus through the relay: a name held by the relay's process
# is the clock's, which said Hello.
on_bus() {
  local name
  for name in $(dbus-send --bus="unix:path=$E2E_TMP/bus" --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
    dbus-send --bus="unix:path=$E2E_TMP/bus" --print-reply --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" \
      2>/dev/null | grep -qw "uint32 $slow_bus_pid" && return 0
  done
  return 1
}
wait_until on_bus || fail "the clock is not on the session bus"
echo "the clock waited for the slow session bus and joined it"
