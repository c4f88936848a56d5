#!/usr/bin/env bash
# Plays the program given as $1 in a real window, on the X display of the environment.
set -euo pipefail
game=$1
work=$(mktemp -d)
pid=
finish() {
    [[ -z $pid ]] || kill -9 "$pid" 2>/dev/null || true
    cat "$work/log"
    rm -rf "$work"
}
trap finish EXIT

# The browser is a script that notes the address.
printf '#!/bin/sh\necho "$1" >"%s/opened"\n' "$work" >"$work/xdg-open"
chmod +x "$work/xdg-open"
export PATH=$work:$PATH XDG_DATA_HOME=$work/share SDL_AUDIODRIVER=dummy VELMIRA_CHECK_JNI=1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() { echo "FAILED: $1"; exit 1; }
eventually() {
    for _ in {1..200}; do
        "${@:2}" && return
        sleep 0.2
    done
    fail "$1"
}
launch() {
    "$game" --size 960x640 "$@" >"$work/log" 2>&1 &
    pid=$!
    eventually "a window opens" find_window
}
find_window() { window=$(xdotool search --onlyvisible --name '^Pet Velmira$' 2>/dev/null); }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
has_exited() { ! kill -0 "$pid" 2>/dev/null; }
expect_clean_exit() { wait "$pid" || fail "it exits with 0"; pid=; }
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/task/$pid/stat"; }
is_idle() { local before; before=$(processor_ticks); sleep 1; (($(processor_ticks) == before)); }

# In a window of 1200x400 the game is 600x400, from x = 300.
opens_privacy_page() { click 825 12; grep -qs 'privacy.html$' "$work/opened"; }
confirms_quit() { click 650 289 2>/dev/null; has_exited; }

VELMIRA_DEBUG=1 launch
eventually "the home screen comes" grep -q 'analytics: screen' "$work/log"
xdotool windowsize "$window" 1200 400
eventually "a click lands on the privacy button of a resized window" opens_privacy_page
xdotool windowunmap "$window"
eventually "a hidden game stands still" is_idle
xdotool windowmap --sync "$window" windowfocus --sync "$window" key Escape
eventually "Escape asks to quit, and a click confirms" confirms_quit
expect_clean_exit
[[ -s $work/share/pet-velmira/settings.json ]] || fail "saves go to the XDG data directory"
cat "$work/log"

VELMIRA_JVM=/nowhere SDL_AUDIODRIVER=none launch --data "$work/data"
eventually "it starts without Java and sound" test -s "$work/data/settings.json"
kill -TERM "$pid"
expect_clean_exit
(($(grep -ci java "$work/log") == 1)) || fail "it says once that there is no Java"

SDL_AUDIODRIVER=alsa AUDIODEV=nowhere launch --data "$work/quiet"
eventually "it starts without a sound card" test -s "$work/quiet/settings.json"
kill -TERM "$pid"
expect_clean_exit
(($(wc -l <"$work/log") == 1)) || fail "all it says is that there is no sound"

if env -u DISPLAY "$game" >"$work/log" 2>&1; then fail "it fails without a display"; fi
(($(wc -l <"$work/log") == 1)) || fail "it says in one line that there is no display"

if SDL_VIDEO_EGL_DRIVER=/nowhere SDL_OPENGL_ES_DRIVER=1 "$game" >"$work/log" 2>&1; then fail "it fails without GL"; fi
(($(wc -l <"$work/log") == 1)) || fail "it says in one line that there is no GL"
