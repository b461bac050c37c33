#!/usr/bin/env bash
# play.sh PROGRAM SCRIPT [OPTIONS]: plays a script headless on a fresh profile. Any error line fails it.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

"$1" --headless --seed 1 --profile "$profile" --script "${@:2}" 2>&1 | tee "$profile/log"
! grep -q '^error: ' "$profile/log"
