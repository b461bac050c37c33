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
export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp:print_suppressions=0
# The leak checker misreads the dynamic thread-local blocks of the GL driver's libraries, and in some runs
# dies at exit reading one. Nothing of ours is kept in a thread-local.
export ASAN_OPTIONS=intercept_tls_get_addr=0
export TSAN_OPTIONS=suppressions=$PWD/tests/threads.supp
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
