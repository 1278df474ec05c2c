#!/usr/bin/env bash
# What a screen reader finds of the running clock over AT-SPI, on a private session bus: the
# window by its caption, the "?" button, and the panel whose name is the date line of the
# day the clock runs on.
# Usage: atspi_e2e_test.sh VELMORA_3
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=clock_window.sh
source "$here/clock_window.sh"
executable=$1

start_display 1024x768x24
start_wm icewm

# The session bus and the accessibility bus it starts keep their sockets in our directory,
# apart from any other session's.
mkdir -p "$E2E_TMP/home" "$E2E_TMP/run"
chmod 700 "$E2E_TMP/run"
export XDG_RUNTIME_DIR="$E2E_TMP/run"
start_process session-bus env HOME="$E2E_TMP/home" \
  dbus-daemon --session --nofork --nopidfile --print-address=1 </dev/null
bus_log="$E2E_TMP/session-bus.log"
bus_announced() { head -n 1 "$bus_log" | grep -q '^unix:'; }
wait_until bus_announced || fail "the session bus gave no address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$bus_log")
export DBUS_SESSION_BUS_ADDRESS
# Qt joins the accessibility bus only once it is there; asking for its address starts it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "no accessibility bus on the session bus (Debian package at-spi2-core)"
# Without it Qt serves the tree only while the desktop's screen reader setting is on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_clock "$executable" "2026-12-18 16:40:20"

# Debian's interpreter, which has the AT-SPI bindings (python3-pyatspi).
tree="$E2E_TMP/tree"
read_tree() { /usr/bin/python3 "$here/atspi_tree.py" Velmora3 >"$tree" 2>>"$E2E_TMP/atspi.log"; }
# Until the first tick the panel bears its design-time caption; then the date line.
date_line_shown() { read_tree && grep -qP '\t[^\t]* - \d+:\d\d:\d\d$' "$tree"; }
wait_until date_line_shown || fail "no date line in the accessibility tree: $(cat "$tree")"

expect_object() {
  local role=$1 name_pattern=$2
  grep -qP "^Velmora3\t$role\t$name_pattern\$" "$tree" ||
    fail "no $role named like '$name_pattern' in the accessibility tree:"$'\n'"$(cat "$tree")"
}
expect_object application 'Velmora3'
expect_object '[^\t]+' ' {14}By Orologiaio   orologiaio@example\.org'
expect_object push_button '\?'
expect_object '[^\t]+' 'venerdì 18 dicembre 2026 - 16:40:\d\d'
echo "AT-SPI e2e: passed"
