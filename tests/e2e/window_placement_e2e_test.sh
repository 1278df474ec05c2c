#!/usr/bin/env bash
# The real clock's window as a window manager shows it: the whole outer frame centred on the
# screen within a pixel, the caption as its title and the application's title as its icon
# name in both the EWMH and the ICCCM forms (what a task bar shows), a user time, and size
# hints that say the program chose the place and size; the about box asks to be left off
# the task bar and offers only to be closed. With no manager at all ("none"), the window
# itself is centred.
# Usage: window_placement_e2e_test.sh VELMORA_3 WINDOW_MANAGER|none
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=clock_window.sh
source "$here/clock_window.sh"
# shellcheck source=managers.sh
source "$here/managers.sh"
executable=$1
manager=$2
caption="              By Orologiaio   orologiaio@example.org"

start_display 1024x768x24

if [[ $manager == none ]]; then
  start_process clock env QT_QPA_PLATFORM=xcb "$executable" </dev/null
  # For fail's backtrace of a clock that is still running.
  CLOCK_PID=$E2E_PID
  shown() {
    local id info
    id=$(xdotool search --onlyvisible --name Orologiaio 2>/dev/null | head -n 1) || return 1
    [[ -n $id ]] || return 1
    info=$(xwininfo -id "$id")
    gx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    gy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    gw=$(awk '/Width:/ {print $2}' <<<"$info")
    gh=$(awk '/Height:/ {print $2}' <<<"$info")
    ((2 * gx + gw - 1024 >= -1 && 2 * gx + gw - 1024 <= 1 && 2 * gy + gh - 768 >= -1 &&
      2 * gy + gh - 768 <= 1))
  }
  # Unset where no window ever showed.
  wait_until shown ||
    fail "with no manager the window is not centred: ${gw:-?}x${gh:-?}+${gx:-?}+${gy:-?}"
  echo "window placement e2e with no manager: passed"
  exit 0
fi

start_manager "$manager"
start_clock "$executable" "2026-12-18 16:40:20"
window=$CLOCK_WINDOW

# --- The outer frame centred: the client's place less the frame the manager reports

frame_known() { xprop -id "$window" -notype _NET_FRAME_EXTENTS | grep -q '= '; }
wait_until frame_known || fail "$manager reports no frame extents"
centred() {
  local info gx gy gw gh left right top bottom
  info=$(xwininfo -id "$window")
  gx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  gy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  gw=$(awk '/Width:/ {print $2}' <<<"$info")
  gh=$(awk '/Height:/ {print $2}' <<<"$info")
  read -r left right top bottom < <(xprop -id "$window" -notype _NET_FRAME_EXTENTS |
    sed 's/^[^=]*= //; s/,//g')
  # Twice the frame's offset from the centre, so a half pixel stays whole.
  off_x=$((2 * (gx - left) + gw + left + right - 1024))
  off_y=$((2 * (gy - top) + gh + top + bottom - 768))
  ((off_x >= -2 && off_x <= 2 && off_y >= -2 && off_y <= 2))
}
wait_until centred ||
  fail "the outer frame is off the screen's centre by ($((off_x / 2)), $((off_y / 2))) under $manager"
# Where the client area is now that the frame is centred.
find_clock_window

# --- Title and icon name

title=$(xprop -id "$window" -notype _NET_WM_NAME | sed 's/^[^=]*= //')
[[ $title == "\"$caption\"" ]] || fail "_NET_WM_NAME is $title"
for name in _NET_WM_ICON_NAME WM_ICON_NAME; do
  icon_name=$(xprop -id "$window" -notype "$name" | sed 's/^[^=]*= //')
  [[ $icon_name == '"Velmora3"' ]] || fail "$name is $icon_name"
done

# --- The window's other properties

xprop -id "$window" -notype _NET_WM_USER_TIME | grep -q '= [0-9]' ||
  fail "no _NET_WM_USER_TIME: $(xprop -id "$window" _NET_WM_USER_TIME)"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
if ! grep -q 'program specified location' <<<"$hints" ||
  ! grep -q 'program specified size' <<<"$hints" || grep -q 'user specified' <<<"$hints"; then
  fail "the size hints are not the program's: $hints"
fi

# --- The about box: off the task bar, and closing is all it offers (openbox and KWin keep a
# minimise action on a dialog, whatever it asks for, so only the other actions are checked
# there; KWin's minimises the clock with it)

xdotool mousemove $((CLIENT_X + 185)) $((CLIENT_Y + 185)) click 1
box=$(wait_for_window '^Velmora - Orologiaio$') || exit 1
actions=$(window_atoms "$box" _NET_WM_ALLOWED_ACTIONS)
grep -qx _NET_WM_ACTION_CLOSE <<<"$actions" || fail "the box cannot be closed: $actions"
grep -qx _NET_WM_STATE_SKIP_TASKBAR < <(window_atoms "$box" _NET_WM_STATE) ||
  fail "the box does not ask to be left off the task bar: $(xprop -id "$box" _NET_WM_STATE)"
unwanted=(MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE)
[[ $manager == openbox || $manager == kwin ]] || unwanted+=(MINIMIZE)
for action in "${unwanted[@]}"; do
  ! grep -qx "_NET_WM_ACTION_$action" <<<"$actions" ||
    fail "the box offers $action under $manager: $(tr '\n' ' ' <<<"$actions")"
done
echo "window placement e2e under $manager: passed"
