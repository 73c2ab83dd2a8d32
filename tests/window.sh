#!/bin/bash
# Runs the real program in a real window, under Xvfb: keys, mouse, the ways to quit, and the ways a start can fail.
# Usage: tests/window.sh BINARY
set -euo pipefail

if [ -z "${PANTRY_IN_XVFB:-}" ]; then
    PANTRY_IN_XVFB=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24 -noreset" "$0" "$@"
fi

binary=$(realpath "${1:?usage: tests/window.sh BINARY}")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$work"' EXIT
cd "$work"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export ALSOFT_DRIVERS=none ALSOFT_LOGLEVEL=0 # No sound device.

fail() {
    echo "window: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: tries for half a minute, since a busy machine draws slowly.
eventually() {
    local deadline=$((SECONDS + 30))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
}

# refuses STATUS WORDS COMMAND...: it ends with that status and one line that holds the words.
refuses() {
    local status=0
    timeout 30 "${@:3}" >said 2>&1 || status=$?
    [ "$status" = "$1" ] && [ "$(wc -l <said)" = 1 ] && grep -q -- "$2" said ||
        fail "expected status $1 and one line about '$2', got $status and: $(cat said)"
}

photograph() { xwd -silent -id "$window" | convert xwd:- -resize 160x90 "$1"; }
isDrawn() { photograph now.png && (($(identify -format %k now.png) > 500)); }
findWindow() { window=$(xdotool search --onlyvisible --name 'Pedal & Pantry'); }
hasEnded() { ! kill -0 "$game" 2>/dev/null; }

# A fifth of the picture differs from before.png: far more than idling and passers-by account for.
viewHasMoved() {
    photograph now.png
    (($(compare -metric AE -fuzz 10% before.png now.png null: 2>&1 || true) > 160 * 90 / 5))
}

isAtRest() {
    photograph before.png
    sleep 3
    ! viewHasMoved
}

launch() {
    "$binary" --save-dir save --size 640x360 --seed 1 2>errors &
    game=$!
    eventually "no window opened" findWindow
    xdotool windowfocus --sync "$window" mousemove --window "$window" 400 150
    eventually "nothing was drawn" isDrawn
}

endsCleanly() {
    local status=0
    eventually "still running after $1" hasEnded
    wait "$game" || status=$?
    game=
    [ "$status" = 0 ] && [ ! -s errors ] || fail "status $status after $1: $(cat errors)"
    # The shop sets this key when it opens, and a clean exit leaves no journal behind.
    grep -q 1st save/save.db && [ ! -e save/save.db-wal ] || fail "no save after $1"
}

# No consent form, ads or lessons: the game opens on the street with the controls free.
skipTheIntroductions() {
    rm -rf save && mkdir save
    echo '{"online": {"offline": true, "askConsent": false}}' >save/config.json
    python3 - <<'PYTHON'
import sqlite3
with sqlite3.connect("save/save.db") as save:
    save.execute("CREATE TABLE saved (section TEXT, key TEXT, value TEXT, PRIMARY KEY (section, key))")
    save.execute("INSERT INTO saved VALUES ('preferences', 'Tutorial', '1'), ('tutorial_data', 'TutorialStep', '10')")
PYTHON
}

dragsTheView() {
    photograph before.png
    xdotool mousemove --window "$window" 360 150 mousedown "$1"
    for x in 380 400 420 440 460 480; do
        xdotool mousemove --window "$window" "$x" 150 sleep 0.05
    done
    xdotool mouseup "$1"
    eventually "a drag with button $1 did not turn the view" viewHasMoved
    sleep 1
}

echo '{"links": 1}' >bad.json
mkdir bare && cp "$binary" bare/pantry
refuses 2 --sise "$binary" --sise
refuses 2 bad.json "$binary" --save-dir save --config bad.json
refuses 1 "no display" env -u DISPLAY "$binary" --save-dir save
# Nor does a start that nobody could see leave a save, a log or anything else behind, sound included.
mkdir home
refuses 1 "no display" env -u DISPLAY -u ALSOFT_DRIVERS -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME \
    HOME="$work/home" "$binary"
[ -z "$(ls -A home)" ] && [ ! -e save ] || fail "a start with no display left files: $(find home save 2>/dev/null)"
refuses 1 "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$binary" --save-dir save
refuses 1 font bare/pantry --save-dir save

skipTheIntroductions
launch
refuses 1 already "$binary" --save-dir save
[ ! -e save/pantry.log.old ] || fail "the second copy took the log away from the first"
eventually "the view never comes to rest" isAtRest
xdotool keydown w
eventually "W did not move the character" viewHasMoved
xdotool keyup w sleep 1
dragsTheView 1
dragsTheView 3

xdotool windowunmap --sync "$window" sleep 0.5 windowmap --sync "$window" windowsize --sync "$window" 800 450
eventually "nothing was drawn after coming back" isDrawn
python3 "$here/close-window.py" "$window"
endsCleanly "closing the window"

for signal in INT TERM; do
    launch
    kill -"$signal" "$game"
    endsCleanly "SIG$signal"
done
echo "window: ok"
