#!/usr/bin/env bash
# Without a display to reach, DISPLAY unset or naming a server that is not there, the clock
# ends at once by itself: one line on stderr that says so, a failure status, no signal.
set -euo pipefail
executable=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/velmora-nodisplay.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# A display number with no server: no socket of that number, and none made meanwhile.
free_display() {
  local n
  for ((n = 900; n < 999; n++)); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo ":$n"; return; }
  done
  return 1
}

# check WHAT [NAME=VALUE...]: the clock with DISPLAY unset but for the given settings.
check() {
  local what=$1
  shift
  local status=0
  # The guard only catches a hang; an answer comes at once.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$tmp" "$@" timeout -s KILL 10 "$executable" \
    </dev/null >"$tmp/out" 2>"$tmp/err" || status=$?
  ((status != 137)) || { echo "FAIL: $what: still running after 10 s" >&2; exit 1; }
  ((status != 0)) || { echo "FAIL: $what: exit status 0" >&2; exit 1; }
  ((status < 128)) || { echo "FAIL: $what: ended by signal $((status - 128))" >&2; exit 1; }
  local lines
  lines=$(grep -c '' "$tmp/err" || true)
  [[ $lines == 1 ]] || { echo "FAIL: $what: $lines lines on stderr:" >&2; cat "$tmp/err" >&2; exit 1; }
  grep -qi 'display' "$tmp/err" || { echo "FAIL: $what: message names no display:" >&2; cat "$tmp/err" >&2; exit 1; }
  [[ ! -s $tmp/out ]] || { echo "FAIL: $what: wrote to stdout" >&2; exit 1; }
  echo "$what: status $status: $(cat "$tmp/err")"
}

check "DISPLAY unset"
check "DISPLAY empty" DISPLAY=
check "DISPLAY with no server" DISPLAY="$(free_display)"
check "DISPLAY malformed" DISPLAY=not-a-display
check "DISPLAY on xcb with no server" DISPLAY="$(free_display)" QT_QPA_PLATFORM=xcb
echo "no display: passed"
