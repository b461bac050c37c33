#!/usr/bin/env bash
# no-display.sh PROGRAM: without a display, or with one that is not there, the game says so in one line
# and exits with 2.
set -uo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
failed=0
for display in "" ":97"; do
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ${display:+DISPLAY=$display} \
        "$1" --profile "$profile" 2>&1)
    status=$?
    echo "DISPLAY=$display: $said"
    [[ $status == 2 && $said == "error: There is no display to open a window on."* && $said != *$'\n'* ]] ||
        failed=1
done
exit $failed
