#!/usr/bin/env bash
# Runs a Windows test executable under Wine on a private X display with a window manager:
#   run_on_display.sh PREFIX_TEMPLATE WINE EXE [ARGS...]
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/wine.sh"
template=$1 WINE=$2
shift 2

wine_prefix "$template"
start_display
start_wm openbox
status=0
"$WINE" "$@" || status=$?
stop_wine
exit "$status"
