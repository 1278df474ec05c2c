#!/usr/bin/env bash
# The clock's window in a real X server: its icon property holds every size the window is
# offered, so a panel, a switcher and the caption each take the one they show.
# Usage: window_icon_e2e_test.sh EXECUTABLE
set -euo pipefail
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

start_display
start_wm
start_process clock "$1"
CLOCK_PID=$E2E_PID
window=$(wait_for_window Orologiaio)
icon_sizes() {
  xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' '
}
every_size() { [[ $(icon_sizes) == "16x16 24x24 32x32 48x48 64x64 128x128 " ]]; }
# The sizes larger than a title bar shows come once its first picture is shown.
wait_until every_size || fail "the window's icon sizes are '$(icon_sizes)'"
echo "window icon at $(icon_sizes)"
