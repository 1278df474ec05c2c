#!/usr/bin/env bash
# The executable's command line, run as a user runs it: --help and --version answer without
# a display and end with 0, anything that neither the clock nor Qt takes ends with a usage
# line and 2, and Qt's own options still reach Qt.
# Usage: command_line_test.sh EXECUTABLE
# The expected names and version come in the environment, from resources/VersionInfo.cmake.
set -euo pipefail
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

clock=$1
usage="Usage: $VELMORA_INTERNAL_NAME [--help] [--version] [Qt options]"
version="$VELMORA_INTERNAL_NAME ($VELMORA_PRODUCT_NAME) $VELMORA_PRODUCT_VERSION"

# status | first line of standard output | first line of standard error | arguments...
cases=(
  "0|$version||--version"
  "0|Usage: $VELMORA_INTERNAL_NAME [OPTION]...||--help"
  "0|$version||-platform offscreen --version"
  "0|Usage: $VELMORA_INTERNAL_NAME [OPTION]...||--display :1 --help"
  "0|$version||-style=Fusion -reverse --version"
  "2||$VELMORA_INTERNAL_NAME: unrecognized option '--frobnicate'|--frobnicate"
  "2||$VELMORA_INTERNAL_NAME: unrecognized option '-v'|-v"
  "2||$VELMORA_INTERNAL_NAME: unexpected argument 'now'|now"
  "2||$VELMORA_INTERNAL_NAME: missing a value after '-platform'|-platform"
  "2||$VELMORA_INTERNAL_NAME: unrecognized option '--frobnicate'|-platform offscreen --frobnicate --help"
)

failures=0
wrong() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for case in "${cases[@]}"; do
  IFS='|' read -r status out err arguments <<<"$case"
  read -r -a args <<<"$arguments"
  # No display of any kind: an answer that needed one would fail or hang here.
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$clock" "${args[@]}" \
    >"$E2E_TMP/out" 2>"$E2E_TMP/err"
  got=$?
  set -e
  [[ $got == "$status" ]] || wrong "'$arguments' ended with $got, not $status"
  [[ $(head -n 1 "$E2E_TMP/out") == "$out" ]] ||
    wrong "'$arguments' printed '$(head -n 1 "$E2E_TMP/out")', not '$out'"
  [[ $(head -n 1 "$E2E_TMP/err") == "$err" ]] ||
    wrong "'$arguments' complained '$(head -n 1 "$E2E_TMP/err")', not '$err'"
  if [[ $status == 2 ]]; then
    [[ $(sed -n 2p "$E2E_TMP/err") == "$usage" ]] || wrong "'$arguments' gave no usage line"
    [[ $(wc -l <"$E2E_TMP/err") == 2 ]] || wrong "'$arguments' said more than two lines"
  fi
done

# --help names both options; --version's second line is the description.
help=$(env -u DISPLAY "$clock" --help)
for option in --help --version; do
  grep -qE -- "^  $option " <<<"$help" || wrong "--help does not list $option"
done
[[ $(env -u DISPLAY "$clock" --version | sed -n 2p) == "$VELMORA_FILE_DESCRIPTION" ]] ||
  wrong "--version does not describe the program"

# An answer that cannot be written is a failure, not a success.
for option in --help --version; do
  set +e
  env -u DISPLAY "$clock" "$option" >/dev/full 2>/dev/null
  got=$?
  set -e
  [[ $got == 1 ]] || wrong "$option to a full disk ended with $got, not 1"
done

((failures == 0)) || exit 1

# Qt's options still choose where the clock runs: -platform with no display in the
# environment, and -display naming an X server the environment does not.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 5 "$clock" -platform offscreen \
  >"$E2E_TMP/offscreen.log" 2>&1
got=$?
set -e
[[ $got == 124 ]] || fail "-platform offscreen ended with $got: $(cat "$E2E_TMP/offscreen.log")"

start_display
start_wm
start_process clock env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$clock" -display "$DISPLAY"
CLOCK_PID=$E2E_PID
wait_for_window Orologiaio >/dev/null
echo "command line answered"
