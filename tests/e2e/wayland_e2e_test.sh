#!/usr/bin/env bash
# The real clock on native Wayland, under sway: Qt takes Wayland over X11 where both are there;
# the window has the desktop entry's app id, floats at 371 x 370 and keeps that size when
# sway is told to tile it; it shows the same pixels as on X11 at the same faked time, outside
# the second hand; closed by the compositor, the clock ends with status 0. With either display
# gone, it opens on the other without a word.
# The desktop entry names the window on both: its name is the app id, its StartupWMClass the
# X11 class.
# Usage: wayland_e2e_test.sh VELMORA_3 DESKTOP_ENTRY
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/sway.sh"
source "$here/clock_window.sh"
executable=$1
desktop_entry=$2
app_id=$(basename "$desktop_entry" .desktop)
when="2026-12-18 16:40:20"

[[ -r $FAKETIME_LIB ]] || fail "no $FAKETIME_LIB (Debian package faketime)"
start_display 1024x768x24
start_sway
mkdir -p "$E2E_TMP/home"
mkdir -m 700 "$E2E_TMP/runtime"

# run_clock NAME [ENV-ARGUMENT...]: the clock at $when, the time standing still, so that both
# pictures show the same hands and date line. Timers keep the real monotonic clock.
run_clock() {
  local name=$1
  shift
  start_process "$name" env -u QT_QPA_PLATFORM "$@" HOME="$E2E_TMP/home" \
    XDG_RUNTIME_DIR="$E2E_TMP/runtime" LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 TZ=Europe/Rome \
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME="$when" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
    "$executable" </dev/null
}

# DISPLAY names a working X server too, as in a session with Xwayland.
run_clock wayland_clock
WAYLAND_PID=$E2E_PID
run_clock x11_clock -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
X11_PID=$E2E_PID

# --- On Wayland: the app id, floating, the size

view() { sway_view "$app_id"; }
E2E_POLL_ATTEMPTS=300 wait_until view >/dev/null || fail "no Wayland window with app id $app_id"
[[ $(view | jq -r .shell) == xdg_shell ]] || fail "the window is not a native Wayland one: $(view)"
[[ $(view | jq -r .type) == floating_con ]] || fail "sway tiles the window: $(view)"
size_is() { [[ $(view | jq -r '"\(.geometry.width)x\(.geometry.height)"') == "$1" ]]; }
size_is 371x370 || fail "the client area is $(view | jq -c .geometry), expected 371 x 370"

# --- The desktop entry: its name is the app id on Wayland, its StartupWMClass the class on X11

x11_shown() { xdotool search --onlyvisible --name Orologiaio >/dev/null 2>&1; }
wait_until x11_shown || fail "no window on X11"
x11_window=$(xdotool search --onlyvisible --name Orologiaio | head -n 1)
wm_class=$(xprop -id "$x11_window" -notype WM_CLASS | sed 's/^[^=]*= //')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n $startup_class && $wm_class =~ ,\ \"$startup_class\"$ ]] ||
  fail "WM_CLASS is $wm_class, the desktop entry's StartupWMClass $startup_class"

# --- The picture: the same pixels as on X11, where both show the border at the same step

# crop_x11 FILE and crop_wayland FILE: the client area, the second hand at 20 seconds painted
# out: a 9-pixel band across the dial through the centre, towards four o'clock and ten.
second_hand_out=(-fill black -stroke black -strokewidth 9 -draw "line $(awk 'BEGIN {
  a = 120 * atan2(0, -1) / 180; dx = 185 * sin(a); dy = -185 * cos(a)
  printf "%d,%d %d,%d", 185 - dx, 185 - dy, 185 + dx, 185 + dy }')")
crop_x11() {
  local geometry x y
  geometry=$(xwininfo -id "$x11_window")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
  screenshot "$E2E_TMP/x11-full.png"
  convert "$E2E_TMP/x11-full.png" -crop "371x370+$x+$y" +repage "${second_hand_out[@]}" "$1"
}
crop_wayland() {
  local x y
  read -r x y < <(view | jq -r '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)"')
  sway_screenshot "$E2E_TMP/wayland-full.png"
  convert "$E2E_TMP/wayland-full.png" -crop "371x370+$x+$y" +repage "${second_hand_out[@]}" "$1"
}
# The border moves a step a second on each clock's own timer: the two are compared once
# they show it at the same step, which their counts of yellow pixels tell, and after their
# first tick, which shows the minute hand at eight o'clock (40 minutes: 100 pixels along it).
yellow_pixels() { convert "$1" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' -format '%[fx:round(mean*w*h)]' info:; }
ticked() { [[ $(pixel 98 235 "$1") == "0 0 255" ]]; }
declare -A x11_shots=() wayland_shots=()
same_step=
for ((shot = 0; shot < 30 && !${#same_step}; shot++)); do
  crop_x11 "$E2E_TMP/x11-$shot.png"
  crop_wayland "$E2E_TMP/wayland-$shot.png"
  ticked "$E2E_TMP/x11-$shot.png" && x11_shots[$(yellow_pixels "$E2E_TMP/x11-$shot.png")]=$E2E_TMP/x11-$shot.png
  ticked "$E2E_TMP/wayland-$shot.png" &&
    wayland_shots[$(yellow_pixels "$E2E_TMP/wayland-$shot.png")]=$E2E_TMP/wayland-$shot.png
  for count in "${!x11_shots[@]}"; do
    [[ -n ${wayland_shots[$count]:-} ]] && same_step=$count
  done
done
[[ -n $same_step ]] || fail "the two clocks never showed the border at the same step"
differing=$(compare -metric AE "${x11_shots[$same_step]}" "${wayland_shots[$same_step]}" null: 2>&1) || true
if [[ $differing != 0 ]]; then
  mkdir -p "${VELMORA_E2E_KEEP:-/tmp}/velmora-wayland-e2e"
  cp "${x11_shots[$same_step]}" "${wayland_shots[$same_step]}" "${VELMORA_E2E_KEEP:-/tmp}/velmora-wayland-e2e/"
  fail "$differing pixels differ between X11 and Wayland outside the second hand"
fi
echo "the same picture on X11 and Wayland ($same_step yellow pixels in the border)"

# --- Told to tile, sway cannot make it another size

swaymsg "[app_id=\"$app_id\"] floating disable" >/dev/null
tiled() { [[ $(view | jq -r .type) == con ]]; }
wait_until tiled || fail "sway did not tile the window: $(view)"
# The tile's size reaches the client as a configure, which it answers with its own size.
sleep 1
size_is 371x370 || fail "tiled, the client area is $(view | jq -c .geometry)"
kill -0 "$WAYLAND_PID" 2>/dev/null || fail "the clock ended when tiled"

# --- Closed by the compositor

swaymsg "[app_id=\"$app_id\"] kill" >/dev/null
ended() { ! kill -0 "$WAYLAND_PID" 2>/dev/null; }
wait_until ended || fail "the clock still runs after its window was closed"
status=0
wait "$WAYLAND_PID" || status=$?
((status == 0)) || fail "closed, the clock ended with status $status"
grep -q . "$E2E_TMP/wayland_clock.log" && fail "the clock wrote: $(cat "$E2E_TMP/wayland_clock.log")"
kill "$X11_PID"

# --- One of the two displays gone: the clock opens on the other without a word

run_clock no_compositor WAYLAND_DISPLAY="$E2E_TMP/no-compositor"
own_x11_window() { xdotool search --onlyvisible --pid "$E2E_PID" >/dev/null 2>&1; }
wait_until own_x11_window || fail "with no compositor, no window on X11"
grep -q . "$E2E_TMP/no_compositor.log" && fail "with no compositor, the clock wrote: $(cat "$E2E_TMP/no_compositor.log")"
kill "$E2E_PID"

run_clock no_x_server DISPLAY=:0.no-server
E2E_POLL_ATTEMPTS=300 wait_until view >/dev/null || fail "with no X server, no window on Wayland"
swaymsg "[app_id=\"$app_id\"] kill" >/dev/null
status=0
wait "$E2E_PID" || status=$?
((status == 0)) || fail "with no X server, the clock ended with status $status"
grep -q . "$E2E_TMP/no_x_server.log" && fail "with no X server, the clock wrote: $(cat "$E2E_TMP/no_x_server.log")"
echo "wayland e2e: passed"
