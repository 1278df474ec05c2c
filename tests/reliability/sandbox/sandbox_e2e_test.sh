#!/usr/bin/env bash
# The real clock under `strace -f` for a while, with "?" pressed and its box closed, then the
# clock closed: it writes no file, offers no socket, starts no program and connects only to the
# X server, the session and system buses and the sound server.
#
#   sandbox_e2e_test.sh EXECUTABLE session|bare
#
# session: a desktop session as a login gives it, for a user who has never run the clock:
#          empty XDG folders of its own, a private runtime directory (0700) holding the session
#          bus, a sound device (ALSA's null device as the user's default) and the sound file in
#          place.
# bare:    a new account without a session: an empty HOME, no XDG variables, no runtime
#          directory, no session bus and no sound file, so the alert sound stands in.
#
# VELMORA_STRACE_SECONDS sets how long the clock runs (15 by default; 60 for the long run).
set -euo pipefail
here=$(dirname "$0")
source "$here/../../e2e/lib.sh"
executable=$(realpath "$1")
mode=$2
seconds=${VELMORA_STRACE_SECONDS:-15}

command -v strace >/dev/null || fail "no strace (Debian package strace)"
[[ $mode == session || $mode == bare ]] || fail "unknown mode '$mode'"

start_display
start_wm openbox

user="$E2E_TMP/user"
home="$user/home"
mkdir -p "$home" "$user/cwd" "$user/tmp"
run_env=(PATH="$PATH" DISPLAY="$DISPLAY" HOME="$home" TMPDIR="$user/tmp" LANG=it_IT.UTF-8
  LC_ALL=it_IT.UTF-8 TZ=Europe/Rome QT_QPA_PLATFORM=xcb)
# Every connection the clock may make, whether or not this machine offers it.
display_number=${DISPLAY#:}
display_number=${display_number%%.*}
audit_args=(--connect "@/tmp/.X11-unix/X$display_number" --connect "/tmp/.X11-unix/X$display_number"
  --connect /run/dbus/system_bus_socket --connect /var/run/dbus/system_bus_socket
  # glibc asks the name service cache daemon for the user's entry, where one runs.
  --connect /run/nscd/socket --connect /var/run/nscd/socket)
# Files the bare account may gain, as patterns of paths under $user: the remainders named below.
allowed_new_files=()
# The system's font cache, writable only by root: fontconfig brings it up to date when another
# program has left it stale, as a run under faketime does (its faked file times make every
# cache look old). A user's own font cache under XDG_CACHE_HOME stays forbidden.
audit_args+=(--write "/var/cache/fontconfig/*")
sound_server_sockets() { audit_args+=(--connect "$1/pulse/native" --connect "$1/pipewire-0"); }

write_wave() {
  python3 - "$1" <<'EOF'
import sys, wave
with wave.open(sys.argv[1], "wb") as sound:
    sound.setnchannels(1)
    sound.setsampwidth(2)
    sound.setframerate(8000)
    sound.writeframes(b"\0\0" * 800)
EOF
}

bus_ready() { [[ -S $1 ]]; }

if [[ $mode == session ]]; then
  runtime="$user/runtime"
  mkdir -p "$user/config" "$user/cache" "$user/data" "$user/state" "$runtime"
  chmod 700 "$runtime"
  start_process bus env -i PATH="$PATH" HOME="$home" dbus-daemon --session --nofork \
    --nopidfile --address="unix:path=$runtime/bus"
  wait_until bus_ready "$runtime/bus" || fail "the session bus did not start"
  run_env+=(XDG_CONFIG_HOME="$user/config" XDG_CACHE_HOME="$user/cache"
    XDG_DATA_HOME="$user/data" XDG_STATE_HOME="$user/state" XDG_RUNTIME_DIR="$runtime"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
  audit_args+=(--connect "$runtime/bus" --present "$runtime")
  sound_server_sockets "$runtime"
  mkdir -p "$home/.wine/dosdevices" "$home/.wine/drive_c/windows/media"
  ln -s ../drive_c "$home/.wine/dosdevices/c:"
  write_wave "$home/.wine/drive_c/windows/media/dign.wav"
  echo 'pcm.!default { type null }' >"$home/.asoundrc"
else
  logind="/run/user/$(id -u)"
  # Where the start-up looks for the session's runtime directory and bus.
  audit_args+=(--connect "$logind/bus" --present "$logind")
  sound_server_sockets "$logind"
  # Without a runtime directory Qt makes one under TMPDIR as it looks for a sandbox's marker.
  audit_args+=(--write "$user/tmp/runtime-$(id -un)")
  allowed_new_files+=(-e "^\./tmp/runtime-$(id -un)\$")
  # libcanberra keeps the place of a theme's sound in a cache when it looks the alert up.
  audit_args+=(--write "$home/.cache" --write "$home/.cache/event-sound-cache.tdb.*")
  allowed_new_files+=(-e '^\./home/\.cache$' -e '^\./home/\.cache/event-sound-cache\.tdb\.')
fi

before="$E2E_TMP/files-before"
(cd "$user" && find . | sort) >"$before"

trace="$E2E_TMP/trace"
mkdir -p "$trace"
calls=open,openat,openat2,creat,mkdir,mkdirat,rmdir,unlink,unlinkat,rename,renameat,renameat2
calls+=,link,linkat,symlink,symlinkat,truncate,ftruncate,chmod,fchmod,fchmodat,chown,fchown
calls+=,lchown,fchownat,utime,utimes,utimensat,futimesat,mknod,mknodat,setxattr,lsetxattr
calls+=,fsetxattr,removexattr,lremovexattr,fremovexattr,bind,listen,accept,accept4,connect
calls+=,sendto,sendmsg,sendmmsg,execve,execveat
started=$SECONDS
start_process clock env -i -C "$user/cwd" "${run_env[@]}" strace -f -ff -qq -y -s 4096 \
  --seccomp-bpf -e trace="$calls" -o "$trace/call" "$executable" </dev/null
tracer=$E2E_PID

clock_window=$(wait_for_window 'Orologiaio') || exit 1
geometry=$(xwininfo -id "$clock_window")
client_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
client_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")

xdotool mousemove $((client_x + 185)) $((client_y + 185)) click 1
box=$(wait_for_window '^Velmora - Orologiaio$') || exit 1
xdotool windowactivate --sync "$box" key Return
box_gone() { ! _e2e_managed_window '^Velmora - Orologiaio$' >/dev/null; }
wait_until box_gone || fail "Return did not close the box"

remaining=$((seconds - (SECONDS - started)))
((remaining <= 0)) || sleep "$remaining"
_e2e_managed_window 'Orologiaio' >/dev/null || fail "the clock ended by itself"

xdotool mousemove $((client_x + 60)) $((client_y + 300)) click 1
# strace ends when the last process it follows has: the clock and anything it started.
tracer_done() { ! kill -0 "$tracer" 2>/dev/null; }
problems=()
if ! E2E_POLL_ATTEMPTS=200 wait_until tracer_done; then
  for file in "$trace"/call.*; do
    pid=${file##*.}
    [[ -r /proc/$pid/cmdline ]] || continue
    problems+=("still running after the clock was closed: $(tr '\0' ' ' <"/proc/$pid/cmdline")")
    kill "$pid" 2>/dev/null || true
  done
  ((${#problems[@]})) || problems+=("strace did not end after the clock was closed")
fi
status=0
wait "$tracer" || status=$?
[[ $status == 0 ]] || problems+=("the clock ended with status $status")

findings="$E2E_TMP/findings"
python3 "$here/syscall_audit.py" "$trace/call" "$executable" "${audit_args[@]}" >"$findings" ||
  problems+=("the clock wrote, listened, connected or started a program where it may not:")
if ((${#problems[@]})); then
  cut -c1-400 "$findings" >&2
  fail "$(printf '%s\n' "${problems[@]}")"
fi

# What the trace cannot see: a file made for the clock by a process it does not start.
after="$E2E_TMP/files-after"
(cd "$user" && find . | sort) >"$after"
new=$(comm -13 "$before" "$after")
if ((${#allowed_new_files[@]})); then
  new=$(grep -v "${allowed_new_files[@]}" <<<"$new" || true)
fi
[[ -z $new ]] || fail "new files in the user's folders: $new"
echo "sandbox e2e ($mode, ${seconds}s): passed"
