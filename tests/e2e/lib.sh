# shellcheck shell=bash
# Helpers for end-to-end tests on a private X display. Source it from a bash test script:
#
#   start_display [WxHxD]        start Xvfb on a free display number; exports DISPLAY
#   start_wm [COMMAND...]        start a window manager (icewm by default) and wait until it
#                                has taken over the screen
#   start_process NAME CMD...    start CMD in the background, output in "$E2E_TMP/NAME.log",
#                                its stdin the caller's; its pid in E2E_PID
#   wait_for_window PATTERN      print the id of a window that the manager has taken on, whose
#                                title or WM_CLASS matches PATTERN (a regular expression)
#   wait_until COMMAND...        run COMMAND until it succeeds; fails when it never does
#   window_atoms WINDOW PROPERTY print an atom-list property of a window, one atom a line
#   screenshot FILE              the whole screen as a PNG, as the server shows it
#   pixel X Y FILE               print "R G B" of one pixel of an image
#   fail MESSAGE                 report and end the test with failure
#   stop_all                     end every process started here; runs on exit
#
# Each test has its own server, so tests run in parallel. Waits poll for a state; they never
# take a duration as the thing tested.

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
E2E_PID=
E2E_POLL_ATTEMPTS=${E2E_POLL_ATTEMPTS:-600}
E2E_POLL_INTERVAL=${E2E_POLL_INTERVAL:-0.05}
_e2e_pids=()

stop_all() {
  local i attempt
  for ((i = ${#_e2e_pids[@]} - 1; i >= 0; i--)); do
    kill "${_e2e_pids[i]}" 2>/dev/null || true
  done
  # fluxbox 1.3.5 at times deadlocks in its own handler of the signal, and would hold the test
  # for good: what has not ended after five seconds is killed outright.
  for ((i = ${#_e2e_pids[@]} - 1; i >= 0; i--)); do
    for ((attempt = 0; attempt < 100; attempt++)); do
      kill -0 "${_e2e_pids[i]}" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "${_e2e_pids[i]}" 2>/dev/null || true
    wait "${_e2e_pids[i]}" 2>/dev/null || true
  done
  _e2e_pids=()
  rm -rf "$E2E_TMP"
}
trap stop_all EXIT

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$E2E_TMP"/*.log; do
    [[ -s $log ]] || continue
    echo "--- ${log##*/}" >&2
    tail -n 20 "$log" >&2
  done
  if [[ -n ${DISPLAY:-} ]]; then
    echo "--- windows on $DISPLAY" >&2
    xwininfo -root -tree 2>/dev/null | grep -E '"' | head -n 20 >&2
    local id
    for id in $(xdotool search --name Orologiaio 2>/dev/null); do
      xwininfo -id "$id" 2>/dev/null | grep -E 'Map State|geometry' >&2
      xprop -id "$id" WM_STATE _NET_WM_STATE 2>/dev/null >&2
    done
  fi
  if [[ -n ${CLOCK_PID:-} ]] && kill -0 "$CLOCK_PID" 2>/dev/null; then
    for p in $(pgrep -P "$CLOCK_PID") "$CLOCK_PID"; do
      gdb -p "$p" -batch -ex "thread apply all bt 20" 2>/dev/null | grep -E '^#|^Thread' >&2
    done
  fi
  exit 1
}

wait_until() {
  local attempt
  for ((attempt = 0; attempt < E2E_POLL_ATTEMPTS; attempt++)); do
    "$@" && return 0
    sleep "$E2E_POLL_INTERVAL"
  done
  return 1
}

_e2e_alive() { kill -0 "$1" 2>/dev/null; }

_e2e_display_ready() {
  _e2e_alive "$1" || fail "Xvfb ended before it took a display"
  [[ -s $2 ]] && grep -q '^[0-9]' "$2"
}

start_display() {
  local screen=${1:-1024x768x24}
  local number_file="$E2E_TMP/display-number"
  : >"$number_file"
  # Without -noreset the server starts again each time its last client leaves, as the check
  # below does, and such a server, with others starting beside it, now and then turns away
  # the next client (the manager); a desktop's server never stands without clients.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
  _e2e_pids+=($!)
  wait_until _e2e_display_ready $! "$number_file" || fail "Xvfb took no display"
  DISPLAY=":$(head -n 1 "$number_file")"
  export DISPLAY
  # The number alone does not say that this server answers on it: ask it before anything
  # else connects.
  wait_until xprop -root -notype _NET_SUPPORTED >/dev/null 2>&1 ||
    fail "Xvfb on $DISPLAY does not answer"
}

# A manager announces itself on the root window (_NET_SUPPORTING_WM_CHECK, the check window
# bearing its name) once it has taken over the screen.
_e2e_wm_ready() {
  _e2e_alive "$1" || fail "the window manager ended"
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
  [[ $check =~ (0x[0-9a-fA-F]+) ]] || return 1
  xprop -id "${BASH_REMATCH[1]}" -notype _NET_WM_NAME 2>/dev/null | grep -q '= "'
}

start_wm() {
  local -a wm=("$@")
  ((${#wm[@]})) || wm=(icewm)
  # An empty home: no one's own settings reach the manager.
  mkdir -p "$E2E_TMP/home"
  HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" "${wm[@]}" \
    </dev/null >"$E2E_TMP/wm.log" 2>&1 &
  _e2e_pids+=($!)
  wait_until _e2e_wm_ready $! || fail "${wm[0]} did not take over the screen"
}

start_process() {
  local name=$1
  shift
  "$@" <&0 >"$E2E_TMP/$name.log" 2>&1 &
  E2E_PID=$!
  _e2e_pids+=("$E2E_PID")
}

# A window the manager has taken on carries WM_STATE, which only the manager sets.
_e2e_managed_window() {
  local id
  for id in $(xdotool search --name "$1" 2>/dev/null) $(xdotool search --class "$1" 2>/dev/null); do
    if xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; then
      printf '0x%x\n' "$id"
      return 0
    fi
  done
  return 1
}

wait_for_window() {
  wait_until _e2e_managed_window "$1" >/dev/null || fail "no managed window matches '$1'"
  _e2e_managed_window "$1"
}

window_atoms() {
  xprop -id "$1" -notype "$2" | sed -e 's/^[^=]*= //' -e 's/, /\n/g'
}

# The root window's image in one GetImage: the pixels the server shows. xwd -root reads the
# screen window by window where colormaps differ, and under icewm it gave an open about box as
# the black that icewm's frame holds under it, where the screen shows the box painted.
screenshot() {
  import -silent -window root "png:$1"
}

pixel() {
  convert "$3" -format "%[fx:round(255*p{$1,$2}.r)] %[fx:round(255*p{$1,$2}.g)] %[fx:round(255*p{$1,$2}.b)]" info:
}
