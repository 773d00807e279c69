#!/usr/bin/env bash
# Starts the real game where it can't draw, and expects one plain line saying why, and a failure.
set -uo pipefail
game=$1
reason=$2
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export XDG_DATA_HOME=$profile/data XDG_CACHE_HOME=$profile/cache

timeout 60 "$game" > "$profile/out" 2> "$profile/log"
status=$?
cat "$profile/log"
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
    echo "the game did not fail (status $status)"
    exit 1
fi
if [ "$(wc -l < "$profile/log")" -ne 1 ] || ! grep -q "$reason" "$profile/log"; then
    echo "expected one line about: $reason"
    exit 1
fi
