#!/usr/bin/env bash
# Under a window manager that never answers a window's first map request, the clock's window
# still appears; under one that takes the window on in the iconic state, the clock asks for
# no map again.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../e2e/lib.sh"
source "$here/real_clock.sh"
executable=$1
manager=$2

start_holding_wm() {
  start_process wm "$manager" "$1"
  local wm=$E2E_PID
  wait_until grep -q '^ready$' "$E2E_TMP/wm.log" || fail "the holding manager did not start"
  kill -0 "$wm" || fail "the holding manager ended"
}
map_requests() { grep -c '^map-request' "$E2E_TMP/wm.log" || true; }
asked_for_map() { (($(map_requests) >= 1)); }

start_display
start_holding_wm map-later
# Asked for again a second after it was shown: mapped within a few seconds, not thirty.
E2E_POLL_ATTEMPTS=100 start_real_clock "$executable"
xwininfo -id "$CLOCK_WINDOW" | grep -q 'IsViewable' || fail "the clock's window is not mapped"
echo "mapped after $(map_requests) map requests"
stop_all

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
start_display
start_holding_wm iconify
mkdir -p "$E2E_TMP/home"
start_process clock env HOME="$E2E_TMP/home" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$executable" \
  </dev/null
wait_until asked_for_map || fail "the clock asked for no map"
# Three of the clock's retry periods: a window the manager has taken on is not asked for.
sleep 3.5
[[ $(map_requests) == 1 ]] || fail "an iconic window was asked for $(map_requests) times"
echo "the iconic window was asked for once"
