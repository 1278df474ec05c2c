#!/usr/bin/env bash
# The clock without the services of a desktop session: no system bus, no session bus (so no
# settings portal, no locale service and no accessibility bus), no sound server and no sound
# card. It starts, the second hand moves, the about box opens and closes on Return, and a
# click on the ground ends it.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../e2e/lib.sh"
source "$here/real_clock.sh"
executable=$1

yellow_of_client() {
  screenshot "$E2E_TMP/shot.png"
  convert "$E2E_TMP/shot.png" -crop "371x370+$CLIENT_X+$CLIENT_Y" +repage -fill black \
    +opaque "#FFFF00" "$1"
}
has_yellow() {
  yellow_of_client "$1"
  [[ $(convert "$1" -format "%[fx:maxima.r]" info:) != 0 ]]
}
differs_from() {
  yellow_of_client "$2"
  local changed
  changed=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [[ $changed != 0 ]]
}
box_gone() { ! _e2e_managed_window '^Velmora - Orologiaio$' >/dev/null; }

run_without() {
  local what=$1
  shift
  start_display
  start_wm openbox
  local runtime="$E2E_TMP/runtime"
  mkdir -p "$E2E_TMP/home"
  mkdir -m 700 "$runtime"
  # ALSA's default device on a card that is not there.
  printf 'pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n' \
    >"$E2E_TMP/home/.asoundrc"
  printf 'autospawn = no\n' >"$E2E_TMP/pulse-client.conf"
  start_real_clock "$executable" XDG_RUNTIME_DIR="$runtime" \
    DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/system_bus_socket \
    PULSE_SERVER=unix:/nonexistent/pulse/native PULSE_CLIENTCONFIG="$E2E_TMP/pulse-client.conf" \
    "$@"

  E2E_POLL_ATTEMPTS=100 wait_until has_yellow "$E2E_TMP/first.png" ||
    fail "$what: no yellow second hand on the dial"
  wait_until differs_from "$E2E_TMP/first.png" "$E2E_TMP/later.png" ||
    fail "$what: the second hand stood still"

  xdotool mousemove $((CLIENT_X + 185)) $((CLIENT_Y + 185)) click 1
  local box
  box=$(wait_for_window '^Velmora - Orologiaio$') || exit 1
  xdotool windowactivate --sync "$box" key Return
  wait_until box_gone || fail "$what: Return did not close the about box"
  kill -0 "$CLOCK_PID" 2>/dev/null || fail "$what: the clock ended with the box"
  yellow_of_client "$E2E_TMP/closed.png"
  wait_until differs_from "$E2E_TMP/closed.png" "$E2E_TMP/closed-later.png" ||
    fail "$what: the second hand stood still after the box"

  xdotool mousemove $((CLIENT_X + 60)) $((CLIENT_Y + 300)) click 1
  wait_until bash -c "! kill -0 $CLOCK_PID 2>/dev/null" || fail "$what: no end on a click"
  local status=0
  wait "$CLOCK_PID" || status=$?
  [[ $status == 0 ]] || fail "$what: the clock ended with status $status"
  echo "$what: passed"
  stop_all
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
}

run_without "no buses, no sound server, no card" \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/session_bus_socket
