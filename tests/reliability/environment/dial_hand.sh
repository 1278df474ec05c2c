# Reads the real clock's second hand off the screen. Source after lib.sh, once CLIENT_X and
# CLIENT_Y hold the client area's place.
#   read_dial         "SECOND SHARE NEXT_SHARE BORDER_LEFT BEFORE AFTER" (see dial_reading.py):
#                     the screen read once, between the wall clock's epoch seconds BEFORE
#                     and AFTER
#   hand_state LINE   status 0: one clear hand at the last tick's second, at most two seconds
#                     before the read (one tick late at most); 1: no clear hand (a read
#                     between a tick's strokes, or before the window is drawn); 2: a clear
#                     hand at another second. No other second shows a hand as clearly: the
#                     marks, the border and the date panel's bevels, where they cross a
#                     second's line, give it less than a third of its points.
#   first_ticks_drawn status 0 once the clock's first ticks show: a clear hand at the wall
#                     clock's second, and the border. Until then the dial shows 0:00:00 with
#                     no border, which passes for the time for two seconds after a full minute.

_dial_hand_dir=$(dirname "${BASH_SOURCE[0]}")

read_dial() {
  local before after
  before=$(date +%s.%N)
  import -silent -window root -crop "371x370+$CLIENT_X+$CLIENT_Y" +repage -depth 8 \
    "ppm:$E2E_TMP/client.ppm"
  after=$(date +%s.%N)
  echo "$(python3 "$_dial_hand_dir/dial_reading.py" "$E2E_TMP/client.ppm") $before $after"
}

hand_state() {
  local second share other before after
  read -r second share other _ before after <<<"$1"
  awk -v s="$second" -v share="$share" -v other="$other" -v b="$before" -v a="$after" 'BEGIN {
    if (share < 0.4 || other >= 0.4) exit 1
    for (t = int(b) - 2; t <= int(a); t++) if (t % 60 == s) exit 0
    exit 2
  }'
}

first_ticks_drawn() {
  local reading border
  reading=$(read_dial)
  read -r _ _ _ border _ <<<"$reading"
  hand_state "$reading" && ((border >= 0))
}
