# shellcheck shell=bash
# A private sway on its headless backend, for end-to-end tests on native Wayland. Source
# after lib.sh.
#   start_sway              start sway with one 1024 x 768 output and no bar; exports
#                           WAYLAND_DISPLAY (a socket path) and SWAYSOCK
#   sway_view APP_ID        print the JSON of the view whose app id is APP_ID; fails when none
#   sway_screenshot FILE    the whole output as a PNG
#
# sway refuses to run as root, so a root test runs it as nobody, in a runtime directory of
# nobody's; the test's own clients reach it by the socket's path.

start_sway() {
  local runtime="$E2E_TMP/sway-runtime"
  local -a as_user=()
  mkdir -m 700 "$runtime"
  cat >"$runtime/config" <<'EOF'
xwayland disable
output * bg #000000 solid_color
output HEADLESS-1 resolution 1024x768
EOF
  if ((EUID == 0)); then
    chmod o+x "$E2E_TMP"
    chown -R nobody:nogroup "$runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$runtime/config" </dev/null >"$E2E_TMP/sway.log" 2>&1 &
  _e2e_pids+=($!)
  wait_until _e2e_sway_ready $! "$runtime" || fail "sway did not start"
}

_e2e_sway_ready() {
  _e2e_alive "$1" || fail "sway ended"
  local socket ipc
  socket=$(find "$2" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
  ipc=$(find "$2" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
  [[ -n $socket && -n $ipc ]] || return 1
  SWAYSOCK=$ipc swaymsg -t get_outputs 2>/dev/null | jq -e 'length > 0' >/dev/null || return 1
  export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
}

sway_view() {
  swaymsg -t get_tree | jq -e --arg id "$1" 'first(.. | objects | select(.app_id? == $id))'
}

sway_screenshot() {
  grim "$1"
}
