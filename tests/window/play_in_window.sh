#!/usr/bin/env bash
# Starts the real game on the current display and closes it as a player would.
set -euo pipefail
game=$1
profile=$(mktemp -d)
trap 'kill -9 "$pid" 2> /dev/null || true; rm -rf "$profile"' EXIT
export XDG_DATA_HOME=$profile/data XDG_CACHE_HOME=$profile/cache

"$game" 2> "$profile/log" &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name 'Kerfu Brasken' > /dev/null
sleep 5
kill -TERM "$pid"
wait "$pid"
# Only the game's own lines: without a sound card the system's sound library prints errors of its own.
! grep '\] error: ' "$profile/log" || exit 1
test -s "$XDG_DATA_HOME/kerfu-brasken/savegame.dat"
