#!/usr/bin/env bash
# The real clock on a machine whose every core is busy: ticks come late and seconds may be
# skipped, but every screenshot shows one second hand, at the second of the wall clock when
# it was taken (a second of slack), and once the load is gone the border moves on.
# VELMORA_BUSY_SECONDS sets how long the load lasts (12 s by default; 60 for the long run).
set -euo pipefail
here=$(dirname "$0")
source "$here/../../e2e/lib.sh"
source "$here/real_clock.sh"
source "$here/dial_hand.sh"
executable=$1
busy_seconds=${VELMORA_BUSY_SECONDS:-12}

start_display
start_wm openbox
start_real_clock "$executable"

# A screen read between the two halves of a tick's update shows no hand at all: read again.
# A hand clearly shown at another second, or a second hand beside it, fails at once.
check_hand() {
  local reading=$1 attempt share
  for ((attempt = 0; attempt < 3; attempt++)); do
    ((attempt == 0)) || reading=$(read_dial)
    hand_state "$reading" && { LAST_READING=$reading; return; }
    read -r _ share _ <<<"$reading"
    awk -v s="$share" 'BEGIN { exit !(s < 0.4) }' || break
  done
  fail "second hand reading: $reading (second, shares, border, read from..to)"
}

E2E_POLL_ATTEMPTS=100 wait_until first_ticks_drawn || fail "the second hand never showed the time"

# Plain busy loops, one a core, at the clock's own priority.
load=()
for ((core = 0; core < $(nproc); core++)); do
  bash -c 'while :; do :; done' &
  load+=($!)
  _e2e_pids+=($!)
done
shots=0
end=$(($(date +%s) + busy_seconds))
while (($(date +%s) < end)); do
  check_hand "$(read_dial)"
  shots=$((shots + 1))
done
kill "${load[@]}"
wait "${load[@]}" 2>/dev/null || true
kill -0 "$CLOCK_PID" 2>/dev/null || fail "the clock ended under the load"

# The border's cycle goes on: 5-pixel steps in from 10, or back to 10.
positions=()
for ((i = 0; i < 25; i++)); do
  check_hand "$(read_dial)"
  read -r _ _ _ border _ <<<"$LAST_READING"
  if ((border >= 0)); then
    (((border - 10) % 5 == 0)) || fail "border's left stroke at $border"
    [[ " ${positions[*]} " == *" $border "* ]] || positions+=("$border")
  fi
  ((${#positions[@]} < 3)) || break
  sleep 0.2
done
((${#positions[@]} >= 3)) || fail "the border stood still after the load: ${positions[*]}"

xdotool mousemove $((CLIENT_X + 60)) $((CLIENT_Y + 300)) click 1
wait_until bash -c "! kill -0 $CLOCK_PID 2>/dev/null" || fail "the clock did not end on a click"
status=0
wait "$CLOCK_PID" || status=$?
[[ $status == 0 ]] || fail "the clock ended with status $status"
echo "busy machine: $shots readings under $busy_seconds s of load on $(nproc) cores; border at ${positions[*]}; passed"
