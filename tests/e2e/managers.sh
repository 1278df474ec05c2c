# shellcheck shell=bash
# The window managers the end-to-end tests run under, by a short name, and how a user of
# each tries to resize a window. Source after lib.sh.
#   start_manager NAME            start_wm with the manager's command (none: no manager)
#   user_drag_resize NAME WINDOW  a user's drag of the window's lower right corner, larger
#   user_keyboard_resize NAME WINDOW
#                                 the manager's keyboard resize, larger; fails where it has
#                                 none that works on a bare server

start_manager() {
  case $1 in
    none) ;;
    kwin) start_wm kwin_x11 ;;
    fluxbox)
      # Its style's background goes to a setter that, finding none installed, says so in a
      # message window over the screen's middle: no background.
      mkdir -p "$E2E_TMP/home/.fluxbox"
      echo 'background: none' >"$E2E_TMP/home/.fluxbox/overlay"
      echo "session.styleOverlay: $E2E_TMP/home/.fluxbox/overlay" >"$E2E_TMP/home/.fluxbox/init"
      start_wm fluxbox
      ;;
    mutter) start_wm mutter --x11 --replace ;;
    *) start_wm "$1" ;;
  esac
}

# Each key and each step of a drag goes to the manager on its own, a moment apart, as a
# hand would send them: a manager that is still setting up the resize takes the next key
# for something else.
_key() {
  xdotool key "$1"
  sleep 0.3
}
_drag() {
  local x=$1 y=$2 button=$3 modifier=${4:-} i
  xdotool mousemove "$x" "$y"
  sleep 0.3
  [[ -z $modifier ]] || xdotool keydown "$modifier"
  xdotool mousedown "$button"
  sleep 0.3
  for i in 1 2 3 4 5; do
    xdotool mousemove $((x + 10 * i)) $((y + 10 * i))
    sleep 0.1
  done
  xdotool mouseup "$button"
  [[ -z $modifier ]] || xdotool keyup "$modifier"
}

# Sets FX, FY (the frame's lower right corner, past its last pixel) and CX, CY (the client
# area's middle) of a window.
_corners() {
  local info x y w h right bottom
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  read -r _ right _ bottom < <(xprop -id "$1" -notype _NET_FRAME_EXTENTS |
    sed 's/^[^=]*= //; s/,//g')
  FX=$((x + w + ${right:-0}))
  FY=$((y + h + ${bottom:-0}))
  CX=$((x + w / 2))
  CY=$((y + h / 2))
}

# A drag of the frame's lower right corner, where the manager takes one.
user_drag_resize() {
  local manager=$1 window=$2
  _corners "$window"
  case $manager in
    # Alt and the right button on the window; the corner nearest the press follows the
    # pointer.
    openbox | fluxbox) _drag $((CX + 90)) $((CY + 90)) 3 alt ;;
    # A border they draw.
    icewm | xfwm4) _drag $((FX - 2)) $((FY - 2)) 1 ;;
    # A band just outside the frame they draw.
    *) _drag $((FX + 1)) $((FY + 1)) 1 ;;
  esac
}

# The manager's keyboard resize: Alt+F8, the arrow keys, Return. Fails where there is none
# that works on a bare server: KWin's shortcuts go through a daemon on the session bus, and
# openbox and fluxbox bind none by default.
user_keyboard_resize() {
  local manager=$1 window=$2
  case $manager in
    kwin | openbox | fluxbox) return 1 ;;
  esac
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  _key alt+F8
  _key Right
  _key Right
  _key Right
  _key Down
  _key Down
  _key Return
}
