#!/usr/bin/env bash
# The Windows executable under Wine at 192 dpi, twice 96: its client area is 371 x 370 logical
# pixels drawn at the screen's own resolution, each one 2 x 2 device pixels, the dial where
# the 96-dpi geometry puts it, scaled.
#   hidpi_wine_e2e_test.sh PREFIX_TEMPLATE WINE EXE
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/../e2e/clock_window.sh"
source "$here/wine.sh"
template=$1 WINE=$2 executable=$3

wine_prefix "$template"
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1 ||
  fail "could not set the prefix's resolution"
wineserver -w
start_display 1600x1200x24
start_wm openbox
start_process clock env LC_ALL=it_IT.UTF-8 TZ=UTC "$WINE" "$executable" </dev/null
CLOCK_PID=$E2E_PID
find_clock_window

size=$(client_size)
[[ $size == 742x740 ]] || fail "client area $size, expected 742x740"

shot="$E2E_TMP/shot.png"
# The marks at twelve, three, six and nine, at twice their logical places; the ground between.
marks_shown() {
  screenshot "$shot"
  [[ $(client_pixel 370 20 "$shot") == "255 255 255" && $(client_pixel 720 370 "$shot") == "255 255 255" &&
    $(client_pixel 370 720 "$shot") == "255 255 255" && $(client_pixel 20 370 "$shot") == "255 255 255" ]]
}
wait_until marks_shown || fail "no marks at twice their places"
cp "$shot" "${VELMORA_E2E_SHOTS:-$E2E_TMP}/wine-hidpi.png" 2>/dev/null || true
[[ $(client_pixel 120 600 "$shot") == "0 0 0" ]] || fail "no ground at (120, 600)"
# The panel at (86, 88) logical: its outer bevel, 4 logical pixels deep, is lit along the top
# for 8 device rows, the inner one shaded below them.
[[ $(client_pixel 180 176 "$shot") == "255 255 255" ]] || fail "no lit bevel at (180, 176)"
[[ $(client_pixel 180 183 "$shot") == "255 255 255" ]] || fail "the lit bevel ends before row 183"
[[ $(client_pixel 180 184 "$shot") != "255 255 255" ]] || fail "the lit bevel goes on past row 183"

xdotool mousemove $((CLIENT_X + 120)) $((CLIENT_Y + 600)) click 1
status=0
wait_until bash -c "! kill -0 $CLOCK_PID 2>/dev/null" || fail "the clock did not end on a click"
wait "$CLOCK_PID" || status=$?
[[ $status == 0 ]] || fail "the clock ended with status $status"
echo "wine hidpi e2e: passed"
