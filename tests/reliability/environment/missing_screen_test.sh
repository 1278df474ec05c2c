#!/usr/bin/env bash
# On an X server that answers but has no screen of the number that the display name gives
# (":N.5" on a server of one screen), the clock ends at once by itself: one line on stderr
# that says so, status 1, nothing from Qt.
set -euo pipefail
executable=$1
source "$(dirname "$0")/../../e2e/lib.sh"
start_display
server=$DISPLAY

# check WHAT [NAME=VALUE...] [-- ARGUMENT...]
check() {
  local what=$1
  shift
  local -a settings=() arguments=()
  while (($#)) && [[ $1 != -- ]]; do
    settings+=("$1")
    shift
  done
  (($#)) && shift
  arguments=("$@")
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    HOME="$E2E_TMP" "${settings[@]}" timeout -s KILL 10 "$executable" "${arguments[@]}" \
    </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
  ((status == 1)) || fail "$what: exit status $status, expected 1: $(cat "$E2E_TMP/err")"
  local lines
  lines=$(grep -c '' "$E2E_TMP/err" || true)
  [[ $lines == 1 ]] || fail "$what: $lines lines on stderr: $(cat "$E2E_TMP/err")"
  grep -q 'screen that the X server does not have' "$E2E_TMP/err" ||
    fail "$what: the message does not say the screen is missing: $(cat "$E2E_TMP/err")"
  grep -q 'WAYLAND_DISPLAY' "$E2E_TMP/err" ||
    fail "$what: the message does not name WAYLAND_DISPLAY: $(cat "$E2E_TMP/err")"
  [[ ! -s $E2E_TMP/out ]] || fail "$what: wrote to stdout"
  echo "$what: $(cat "$E2E_TMP/err")"
}

check "DISPLAY with screen 5" DISPLAY="$server.5"
check "DISPLAY with screen 1, on xcb" DISPLAY="$server.1" QT_QPA_PLATFORM=xcb
check "-display with screen 5" DISPLAY="$server" -- -display "$server.5"
echo "missing screen: passed"
