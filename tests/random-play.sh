#!/usr/bin/env bash
# random-play.sh PROGRAM SEED STEPS: plays a script of random fingers, taps, absences, network changes and
# ad outcomes from one seed, on a fresh profile. It fails on a failed step, on any error line, and when the
# player cannot go on to another level at the end. The script is kept where it failed.
set -euo pipefail
program=$1
RANDOM=$2
steps=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each helper leaves its result in a variable: a command substitution would run in a subshell, which draws
# from a freshly seeded RANDOM, and the script would no longer follow from the seed.
fraction() { printf -v "$1" '%d.%02d' $((RANDOM % 100 == 0)) $((RANDOM % 100)); }
seconds() { printf -v "$1" '%d.%d' $((RANDOM % $2)) $((RANDOM % 10)); }
pick() {
    local -n chosen=$1
    shift
    local words=("$@")
    chosen=${words[RANDOM % ${#words[@]}]}
}

{
    # Any stored level, a sensible one most often.
    pick level $((RANDOM % 12)) $((RANDOM % 12)) $((RANDOM % 12)) -1 12 2147483647
    pick round 0 1 $((RANDOM)) -2147483648
    printf 'pref CurrentLevelIndex %s\npref Round %s\n' "$level" "$round"
    for ((i = 0; i < steps; ++i)); do
        case $((RANDOM % 20)) in
            0 | 1 | 2) fraction x && fraction y && echo "down $x $y" ;;
            3 | 4 | 5) fraction x && fraction y && seconds s 1 && echo "move $x $y $s" ;;
            6 | 7 | 8) echo "up" ;;
            9 | 10 | 11 | 12) fraction x && fraction y && printf 'down %s %s\nup\n' "$x" "$y" ;;
            13 | 14 | 15) seconds s 4 && echo "wait $s" ;;
            16) pick s 0.1 2 $((RANDOM % 90)) && echo "background $s" ;;
            17) pick s on off && echo "network $s" ;;
            *) pick s reward close fail nofill && echo "ads $s" ;;
        esac
    done
    # Whatever screen is up, it leads on: close what covers it, then go to a level.
    forward="RestartButton|RetryButton|NextButton|NoThanksButton"
    closing="CloseSettings|Close|CloseAd|NoRewardNotice"
    printf 'up\nnetwork on\nads reward\nwait 25\ndigest\n'
    printf 'tap %s|%s\nwait 2\ntap %s|%s\nwait 3\n' "$closing" "$forward" "$forward" "$closing"
} > "$work/script.txt"

status=0
"$program" --headless --seed "$2" --profile "$work/profile" --script "$work/script.txt" > "$work/log" 2>&1 ||
    status=$?
if ((status == 0)) && ! grep -q '^error: ' "$work/log" &&
    awk '/^info: digest /{ digest = NR } /^info: OnLevelStart /{ start = NR } END { exit !(start > digest) }' "$work/log"; then
    exit 0
fi
kept=$(mktemp --suffix=.txt)
cp "$work/script.txt" "$kept"
grep -E '^(error|warning): |: (no such|nothing of)' "$work/log" | head -20 || true
echo "seed $2 failed with exit code $status; its script is $kept"
exit 1
