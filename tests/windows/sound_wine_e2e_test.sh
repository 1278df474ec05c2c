#!/usr/bin/env bash
# "?" under Wine plays C:\windows\media\dign.wav through winmm: the sound's samples reach the
# audio device, captured by an ALSA plug-in that writes them to a file, while the box shows.
#   sound_wine_e2e_test.sh PREFIX_TEMPLATE WINE EXE
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/../e2e/clock_window.sh"
source "$here/wine.sh"
template=$1 WINE=$2 executable=$3

wine_prefix "$template"
# Wine's ALSA driver plays to the default device of the user's ALSA configuration.
captured="$E2E_TMP/played.raw"
export HOME="$E2E_TMP/home"
mkdir -p "$HOME"
printf 'pcm.!default { type file; slave.pcm "null"; file "%s"; format "raw" }\n' \
  "$captured" >"$HOME/.asoundrc"
# Half a second of a 880 Hz tone, 16-bit mono at 22050 Hz: 22050 bytes of samples.
media="$WINEPREFIX/drive_c/windows/media"
mkdir -p "$media"
python3 - "$media/dign.wav" <<'WAV'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(22050)
    w.writeframes(b"".join(struct.pack("<h", int(12000 * math.sin(2 * math.pi * 880 * i / 22050)))
                           for i in range(11025)))
WAV

start_display
start_wm openbox
start_process clock env LC_ALL=it_IT.UTF-8 "$WINE" "$executable" </dev/null
CLOCK_PID=$E2E_PID
find_clock_window

xdotool mousemove --window "$CLOCK_WINDOW" 185 185 click 1
all_played() { [[ -f $captured ]] && (($(stat -c %s "$captured") >= 22050)); }
wait_until all_played || fail "the device got $(stat -c %s "$captured" 2>/dev/null || echo no) bytes of 22050"
python3 - "$captured" <<'CHECK' || fail "what the device played is not the file's tone"
import math, struct, sys
data = open(sys.argv[1], "rb").read()
samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
expected = [int(12000 * math.sin(2 * math.pi * 880 * i / 22050)) for i in range(11025)]
start = next(i for i, s in enumerate(samples) if s)
sys.exit(0 if list(samples[start - 1 : start - 1 + 11025]) == expected else 1)
CHECK
kill -0 "$CLOCK_PID" 2>/dev/null || fail "the clock ended with the sound"
echo "the tone played, $(stat -c %s "$captured") bytes"
