#!/usr/bin/env bash
# The real clock's fixed frame under a window manager, as a user meets it: the user's own
# resizes (a drag of the frame's corner, the manager's keyboard resize) leave the client
# area at 371 x 370,
# whether the manager refuses it or the clock undoes it; maximising fills the work area and
# restoring gives 371 x 370 again; minimising and restoring work. The managers that let the user's resize through (they
# read no Motif hint against it, or were given the resize function to offer maximising)
# must show it to the clock first, so that the test sees the undo and not a resize that
# never came.
# Usage: fixed_frame_e2e_test.sh VELMORA_3 WINDOW_MANAGER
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

case $manager in
  metacity | marco | mutter | kwin | openbox) lets_resize_through=yes ;;
  *) lets_resize_through=no ;;
esac

start_display 1024x768x24
start_manager "$manager"
start_clock "$executable" "2026-12-18 16:40:20"
window=$CLOCK_WINDOW

client_size() { xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
has_size() { [[ $(client_size) == "$1" ]]; }
wait_until has_size 371x370 || fail "at the start the client area is $(client_size)"

# --- The user's resize

# Every size the window is given, as its ConfigureNotify events tell.
sizes_log="$E2E_TMP/sizes.log"
# Appended to, so that a round can start the record afresh.
stdbuf -oL xev -id "$window" -event structure -event property >>"$sizes_log" 2>&1 &
_e2e_pids+=($!)
sizes_seen() { grep -o 'width [0-9]*, height [0-9]*' "$sizes_log" | awk '{print $2 $4}' | tr , x; }
# Listening once it reports a property of the test's own set on the window.
listening() {
  xprop -id "$window" -f _VELMORA_TEST_MARK 8s -set _VELMORA_TEST_MARK listening
  grep -q PropertyNotify "$sizes_log"
}
wait_until listening || fail "xev does not report the window's events"

grown() { sizes_seen | grep -qvx 371x370; }
# Settled: the last size given is the clock's own.
settled() { has_size 371x370 && [[ $(sizes_seen | tail -n 1) == 371x370 || -z $(sizes_seen) ]]; }

# One kind of resize (drag or keyboard). On a busy machine a manager may miss a key or a
# step of the drag, as a hand's would be: the user tries again.
resize_round() {
  local kind=$1 attempt
  for attempt in 1 2 3; do
    "user_${kind}_resize" "$manager" "$window" || { echo "no $kind resize under $manager"; return 0; }
    [[ $lets_resize_through == yes ]] || break
    E2E_POLL_ATTEMPTS=60 wait_until grown && break
    echo "attempt $attempt: $manager did not resize the window on the $kind resize yet"
  done
  if [[ $lets_resize_through == yes ]]; then
    grown || fail "$manager did not resize the window on the user's $kind resize: the test did nothing"
    echo "$manager let the $kind resize through to $(sizes_seen | grep -vx 371x370 | tail -n 1)"
  fi
  wait_until settled ||
    fail "after the user's $kind resize under $manager the client area is $(client_size) (sizes: $(sizes_seen | tr '\n' ' '))"
  # A manager that reads the Motif hints refuses the resize outright.
  [[ $lets_resize_through == yes ]] || ! grown ||
    fail "$manager let the user's $kind resize through: $(sizes_seen | tr '\n' ' ')"
  # The next round starts from a clean record.
  : >"$sizes_log"
}
resize_round drag
resize_round keyboard

# --- Maximise and restore

is_maximized() {
  local state
  state=$(window_atoms "$window" _NET_WM_STATE)
  grep -qx _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -qx _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state"
}
actions=$(window_atoms "$window" _NET_WM_ALLOWED_ACTIONS)
for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
  grep -qx "_NET_WM_ACTION_$action" <<<"$actions" ||
    fail "$manager does not offer $action: $(tr '\n' ' ' <<<"$actions")"
done
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_until is_maximized || fail "$manager did not maximise the window"
# The width of the screen, less the frame's sides, and more than half its height: a manager
# may keep panels and its title bar out of it.
maximised_size() {
  local w h left right
  read -r w h < <(client_size | tr x ' ')
  read -r left right _ < <(xprop -id "$window" -notype _NET_FRAME_EXTENTS | sed 's/^[^=]*= //; s/,//g')
  ((w + left + right >= 1024 && h > 384))
}
wait_until maximised_size || fail "maximised under $manager, the client area is $(client_size)"
# Held there: the clock does not take the manager's size for a user's resize.
sleep 1
maximised_size || fail "maximised under $manager, the client area went back to $(client_size)"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_until has_size 371x370 || fail "restored under $manager, the client area is $(client_size)"
# --- Minimise and restore

is_state() { xprop -id "$window" WM_STATE | grep -q "window state: $1"; }
xdotool windowminimize "$window"
wait_until is_state Iconic || fail "$manager did not minimise the window"
wmctrl -i -a "$window"
wait_until is_state Normal || fail "$manager did not restore the minimised window"
wait_until has_size 371x370 || fail "restored from minimised under $manager: $(client_size)"
echo "fixed frame e2e under $manager: passed"
