#!/usr/bin/env bash
# The real clock, minimised, sends no picture to the X server: its connection, seen through
# xtrace, carries no PutImage for 10 s while it hides, where it sends several a second while
# shown. Restored, its first picture with a hand shows the wall clock's second, not the one
# it was minimised at.
# Usage: minimised_e2e_test.sh VELMORA_3
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=../reliability/environment/real_clock.sh
source "$here/../reliability/environment/real_clock.sh"
# shellcheck source=../reliability/environment/dial_hand.sh
source "$here/../reliability/environment/dial_hand.sh"
executable=$1
hidden_seconds=10
command -v xtrace >/dev/null || fail "no xtrace (Debian package xtrace)"

# xtrace offers the clock a display of its own and passes everything on to the real one. Its
# number is claimed with a lock file, as an X server claims one, so no server started
# meanwhile takes it; high numbers, as servers take the lowest free.
claim_display_number() {
  local n
  for n in $(shuf -i 600-999 -n 40); do
    [[ -e /tmp/.X11-unix/X$n ]] && continue
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix && continue
    if (set -o noclobber && printf '%10d\n' $$ >"/tmp/.X$n-lock") 2>/dev/null; then
      FAKE_NUMBER=$n
      return 0
    fi
  done
  return 1
}
FAKE_NUMBER=
claim_display_number || fail "no free display number for xtrace"
trap 'rm -f "/tmp/.X$FAKE_NUMBER-lock"; stop_all' EXIT

start_display
start_wm icewm
trace="$E2E_TMP/xtrace.log"
mkdir -p "$E2E_TMP/home"
start_process clock xtrace -n -d "$DISPLAY" -D ":$FAKE_NUMBER" -o "$trace" -- \
  env HOME="$E2E_TMP/home" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=Europe/Rome QT_QPA_PLATFORM=xcb \
  "$executable" </dev/null
CLOCK_PID=$E2E_PID
find_clock_window
window=$CLOCK_WINDOW

# The trace so far, in lines, and the pictures among its lines after line $1.
trace_lines() { wc -l <"$trace"; }
images_after() { tail -n +$(($1 + 1)) "$trace" | grep -c ': PutImage ' || true; }
has_images_after() { (($(images_after "$1") > 0)); }
# Request bytes after line $1: xtrace's request lines carry the request's length.
bytes_after() {
  tail -n +$(($1 + 1)) "$trace" | awk -F: '$2 == "<" && $5 ~ / Request\(/ { n += $4 } END { print n + 0 }'
}

# Reads until a clear hand shows; fails when it is not the wall clock's second.
expect_current_second() {
  local what=$1 attempt reading status
  for ((attempt = 0; attempt < 100; attempt++)); do
    reading=$(read_dial)
    status=0
    hand_state "$reading" || status=$?
    ((status == 0)) && return 0
    ((status == 1)) || fail "$what, the hand shows another second: $reading (second, shares, border, read from..to)"
    sleep 0.05
  done
  fail "$what, no clear second hand: $reading"
}

E2E_POLL_ATTEMPTS=100 wait_until first_ticks_drawn || fail "the second hand never showed the time"
# The trace holds pictures while the clock shows: the count below would see them.
shown_from=$(trace_lines)
wait_until has_images_after "$shown_from" || fail "no PutImage in the trace while shown"

is_iconic() { xprop -id "$window" WM_STATE | grep -q 'window state: Iconic'; }
is_normal() { xprop -id "$window" WM_STATE | grep -q 'window state: Normal'; }
xdotool windowminimize "$window"
wait_until is_iconic || fail "the manager did not minimise the window"
# A tick already on its way when the window went may still be sent: the count starts once
# the clock has seen the window go, at the latest a second after the manager hid it.
sleep 1
hidden_from=$(trace_lines)
sleep "$hidden_seconds"
hidden_images=$(images_after "$hidden_from")
hidden_bytes=$(bytes_after "$hidden_from")
((hidden_images == 0)) ||
  fail "minimised, the clock sent $hidden_images PutImage requests in $hidden_seconds s"

wmctrl -i -a "$window"
wait_until is_normal || fail "the manager did not restore the window"
find_clock_window
expect_current_second "restored after $hidden_seconds s"
kill -0 "$CLOCK_PID" 2>/dev/null || fail "the clock ended"
echo "minimised $hidden_seconds s: no PutImage, $hidden_bytes request bytes; restored at the right second; passed"
