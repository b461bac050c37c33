#!/usr/bin/env bash
# test.sh [PRESET] [CTEST OPTIONS]: installs what is missing, builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

tools/build.sh "$preset" all
export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp
export TSAN_OPTIONS=suppressions=$PWD/tests/threads.supp
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
