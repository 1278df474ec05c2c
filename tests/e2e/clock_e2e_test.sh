#!/usr/bin/env bash
# The real clock in a real X window: after its first tick the screen shows the marks, the
# hands and the panel where the geometry puts them, and a click on the ground ends it.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/clock_window.sh"
executable=$1

start_display
start_wm openbox
# 16:40:20: the minute hand points to eight o'clock, the hour hand between four and five.
start_clock "$executable" "2026-12-18 16:40:20"

shot="$E2E_TMP/shot.png"
E2E_POLL_ATTEMPTS=100 wait_until second_hand_shown || fail "no yellow second hand on the dial"

expect() {
  local what=$1 x=$2 y=$3 want=$4 got
  got=$(client_pixel "$x" "$y" "$shot")
  [[ $got == "$want" ]] || fail "$what at ($x, $y): $got, expected $want"
}
# Marks at twelve, three, six and nine: the dial's centre (185, 185), radius 175.
expect "mark at twelve" 185 10 "255 255 255"
expect "mark at three" 360 185 "255 255 255"
expect "mark at six" 185 360 "255 255 255"
expect "mark at nine" 10 185 "255 255 255"
# 40 minutes: 240 degrees; 100 pixels along the minute hand.
expect "minute hand" 98 235 "0 0 255"
# 16:40: 140 degrees; 80 pixels along the hour hand.
expect "hour hand" 236 246 "0 0 255"
expect "ground" 60 300 "0 0 0"
# The panel at (86, 88), 200 x 28: the lit edge of its outer bevel, then its face.
expect "panel's outer bevel" 90 89 "255 255 255"
expect "panel's face" 96 97 "192 192 192"
# The button at (175, 175) hides the hub.
[[ $(client_pixel 185 185 "$shot") != "0 0 0" ]] || fail "no button on the hub"

# The button's corners let through what lies under it: painted again, hovered and left,
# it looks as it did, with the ground, not its own last picture, under its corners.
button_pixels() {
  screenshot "$shot"
  convert "$shot" -crop "20x20+$((CLIENT_X + 175))+$((CLIENT_Y + 175))" +repage txt:- | tail -n +2
}
before=$(button_pixels)
for ((i = 0; i < 3; i++)); do
  xdotool mousemove $((CLIENT_X + 185)) $((CLIENT_Y + 185))
  sleep 0.3
  xdotool mousemove $((CLIENT_X + 60)) $((CLIENT_Y + 300))
  sleep 0.3
done
[[ $(button_pixels) == "$before" ]] || fail "the button looks otherwise after it was painted again"

xdotool mousemove $((CLIENT_X + 60)) $((CLIENT_Y + 300)) click 1
status=0
wait_until bash -c "! kill -0 $CLOCK_PID 2>/dev/null" || fail "the clock did not end on a click"
wait "$CLOCK_PID" || status=$?
[[ $status == 0 ]] || fail "the clock ended with status $status"
echo "clock e2e: passed"
