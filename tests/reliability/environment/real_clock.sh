# shellcheck shell=bash
# Starts the real clock on the real wall clock on a private display, and finds its client
# area on the screen. Source after tests/e2e/lib.sh.
#   start_real_clock EXECUTABLE [NAME=VALUE...]   sets CLOCK_PID, CLOCK_WINDOW, CLIENT_X,
#                                                 CLIENT_Y; the settings go to its environment
#   client_pixel X Y FILE                         "R G B" at client coordinates (clock_window.sh)

source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/clock_window.sh"

start_real_clock() {
  local executable=$1
  shift
  mkdir -p "$E2E_TMP/home"
  start_process clock env HOME="$E2E_TMP/home" LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=Europe/Rome \
    QT_QPA_PLATFORM=xcb "$@" "$executable" </dev/null
  CLOCK_PID=$E2E_PID
  find_clock_window
}
