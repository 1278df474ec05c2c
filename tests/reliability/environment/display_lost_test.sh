#!/usr/bin/env bash
# The display server dies under the running clock, with its about box shut and with it open:
# each time the clock ends by itself within a few seconds, with a message and a failure
# status, not by a signal.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../e2e/lib.sh"
source "$here/real_clock.sh"
executable=$1

second_hand_shown() {
  screenshot "$E2E_TMP/shot.png"
  convert "$E2E_TMP/shot.png" -crop "371x370+$CLIENT_X+$CLIENT_Y" +repage -fill black \
    +opaque "#FFFF00" -format "%[fx:maxima.r]" info: | grep -qv '^0$'
}

lose_display() {
  local what=$1 with_box=$2
  start_display
  local server=${_e2e_pids[-1]}
  start_wm openbox
  start_real_clock "$executable"
  E2E_POLL_ATTEMPTS=100 wait_until second_hand_shown || fail "$what: the clock shows no second hand"
  if [[ $with_box == yes ]]; then
    xdotool mousemove $((CLIENT_X + 185)) $((CLIENT_Y + 185)) click 1
    wait_for_window '^Velmora - Orologiaio$' >/dev/null || exit 1
  fi

  { kill -KILL "$server" && wait "$server"; } 2>/dev/null || true
  # A guard against a hang only, well beyond the few seconds it takes.
  E2E_POLL_ATTEMPTS=300 E2E_POLL_INTERVAL=0.05 wait_until bash -c "! kill -0 $CLOCK_PID 2>/dev/null" ||
    fail "$what: the clock still runs 15 s after its display died"
  local status=0
  wait "$CLOCK_PID" || status=$?
  ((status != 0)) || fail "$what: the clock ended with status 0"
  ((status < 128)) || fail "$what: the clock was ended by signal $((status - 128))"
  grep -qiE 'X11|display|connection' "$E2E_TMP/clock.log" ||
    fail "$what: no message about the lost display"
  echo "$what: status $status: $(grep -iE 'X11|display|connection' "$E2E_TMP/clock.log" | tail -n 1)"
  stop_all
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
}

lose_display "display lost under the clock" no
lose_display "display lost under the about box" yes
echo "display lost: passed"
