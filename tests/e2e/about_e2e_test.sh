#!/usr/bin/env bash
# The about box of the real clock in a real X window: a click on "?" opens a second window
# with the notice while the second hand keeps moving behind it; Return closes it, the clock
# goes on, and a click on the ground still ends it; no ALSA line on its output. The screenshot
# shows the box as it is painted. Usage: about_e2e_test.sh VELMORA_3 [WINDOW_MANAGER]
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/clock_window.sh"
executable=$1
manager=${2:-openbox}

start_display
start_wm "$manager"
start_clock "$executable" "2026-12-18 16:40:20"

shot="$E2E_TMP/shot.png"
# The client area with every pixel but the second hand's yellow made black.
yellow_of_client() {
  screenshot "$shot"
  convert "$shot" -crop "371x370+$CLIENT_X+$CLIENT_Y" +repage -fill black +opaque "#FFFF00" "$1"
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

E2E_POLL_ATTEMPTS=100 wait_until has_yellow "$E2E_TMP/before.png" ||
  fail "no yellow second hand on the dial"

xdotool mousemove $((CLIENT_X + 185)) $((CLIENT_Y + 185)) click 1
box=$(wait_for_window '^Velmora - Orologiaio$') || exit 1
[[ $box != "$CLOCK_WINDOW" ]] || fail "the about box is the clock's own window"

# The screen shows the box as it is painted: its client area on the screenshot is the
# window's own picture, not the manager's frame around it.
box_on_screen() {
  local geometry x y w h changed
  geometry=$(xwininfo -id "$box")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
  w=$(awk '/Width:/ {print $2}' <<<"$geometry")
  h=$(awk '/Height:/ {print $2}' <<<"$geometry")
  screenshot "$shot"
  convert "$shot" -crop "${w}x$h+$x+$y" +repage "$E2E_TMP/box-on-screen.png"
  import -silent -window "$box" "$E2E_TMP/box-window.png"
  changed=$(compare -metric AE "$E2E_TMP/box-on-screen.png" "$E2E_TMP/box-window.png" null: 2>&1) ||
    true
  [[ $changed == 0 && $(convert "$E2E_TMP/box-window.png" -format "%[fx:mean]" info:) != 0 ]]
}
wait_until box_on_screen || fail "the screenshot does not show the about box as it is painted"

yellow_of_client "$E2E_TMP/open.png"
wait_until differs_from "$E2E_TMP/open.png" "$E2E_TMP/open-later.png" ||
  fail "the second hand stood still while the box was open"
_e2e_managed_window '^Velmora - Orologiaio$' >/dev/null || fail "the box closed by itself"

xdotool windowactivate --sync "$box" key Return
box_gone() { ! _e2e_managed_window '^Velmora - Orologiaio$' >/dev/null; }
wait_until box_gone || fail "Return did not close the box"
kill -0 "$CLOCK_PID" 2>/dev/null || fail "the clock ended with the box"

yellow_of_client "$E2E_TMP/closed.png"
wait_until differs_from "$E2E_TMP/closed.png" "$E2E_TMP/closed-later.png" ||
  fail "the second hand stood still after the box closed"

xdotool mousemove $((CLIENT_X + 60)) $((CLIENT_Y + 300)) click 1
status=0
wait_until bash -c "! kill -0 $CLOCK_PID 2>/dev/null" || fail "the clock did not end on a click"
wait "$CLOCK_PID" || status=$?
[[ $status == 0 ]] || fail "the clock ended with status $status"
# The sound found no card or server here, and the sound library's ALSA says nothing of it.
! grep -q 'ALSA' "$E2E_TMP/clock.log" || fail "ALSA wrote on the clock's output"
echo "about e2e: passed"
