#!/usr/bin/env bash
# The fixed frame under a window manager that honours Motif hints: no resizing offered, moving,
# minimising, maximising and closing still offered; the program resizes its window itself;
# the hints survive Qt writing its own again.
# Usage: fixed_frame_test.sh FIXED_FRAME_WINDOW
set -euo pipefail
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

program=$1
fixed_frame_hints="0x3, 0x3c, 0x7a, 0x0, 0x0"

start_display
start_wm

mkfifo "$E2E_TMP/commands"
exec 7<>"$E2E_TMP/commands"
start_process window "$program" <&7
program_log="$E2E_TMP/window.log"

send() {
  local answers
  answers=$(grep -c . "$program_log" || true)
  echo "$1" >&7
  wait_until _answered_after "$answers" || fail "no answer to '$1'"
}
_answered_after() { (($(grep -c . "$program_log" || true) > $1)); }

window=$(wait_for_window '^Fixed frame window$')

motif_hints() { xprop -id "$window" -notype _MOTIF_WM_HINTS | sed 's/^[^=]*= //'; }
holds_fixed_frame_hints() { [[ $(motif_hints) == "$fixed_frame_hints" ]]; }
offers_no_resize() { ! window_atoms "$window" _NET_WM_ALLOWED_ACTIONS | grep -qx _NET_WM_ACTION_RESIZE; }
client_size() { xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
has_size() { [[ $(client_size) == "$1" ]]; }
is_maximized() {
  local state
  state=$(window_atoms "$window" _NET_WM_STATE)
  grep -qx _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -qx _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state"
}

check_fixed_frame() {
  local when=$1
  wait_until holds_fixed_frame_hints || fail "$when: _MOTIF_WM_HINTS is '$(motif_hints)'"
  wait_until offers_no_resize || fail "$when: the manager still offers resizing"
  local actions action
  actions=$(window_atoms "$window" _NET_WM_ALLOWED_ACTIONS)
  for action in MOVE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE; do
    grep -qx "_NET_WM_ACTION_$action" <<<"$actions" ||
      fail "$when: _NET_WM_ACTION_$action missing from: $(tr '\n' ' ' <<<"$actions")"
  done
}

check_fixed_frame "after show"

send "resize 420 400"
wait_until has_size 420x400 || fail "the program's own resize gave $(client_size)"
check_fixed_frame "after the program's resize"

# Qt writes its hints, with resizing, on every flag change; the answer comes once the server
# holds them, so the check below sees ours only if they were written again after Qt's.
send "flags"
check_fixed_frame "after Qt rewrote its hints"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_until is_maximized || fail "the manager did not maximise the window"
[[ $(client_size) != 420x400 ]] || fail "maximised, the window kept its size"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_until has_size 420x400 || fail "restored, the window is $(client_size)"

echo quit >&7
wait "$E2E_PID" || fail "the program ended with failure"
echo "fixed frame hints hold"
