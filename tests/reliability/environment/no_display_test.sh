#!/usr/bin/env bash
# Without a display to reach, for every setting of WAYLAND_DISPLAY, DISPLAY and
# QT_QPA_PLATFORM, the clock ends at once by itself: one line on stderr that names both
# variables, status 1, no signal.
set -euo pipefail
executable=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/velmora-nodisplay.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# The runtime directory libwayland looks in: private, and with no compositor in it.
runtime="$tmp/runtime"
mkdir -m 700 "$runtime"

# A display number with no server: no socket of that number, and none made meanwhile.
free_display() {
  local n
  for ((n = 900; n < 999; n++)); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo ":$n"; return; }
  done
  return 1
}

# check WHAT [NAME=VALUE...] [-- ARGUMENT...]: the clock with none of the display variables
# but the given, and the given arguments.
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
  # The guard only catches a hang; an answer comes at once.
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    HOME="$tmp" XDG_RUNTIME_DIR="$runtime" "${settings[@]}" timeout -s KILL 10 "$executable" \
    "${arguments[@]}" </dev/null >"$tmp/out" 2>"$tmp/err" || status=$?
  ((status != 137)) || { echo "FAIL: $what: still running after 10 s" >&2; exit 1; }
  ((status != 0)) || { echo "FAIL: $what: exit status 0" >&2; exit 1; }
  ((status < 128)) || { echo "FAIL: $what: ended by signal $((status - 128))" >&2; exit 1; }
  ((status == 1)) || { echo "FAIL: $what: exit status $status, expected 1" >&2; exit 1; }
  local lines
  lines=$(grep -c '' "$tmp/err" || true)
  [[ $lines == 1 ]] || { echo "FAIL: $what: $lines lines on stderr:" >&2; cat "$tmp/err" >&2; exit 1; }
  grep -qi 'display' "$tmp/err" || { echo "FAIL: $what: message names no display:" >&2; cat "$tmp/err" >&2; exit 1; }
  grep -q 'WAYLAND_DISPLAY' "$tmp/err" && grep -qE '(^|[^_])DISPLAY' "$tmp/err" ||
    { echo "FAIL: $what: the message does not name WAYLAND_DISPLAY and DISPLAY:" >&2; cat "$tmp/err" >&2; exit 1; }
  [[ ! -s $tmp/out ]] || { echo "FAIL: $what: wrote to stdout" >&2; exit 1; }
  echo "$what: status $status: $(cat "$tmp/err")"
}

no_server=$(free_display)
# Each a "label|NAME=VALUE" (an empty setting: the variable unset).
waylands=("WAYLAND_DISPLAY unset|" "WAYLAND_DISPLAY empty|WAYLAND_DISPLAY=" \
  "WAYLAND_DISPLAY with no compositor|WAYLAND_DISPLAY=velmora-no-compositor" \
  "WAYLAND_DISPLAY a path with no compositor|WAYLAND_DISPLAY=$runtime/none")
displays=("DISPLAY unset|" "DISPLAY empty|DISPLAY=" "DISPLAY with no server|DISPLAY=$no_server" \
  "DISPLAY malformed|DISPLAY=not-a-display")
platforms=("QT_QPA_PLATFORM unset|" "on xcb|QT_QPA_PLATFORM=xcb" "on wayland|QT_QPA_PLATFORM=wayland" \
  "on wayland, then xcb|QT_QPA_PLATFORM=wayland;xcb" "on xcb, then wayland|QT_QPA_PLATFORM=xcb;wayland" \
  "in a Wayland session|XDG_SESSION_TYPE=wayland")
for wayland in "${waylands[@]}"; do
  for display in "${displays[@]}"; do
    for platform in "${platforms[@]}"; do
      settings=()
      for entry in "$wayland" "$display" "$platform"; do
        [[ -z ${entry#*|} ]] || settings+=("${entry#*|}")
      done
      check "${wayland%%|*}, ${display%%|*}, ${platform%%|*}" "${settings[@]}"
    done
  done
done
# Qt's own option chooses the platform, and names the X display, over the variables.
check "-platform xcb over QT_QPA_PLATFORM" QT_QPA_PLATFORM=offscreen -- -platform xcb
check "-display with no server" DISPLAY=not-a-display -- -display "$no_server"
echo "no display: passed"
