#!/usr/bin/env bash
# The real clock under a window manager that honours Motif hints: the actions it offers, the
# class and title it shows, the window centred at 371 x 370; maximise and restore reset the
# border to the new client size, minimise and restore do not; the close box ends the program.
# Usage: window_manager_e2e_test.sh VELMORA_3
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=clock_window.sh
source "$here/clock_window.sh"
executable=$1
caption="              By Orologiaio   orologiaio@example.org"

start_display 1024x768x24
start_wm icewm
start_clock "$executable" "2026-12-18 16:40:20"
window=$CLOCK_WINDOW

# --- What the manager offers and shows

actions=$(window_atoms "$window" _NET_WM_ALLOWED_ACTIONS)
for action in MOVE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE; do
  grep -qx "_NET_WM_ACTION_$action" <<<"$actions" ||
    fail "_NET_WM_ACTION_$action missing from: $(tr '\n' ' ' <<<"$actions")"
done
! grep -qx _NET_WM_ACTION_RESIZE <<<"$actions" || fail "the manager offers resizing"

wm_class=$(xprop -id "$window" -notype WM_CLASS | sed 's/^[^=]*= //')
[[ $wm_class =~ ,\ \"Velmora3\"$ ]] || fail "WM_CLASS is $wm_class, its class should be Velmora3"
for name in _NET_WM_NAME WM_NAME; do
  got=$(xprop -id "$window" -notype "$name" | sed 's/^[^=]*= //')
  [[ $got == "\"$caption\"" ]] || fail "$name is $got"
done

# --- Size and place

# Sets GX, GY (the client area's place on the screen), GW and GH (its size).
client_geometry() {
  local info
  info=$(xwininfo -id "$window")
  GX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  GY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  GW=$(awk '/Width:/ {print $2}' <<<"$info")
  GH=$(awk '/Height:/ {print $2}' <<<"$info")
}
has_size() {
  client_geometry
  [[ ${GW}x$GH == "$1" ]]
}

client_geometry
[[ ${GW}x$GH == 371x370 ]] || fail "the client area is ${GW}x$GH, expected 371x370"
# Centred: the client's centre is off the screen's by no more than a frame's thickness,
# ours (3 and 19 pixels) or the manager's.
for axis in "x $GX $GW 1024" "y $GY $GH 768"; do
  read -r name origin extent screen <<<"$axis"
  offset=$((2 * origin + extent - screen))
  ((offset >= -50 && offset <= 50)) ||
    fail "not centred: the client's $name runs from $origin, $extent long, on a screen $screen long"
done

# --- The border on the screen

shot="$E2E_TMP/shot.png"
# Yellow pixels per column (AXIS x) or per row (AXIS y) of the client area in $shot, one
# "index count" a line.
yellow_profile() {
  local scale=${GW}x1! across=$GH
  [[ $1 == x ]] || { scale=1x${GH}!; across=$GW; }
  # Yellow to white, all else to black, then each column (or row) averaged to one pixel.
  convert "$shot" -crop "${GW}x${GH}+${GX}+${GY}" +repage \
    -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' -colorspace Gray \
    -scale "$scale" -depth 16 txt:- |
    awk -F'[(),: ]+' -v axis="$1" -v across="$across" \
      'NR > 1 { print (axis == "x" ? $1 : $2), $3 / 65535 * across }'
}
# The steps the border has taken since its last reset, as shown by its right edge (AXIS x)
# or its bottom edge (AXIS y): the band of columns or rows past the button, beyond the
# centre, that hold a long stretch of yellow; a hand holds far less in any column or row.
# The edge starts 10 pixels inside the client area and moves 5 a step; the 10-pixel pen
# covers 5 pixels before the line and 4 after it.
border_steps() {
  local extent
  [[ $1 == x ]] && extent=$GW || extent=$GH
  yellow_profile "$1" | awk -v extent="$extent" '
    $1 > extent / 2 + 15 && $2 >= 40 { sum += $1; n++ }
    END { if (n) printf "%d\n", (extent - 10 - (sum / n + 0.5)) / 5 + 0.5 }'
}
# Takes a screenshot and sets STEPS to the border's steps since its reset at the client's
# present size, when its right and bottom edges agree; fails otherwise.
border_reset_to_client_size() {
  client_geometry
  screenshot "$shot"
  local right bottom
  right=$(border_steps x)
  bottom=$(border_steps y)
  [[ -n $right && $right == "$bottom" ]] || return 1
  STEPS=$right
}
now() { date +%s.%N; }

wait_until border_reset_to_client_size || fail "no yellow border 10 pixels inside the client edges"

# --- Maximise and restore: each resets the border to the new client size

is_maximized() {
  local state
  state=$(window_atoms "$window" _NET_WM_STATE)
  grep -qx _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -qx _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state"
}
# The client area lies inside the work area, and with the frame around it covers it all (the
# manager may push the frame's outer edges off the screen); the first desktop's work area.
fills_work_area() {
  client_geometry
  local wx wy ww wh left right top bottom
  read -r wx wy ww wh _ < <(xprop -root -notype _NET_WORKAREA | sed 's/^[^=]*= //; s/,//g')
  read -r left right top bottom < <(xprop -id "$window" -notype _NET_FRAME_EXTENTS |
    sed 's/^[^=]*= //; s/,//g')
  ((GX >= wx && GY >= wy && GX + GW <= wx + ww && GY + GH <= wy + wh)) &&
    ((GX - left <= wx && GY - top <= wy && GX + GW + right >= wx + ww && GY + GH + bottom >= wy + wh))
}

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_until is_maximized || fail "the manager did not maximise the window"
wait_until fills_work_area || fail "maximised, the client area is ${GW}x$GH at ($GX, $GY)"
# A border still at the old size would leave nothing yellow past the middle of the larger
# client area.
wait_until border_reset_to_client_size ||
  fail "maximised to ${GW}x$GH, the border is not 10 pixels inside the new edges"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_until has_size 371x370 || fail "restored, the client area is ${GW}x$GH"
# A border still at the maximised size would lie outside the restored client area.
wait_until border_reset_to_client_size ||
  fail "restored, the border is not 10 pixels inside the client edges"

# --- Minimise and restore: the border goes on, and is not reset
#
# After a reset at the restore, the border could have taken at most one step a second since
# the restore was asked for; without one it shows the steps taken while the window was
# hidden as well. The round is conclusive when no spring-back of its own (33 steps after a
# reset) can have come between the two screenshots.

is_iconic() { xprop -id "$window" WM_STATE | grep -q 'window state: Iconic'; }
is_normal() { xprop -id "$window" WM_STATE | grep -q 'window state: Normal'; }
early_in_cycle() { border_reset_to_client_size && ((STEPS <= 10)); }

minimise_round() {
  E2E_POLL_ATTEMPTS=1000 wait_until early_in_cycle || fail "the border never sprang back"
  local before=$STEPS started restored shown
  started=$(now)
  xdotool windowminimize "$window"
  wait_until is_iconic || fail "the manager did not minimise the window"
  # The clock runs on while hidden.
  sleep 8
  restored=$(now)
  wmctrl -i -a "$window"
  wait_until is_normal || fail "the manager did not restore the window"
  wait_until border_reset_to_client_size || fail "restored from minimised, no border on the screen"
  shown=$(now)
  has_size 371x370 || fail "restored from minimised, the client area is ${GW}x$GH"
  awk -v a="$started" -v b="$shown" -v k="$before" 'BEGIN { exit !(b - a + k < 31) }' || return 2
  awk -v r="$restored" -v s="$shown" -v k="$STEPS" 'BEGIN { exit !(k >= s - r + 2) }' ||
    fail "restored from minimised, the border shows $STEPS steps after $before before" \
      "minimising: it was reset"
  echo "minimised at step $before, restored showing step $STEPS"
}

for round in 1 2 3; do
  status=0
  minimise_round || status=$?
  ((status == 2)) || break
  echo "minimise round $round took too long to tell a reset from a spring-back; again"
done
((status == 0)) || fail "no conclusive minimise round"

# --- The close box

wmctrl -i -c "$window"
wait_until bash -c "! kill -0 $CLOCK_PID 2>/dev/null" || fail "the close box did not end the clock"
status=0
wait "$CLOCK_PID" || status=$?
((status == 0)) || fail "closed, the clock ended with status $status"
echo "window manager e2e: passed"
