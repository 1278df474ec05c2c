#!/usr/bin/env bash
# The Windows executable under Wine in a real X window with a window manager, at a fixed time:
# its client area, the dial, the hands, the border and the panel where the geometry puts them;
# the about box on "?", by the mouse, the space bar and Enter, with the clock going on behind
# it; and a click on the ground ends it with status 0.
#   clock_wine_e2e_test.sh PREFIX_TEMPLATE WINE EXE
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/../e2e/clock_window.sh"
source "$here/wine.sh"
template=$1 WINE=$2 executable=$3

wine_prefix "$template"
start_display
start_wm openbox
# 16:40:20: the minute hand points to eight o'clock, the hour hand between four and five.
# Wine's clock is its process's, faked; its time zone is the host's, UTC here.
[[ -r $FAKETIME_LIB ]] || fail "no $FAKETIME_LIB (Debian package faketime)"
start_process clock env LC_ALL=it_IT.UTF-8 TZ=UTC LD_PRELOAD="$FAKETIME_LIB" \
  FAKETIME="@2026-12-18 16:40:20" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
  "$WINE" "$executable" </dev/null
CLOCK_PID=$E2E_PID
find_clock_window

size=$(client_size)
[[ $size == 371x370 ]] || fail "client area $size, expected 371x370"

shot="$E2E_TMP/shot.png"
E2E_POLL_ATTEMPTS=200 wait_until second_hand_shown || fail "no yellow second hand on the dial"
cp "$shot" "${VELMORA_E2E_SHOTS:-$E2E_TMP}/wine-clock.png" 2>/dev/null || true

expect() {
  local what=$1 x=$2 y=$3 want=$4 got
  got=$(client_pixel "$x" "$y" "$shot")
  [[ $got == "$want" ]] || fail "$what at ($x, $y): $got, expected $want"
}
expect "mark at twelve" 185 10 "255 255 255"
expect "mark at three" 360 185 "255 255 255"
expect "mark at six" 185 360 "255 255 255"
expect "mark at nine" 10 185 "255 255 255"
expect "minute hand" 98 235 "0 0 255"
expect "hour hand" 236 246 "0 0 255"
expect "ground" 60 300 "0 0 0"
# The border, yellow once a paint has drawn it with the second hand's pen, closes in from 10
# pixels inside the client edges: its left edge lies somewhere along the ground's row.
border_shown() {
  local x
  for ((x = 5; x < 175; x++)); do
    [[ $(client_pixel "$x" 300 "$shot") == "255 255 0" ]] && return 0
  done
  return 1
}
border_shown || fail "no yellow border on the ground's row"
# The panel at (86, 88), 200 x 28: the lit edge of its outer bevel, then its face, in the
# system's button colours.
expect "panel's outer bevel" 90 89 "255 255 255"
face=$(client_pixel 96 97 "$shot")
[[ $face != "0 0 0" && $face != "255 255 255" ]] || fail "panel's face is $face"
# The button at (175, 175), 20 x 20, hides the hub: mostly its face, with a black "?".
lit=$(convert "$shot" -crop "20x20+$((CLIENT_X + 175))+$((CLIENT_Y + 175))" +repage \
  -colorspace gray -format "%[fx:mean]" info:)
awk -v m="$lit" 'BEGIN { exit !(m > 0.5) }' || fail "no button on the hub (mean $lit)"

# Resting on the ground, the mouse brings up the form's hint: a tip window of the clock's own,
# on aqua. (Under openbox on Xvfb, Wine's windows beside the first show black in a screenshot
# of the whole screen: the tip is read from its own window.)
hint_shown() {
  local id aqua
  for id in $(xdotool search --onlyvisible --class 'velmora_3\.exe' 2>/dev/null); do
    ((id == CLOCK_WINDOW)) && continue
    xwd -id "$id" -silent 2>/dev/null | convert xwd:- "png:$E2E_TMP/hint.png" 2>/dev/null || continue
    aqua=$(convert "$E2E_TMP/hint.png" -fill black +opaque "#00FFFF" -fill white -opaque "#00FFFF" \
      -colorspace gray -format "%[fx:mean]" info:)
    awk -v a="$aqua" 'BEGIN { exit !(a > 0.5) }' && return 0
  done
  return 1
}
xdotool mousemove $((CLIENT_X + 100)) $((CLIENT_Y + 330)) sleep 0.2 mousemove $((CLIENT_X + 101)) $((CLIENT_Y + 331))
wait_until hint_shown || fail "no hint on aqua over the ground"
cp "$E2E_TMP/hint.png" "${VELMORA_E2E_SHOTS:-$E2E_TMP}/wine-hint.png" 2>/dev/null || true

box_title='^Velmora - Orologiaio$'
yellow_of_client() {
  screenshot "$shot"
  convert "$shot" -crop "371x370+$CLIENT_X+$CLIENT_Y" +repage -fill black +opaque "#FFFF00" "$1"
}
differs_from() {
  yellow_of_client "$2"
  local changed
  changed=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  [[ $changed != 0 ]]
}
box_gone() { ! _e2e_managed_window "$box_title" >/dev/null; }
# Opens the box by the given action, checks the clock goes on behind it, closes it by Return.
about_box_by() {
  local how=$1
  shift
  "$@"
  box=$(wait_for_window "$box_title") || exit 1
  [[ $box != "$CLOCK_WINDOW" ]] || fail "the about box is the clock's own window"
  xwd -id "$box" -silent | convert xwd:- "png:$E2E_TMP/box.png"
  cp "$E2E_TMP/box.png" "${VELMORA_E2E_SHOTS:-$E2E_TMP}/wine-about-box.png" 2>/dev/null || true
  yellow_of_client "$E2E_TMP/open.png"
  wait_until differs_from "$E2E_TMP/open.png" "$E2E_TMP/open-later.png" ||
    fail "the clock stood still while the box opened by $how was open"
  xdotool windowactivate --sync "$box" key Return
  wait_until box_gone || fail "Return did not close the box opened by $how"
  kill -0 "$CLOCK_PID" 2>/dev/null || fail "the clock ended with the box opened by $how"
}
about_box_by "a click on ?" xdotool mousemove $((CLIENT_X + 185)) $((CLIENT_Y + 185)) click 1
# Closing the box gives the window back the focus, which goes to the button.
about_box_by "the space bar" xdotool windowactivate --sync "$CLOCK_WINDOW" key space
about_box_by "Enter" xdotool windowactivate --sync "$CLOCK_WINDOW" key Return

xdotool mousemove $((CLIENT_X + 60)) $((CLIENT_Y + 300)) click 1
status=0
wait_until bash -c "! kill -0 $CLOCK_PID 2>/dev/null" || fail "the clock did not end on a click"
wait "$CLOCK_PID" || status=$?
[[ $status == 0 ]] || fail "the clock ended with status $status"
echo "wine clock e2e: passed"
