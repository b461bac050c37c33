#!/usr/bin/env bash
# Checks the formatting, and that includes point the way docs/architecture.md says.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run --Werror

status=0
complain() {
    [[ -z $2 ]] || { printf '%s:\n%s\n' "$1" "$2" >&2; status=1; }
}

# may_include FOLDER ALLOWED: ALLOWED is a pattern for the other folders that FOLDER may include.
may_include() {
    complain "src/$1 includes what it may not" "$(grep -rn --exclude-dir=bridges '^#include "' "src/$1" |
        grep -vP "#include \"(?!publisher/bridges/)($1|$2)/" || true)"
}
may_include engine engine
may_include services engine
may_include framework engine
may_include gdpanel engine
may_include units 'engine|framework'
may_include publisher 'engine|services'
may_include levelplay 'engine|framework|units|publisher/core'

libraries='#include <(bt|Bullet|LinearMath|recastnavigation|SDL|GLES|AL/|fontconfig|sqlite3|curl)'
complain "only the engine talks to the platform's libraries" \
    "$(grep -rnE --exclude-dir=engine "$libraries" src || true)"
exit $status
