# shellcheck shell=bash
# The window managers the end-to-end tests run under, by a short name, and how a user of
# each tries to resize a window. Source after lib.sh.
#   start_manager NAME            start_wm with the manager's command (none: no manager)
#   user_resize NAME WINDOW       what a user of that manager does to make the window larger:
#                                 its keyboard resize where it has one that works on a bare
#                                 server, else a drag with the mouse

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

user_resize() {
  local manager=$1 window=$2 info x y w h
  info=$(xwininfo -id "$window")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  case $manager in
    # Alt and the right button on the window; the corner nearest the press follows the
    # pointer.
    openbox | fluxbox) _drag $((x + w * 3 / 4)) $((y + h * 3 / 4)) 3 alt ;;
    # KWin's keyboard resize goes through a shortcut daemon on the session bus; its frame
    # takes a drag just outside the client's lower right corner.
    kwin) _drag $((x + w + 1)) $((y + h + 1)) 1 ;;
    # Alt+F8, then the arrow keys, then Return.
    *)
      xdotool windowactivate --sync "$window" 2>/dev/null || true
      _key alt+F8
      _key Right
      _key Right
      _key Right
      _key Down
      _key Down
      _key Return
      ;;
  esac
}
