#!/usr/bin/env bash
# window.sh PROGRAM: wins the first level with the mouse in a real window, with no error and no line from
# the sound layer, which the game's own line about sound stands for. Needs an X display.
set -euo pipefail
profile=$(mktemp -d)
"$1" --seed 1 --profile "$profile" 2>"$profile/log" &
game=$!
trap 'kill $game 2>/dev/null || true; cat "$profile/log"; rm -rf "$profile"' EXIT

# logged TEXT SECONDS
logged() {
    for _ in $(seq $(($2 * 10))); do
        grep -q "$1" "$profile/log" && return
        sleep 0.1
    done
    return 1
}

logged 'OnLevelStart 1' 120
window=$(xdotool search --sync --onlyvisible --name '^Pinfall$')

# The cannon takes no orders at first, and how long that lasts depends on how busy the machine is.
for attempt in $(seq 30); do
    xdotool mousemove --window "$window" 270 660 mousedown 1 sleep 0.4 \
        mousemove --window "$window" 270 650 sleep 0.4 mouseup 1
    logged OnVictory 4 && break
done
logged OnVictory 1

kill -TERM $game
wait $game
# Only a script's last command may be a negated one: `set -e` lets a failed one pass.
! grep -qE '^(error: |ALSA lib|AL lib)' "$profile/log"
