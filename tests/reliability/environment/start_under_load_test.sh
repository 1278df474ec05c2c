#!/usr/bin/env bash
# The real clock started the moment its window manager starts, as a session starts both, on
# a machine whose every core is busy: under openbox and under icewm, every start ends with
# the clock's window mapped and managed. A manager still starting can take a map request
# and sit on it, so these starts meet that case. VELMORA_START_RUNS sets the starts per
# manager (8 by default; 50 for the long run).
set -euo pipefail
here=$(dirname "$0")
source "$here/../../e2e/lib.sh"
executable=$1
runs=${VELMORA_START_RUNS:-8}
# Far longer than a start takes on a loaded machine: a window not shown by then never is.
shown_within_s=15

# Plain busy loops, one a core, at the clock's own priority, for the whole test.
load=()
stop_load() {
  ((${#load[@]})) || return 0
  kill "${load[@]}" 2>/dev/null || true
  wait "${load[@]}" 2>/dev/null || true
}
trap 'stop_load; stop_all' EXIT
for ((core = 0; core < $(nproc); core++)); do
  bash -c 'while :; do :; done' &
  load+=($!)
done

clock_shown() {
  local id
  id=$(_e2e_managed_window 'Orologiaio') || return 1
  xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'
}

# One start on a display of its own: 0 when the window was shown, 3 when it never was.
start_once() {
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
  _e2e_pids=()
  trap stop_all EXIT
  start_display
  # A session's display has a client from the start (its display manager or session): the
  # server is not reset when the first of these polls leaves, before the manager is there.
  start_process display-holder xprop -root -spy
  wait_until test -s "$E2E_TMP/display-holder.log" || fail "the display holder did not connect"
  mkdir -p "$E2E_TMP/home"
  HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" "$1" \
    </dev/null >"$E2E_TMP/wm.log" 2>&1 &
  _e2e_pids+=($!)
  start_process clock env HOME="$E2E_TMP/home" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=Europe/Rome \
    QT_QPA_PLATFORM=xcb "$executable" </dev/null
  CLOCK_PID=$E2E_PID
  local deadline=$(($(date +%s) + shown_within_s))
  while (($(date +%s) < deadline)); do
    clock_shown && return 0
    kill -0 "$CLOCK_PID" 2>/dev/null || fail "$1: the clock ended"
    sleep "$E2E_POLL_INTERVAL"
  done
  echo "$1: the clock's window was not shown within $shown_within_s s" >&2
  xwininfo -root -tree | grep -E 'Orologiaio' >&2 || true
  return 3
}

lost_total=0
for manager in openbox icewm; do
  lost=0
  for ((run = 0; run < runs; run++)); do
    status=0
    (start_once "$manager") || status=$?
    case $status in
      0) ;;
      3) lost=$((lost + 1)) ;;
      *) fail "$manager: start $((run + 1)) went wrong" ;;
    esac
  done
  echo "$manager: $lost of $runs windows never shown"
  lost_total=$((lost_total + lost))
done
((lost_total == 0)) || fail "$lost_total windows never shown"
