#!/usr/bin/env bash
# no-display.sh PROGRAM: without a display, the game says so in one line and exits with 2.
set -uo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1" --profile "$profile" 2>&1)
status=$?
echo "$said"
[[ $status == 2 && $said == "error: There is no display to open a window on."* && $said != *$'\n'* ]]
