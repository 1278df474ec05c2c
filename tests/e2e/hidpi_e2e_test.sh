#!/usr/bin/env bash
# The real clock at the scales of today's screens (QT_SCALE_FACTOR) under a window manager:
# the client area is 371 x 370 logical pixels at every scale, that is the scaled size rounded
# in device pixels, with the dial laid out for it (the mark at six o'clock 360 logical pixels
# down, not one short); at a whole scale the dial is drawn at the device's resolution, not
# as the 1x picture with every pixel repeated; where the manager maximises, restoring gives
# that size back.
# Usage: hidpi_e2e_test.sh VELMORA_3 WINDOW_MANAGER
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=clock_window.sh
source "$here/clock_window.sh"
executable=$1
manager=$2

start_display 1280x1024x24
start_wm "$manager"

# Qt's rounding of a logical length to device pixels: halves away from zero.
device() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d\n", int(n * s + 0.5) }'; }
has_size() { [[ $(client_size) == "$1" ]]; }
is_maximized() {
  window_atoms "$CLOCK_WINDOW" _NET_WM_STATE | grep -qx _NET_WM_STATE_MAXIMIZED_VERT
}
no_clock_window() { ! xdotool search --name Orologiaio >/dev/null 2>&1; }

# The middle row, in device pixels from the client's top, of the white mark at six o'clock:
# the lowest run of white in the dial's middle column.
six_oclock_row() {
  local scale=$1 shot=$2 x
  x=$(awk -v s="$scale" 'BEGIN { printf "%d\n", 185.5 * s }')
  convert "$shot" -crop "1x$(device 370 "$scale")+$((CLIENT_X + x))+$CLIENT_Y" +repage \
    -depth 8 txt:- |
    awk -F'[(),: ]+' 'NR > 1 && $3 >= 250 && $4 >= 250 && $5 >= 250 { rows[n++] = $2 }
      END {
        if (!n) exit 1
        last = rows[n - 1]; first = last
        for (i = n - 1; i > 0 && rows[i - 1] == rows[i] - 1; i--) first = rows[i - 1]
        printf "%.1f\n", (first + last) / 2
      }'
}

for scale in 1 1.25 1.5 1.75 2; do
  export QT_SCALE_FACTOR=$scale
  start_clock "$executable" "2026-12-18 10:41:27"
  unset QT_SCALE_FACTOR
  expected="$(device 371 "$scale")x$(device 370 "$scale")"
  wait_until has_size "$expected" ||
    fail "at scale $scale the client area is $(client_size) device pixels, expected $expected"

  # The mark is centred 360 logical pixels down, at device row 360 s - 0.5 counting from
  # 0; laid out one row short, it would be 358. Within a logical pixel, for the rounding.
  shot="$E2E_TMP/scale-$scale.png"
  shows_mark() { screenshot "$shot" && row=$(six_oclock_row "$scale" "$shot"); }
  wait_until shows_mark || fail "at scale $scale no mark at six o'clock"
  awk -v r="$row" -v s="$scale" 'BEGIN { exit !(r >= 359 * s - 0.5 && r <= 361 * s - 0.5) }' ||
    fail "at scale $scale the mark at six o'clock is centred at device row $row," \
      "not at $(awk -v s="$scale" 'BEGIN { print 360 * s - 0.5 }')"

  # Below the controls, only the dial: its round ends and edges at the device's resolution
  # leave some blocks of scale x scale device pixels partly covered.
  if [[ $scale == 2 ]]; then
    dial="$E2E_TMP/dial.png" doubled="$E2E_TMP/doubled.png"
    convert "$shot" -crop "740x320+$CLIENT_X+$((CLIENT_Y + 420))" +repage "$dial"
    convert "$dial" -sample 50% -sample 200% "$doubled"
    partly=$(compare -metric AE "$dial" "$doubled" null: 2>&1) || true
    ((partly > 200)) ||
      fail "at scale 2 the dial is the 1x picture doubled: $partly device pixels differ from it"
  fi

  if window_atoms "$CLOCK_WINDOW" _NET_WM_ALLOWED_ACTIONS | grep -qx _NET_WM_ACTION_MAXIMIZE_VERT; then
    wmctrl -i -r "$CLOCK_WINDOW" -b add,maximized_vert,maximized_horz
    wait_until is_maximized || fail "at scale $scale $manager did not maximise the window"
    wait_until bash -c "[[ \$(xwininfo -id $CLOCK_WINDOW | awk '/Width:/ {print \$2}') != ${expected%x*} ]]" ||
      fail "at scale $scale the maximised window kept its size"
    wmctrl -i -r "$CLOCK_WINDOW" -b remove,maximized_vert,maximized_horz
    wait_until has_size "$expected" ||
      fail "at scale $scale the restored client area is $(client_size), expected $expected"
  fi

  kill "$CLOCK_PID"
  wait "$CLOCK_PID" 2>/dev/null || true
  wait_until no_clock_window || fail "the clock at scale $scale left its window behind"
  echo "scale $scale: $expected device pixels, the mark at six o'clock at device row $row"
done
echo "hidpi e2e under $manager: passed"
