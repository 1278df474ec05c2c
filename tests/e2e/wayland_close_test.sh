#!/usr/bin/env bash
# The clock on native Wayland, closed by the compositor again and again: each time the process
# ends promptly, with status 0. Qt's Wayland display thread can be left waiting for good at
# exit; the process must not wait with it.
# VELMORA_WAYLAND_CLOSES (default 10) sets the number of closes.
# Usage: wayland_close_test.sh VELMORA_3 APP_ID
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/sway.sh"
executable=$1
app_id=$2
closes=${VELMORA_WAYLAND_CLOSES:-10}

start_sway
mkdir -p "$E2E_TMP/home"
mkdir -m 700 "$E2E_TMP/runtime"
clock_shown() { sway_view "$app_id" >/dev/null 2>&1; }
clock_ended() { ! kill -0 "$CLOCK_PID" 2>/dev/null; }

for ((close = 1; close <= closes; close++)); do
  start_process clock env -u DISPLAY -u QT_QPA_PLATFORM HOME="$E2E_TMP/home" \
    XDG_RUNTIME_DIR="$E2E_TMP/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 "$executable" </dev/null
  CLOCK_PID=$E2E_PID
  wait_until clock_shown || fail "start $close: no window with app id $app_id"
  swaymsg "[app_id=\"$app_id\"] kill" >/dev/null
  # A guard against a hang only: the process ends within a fraction of a second.
  E2E_POLL_ATTEMPTS=200 wait_until clock_ended ||
    fail "close $close of $closes: the clock still runs 10 s after its window was closed"
  status=0
  wait "$CLOCK_PID" || status=$?
  # Ended and waited for: its id is no longer ours to signal.
  unset '_e2e_pids[-1]'
  ((status == 0)) || fail "close $close: the clock ended with status $status"
done
echo "wayland close: $closes of $closes closes ended the clock with status 0"
