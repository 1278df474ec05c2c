# Starts the real clock at a fixed local time, in Italian, on a private display under a
# window manager, and finds its client area on the screen. Source after lib.sh.
#   start_clock EXECUTABLE "YYYY-MM-DD hh:mm:ss" [LOCALE]   sets CLOCK_PID, CLOCK_WINDOW,
#                                                            CLIENT_X, CLIENT_Y
#   find_clock_window                                        sets CLOCK_WINDOW, CLIENT_X,
#                                                            CLIENT_Y of a started clock
#   client_pixel X Y FILE                                    "R G B" at client coordinates
#   client_size                                              the client area, "WxH"
#   second_hand_shown                                        a screenshot in $shot shows a
#                                                            yellow second hand on the dial

FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1

start_clock() {
  local executable=$1 when=$2 locale=${3:-it_IT.UTF-8}
  [[ -r $FAKETIME_LIB ]] || fail "no $FAKETIME_LIB (Debian package faketime)"
  mkdir -p "$E2E_TMP/home"
  # The multithreaded library: the plain one can keep Qt's X reader thread from mapping
  # the window. Timers keep the real monotonic clock. File times stay true: faked ones make
  # fontconfig find the system's font caches out of date and rebuild them, which stalls
  # every other program starting meanwhile.
  start_process clock env HOME="$E2E_TMP/home" LANG="$locale" LC_ALL="$locale" TZ=Europe/Rome \
    QT_QPA_PLATFORM=xcb LD_PRELOAD="$FAKETIME_LIB" FAKETIME="@$when" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 "$executable" </dev/null
  CLOCK_PID=$E2E_PID
  find_clock_window
}

# Waits for the clock's window and finds its client area on the screen.
find_clock_window() {
  CLOCK_WINDOW=$(wait_for_window 'Orologiaio') || exit 1
  local geometry
  geometry=$(xwininfo -id "$CLOCK_WINDOW")
  CLIENT_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
  CLIENT_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
}

client_pixel() {
  pixel $((CLIENT_X + $1)) $((CLIENT_Y + $2)) "$3"
}

client_size() {
  xwininfo -id "$CLOCK_WINDOW" | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w "x" h}'
}

# Yellow on black at one of the sixty seconds, 120 pixels out: once the first tick drew it.
second_hand_shown() {
  screenshot "$shot"
  local s
  for ((s = 0; s < 60; s++)); do
    local angle x y
    angle=$(awk -v s="$s" 'BEGIN { print s * 6 * atan2(0, -1) / 180 }')
    x=$(awk -v a="$angle" 'BEGIN { printf "%d", 185 + 120 * sin(a) + 0.5 }')
    y=$(awk -v a="$angle" 'BEGIN { printf "%d", 185 - 120 * cos(a) + 0.5 }')
    [[ $(client_pixel "$x" "$y" "$shot") == "255 255 0" ]] && return 0
  done
  return 1
}
