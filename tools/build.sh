#!/usr/bin/env bash
# build.sh PRESET TARGET: installs what is missing and builds the target in build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh
[[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
cmake --build "build/$1" --target "$2"
