#!/usr/bin/env bash
# Plays the real game on the current display as a new player would, with the real mouse and keys:
# past the age question and the title into a run, where it steers, tucks, and steers again after
# the window has been made smaller; then it closes the window. The window must carry the game's
# icon, the game's own log must show each step, no error and a clean exit, and the save must carry
# the age into the next start.
#
#   play_in_window.sh GAME PLAYTEST
set -euo pipefail
game=$1
playtest=$2
here=$(dirname "$(readlink -f "$0")")
profile=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2> /dev/null || true; rm -rf "$profile"' EXIT
export XDG_DATA_HOME=$profile/xdg-data XDG_CACHE_HOME=$profile/xdg-cache KERFU_VERBOSE=1
log=$profile/log

fail() {
    echo "play_in_window: $*" >&2
    tail -n 30 "$log" >&2
    exit 1
}

# Waits for the game to log a line that ends so.
await() {
    timeout "${2:-60}" bash -c 'until grep -q -- "$0\$" "$1"; do sleep 0.2; done' "$1" "$log" ||
        fail "the game never logged \"$1\""
}

# Clicks in the window, in pixels from its top left; the pointer rests first, as a hand's would.
click_at() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.3
    xdotool click 1
}

hold_key() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

"$game" 2> "$log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Kerfu Brasken' | head -n 1)
[ -n "$window" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH"x"$HEIGHT" = 1280x720 ] || fail "the window is ${WIDTH}x$HEIGHT"
# The game gives the window its icon once the window is up.
timeout 10 bash -c 'until xprop -id "$0" _NET_WM_ICON | grep -q "Icon (64 x 64)"; do sleep 0.2; done' \
    "$window" || fail "the window has no icon"

# The age question: the slider's middle is 30 years, then Done.
sleep 3
click_at 640 360
sleep 0.5
click_at 640 560
await "player age - 30"
await "screen: SplashScreen"
sleep 1
click_at 870 560
await "screen: GameScreen"

hold_key Left 0.8
await "steering: left true, right false" 5
sleep 0.3
hold_key Down 1.2
await "tucked" 5

# Narrower than before, the right half starts left of the old middle.
xdotool windowsize "$window" 800 600
sleep 1
xdotool mousemove --window "$window" 600 300 mousedown 1
sleep 0.6
xdotool mouseup 1
await "steering: left false, right true" 5

python3 "$here/close_window.py" "$window"
status=0
timeout 30 tail --pid "$pid" -f /dev/null || fail "the game did not end when its window closed"
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"
# Only the game's own lines: without a sound card the system's sound library prints errors of its own.
! grep -E '^\[[0-9:.]+\] error: ' "$log" || fail "the game logged an error"

# The scripted player reads the same save: the age must be known, so the question is not asked again.
mkdir -p "$profile/again"
cp -r "$XDG_DATA_HOME/kerfu-brasken" "$profile/again/data"
printf 'wait 3\nexpect screen == SplashScreen\n' | "$playtest" --profile "$profile/again" - > /dev/null ||
    fail "the save did not keep the age"
echo "play_in_window: passed"
