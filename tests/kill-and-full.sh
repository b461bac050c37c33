#!/usr/bin/env bash
# kill-and-full.sh PROGRAM SEED ROUNDS: kills the game with SIGKILL at random moments of play, then plays the
# kept profile from a folder that is full and from one that is read-only. No level that was reached may be
# lost, and the game must go on. The last two need a small file system of their own, and so root.
set -euo pipefail
program=$1
RANDOM=$2
rounds=$3
work=$(mktemp -d)
cleanup() {
    for folder in "$work"/full "$work"/readonly; do mountpoint -q "$folder" && umount "$folder"; done
    rm -rf "$work"
}
trap cleanup EXIT

# Level by level: three shots, then on to the next level, through a rewarded skip after a defeat.
shots=$(printf 'wait 1\ndown 0.5 0.55\nmove 0.5 0.585 0.3\nup\nwait 4\n%.0s' 1 2 3)
{
    printf 'ads reward\nuntil OnLevelStart 10\n'
    for ((i = 0; i < 12; ++i)); do
        printf '%s\nuntil OnVictory|OnDefeat 30\n' "$shots"
        printf 'tap SkipButton|NextButton|NoThanksButton\nwait 2\ntap NextButton|NoThanksButton|RestartButton\n'
        printf 'until OnLevelStart 10\n'
    done
} > "$work/play.txt"
printf 'until OnLevelStart 10\n%s\nuntil OnVictory|OnDefeat 30\n' "$shots" > "$work/shot.txt"

fail() {
    echo "$1"
    tail -5 "$work/log"
    exit 1
}
highest() { grep -o '^info: OnLevelStart [0-9]*' "$work/log" | awk '{ if ($3 > n) n = $3 } END { print n + 0 }'; }
first() { grep -o -m1 '^info: OnLevelStart [0-9]*' "$work/log" | awk '{ print $3 }'; }

profile=$work/profile
reached=1
for ((round = 1; round <= rounds; ++round)); do
    "$program" --headless --seed "$round" --profile "$profile" --script "$work/play.txt" > "$work/log" 2>&1 &
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
    kill -9 $! 2> /dev/null || true
    wait $! 2> /dev/null || true
    grep -q '^error: ' "$work/log" && fail "round $round: an error before the kill"
    ((reached = $(highest) > reached ? $(highest) : reached))

    "$program" --headless --seed 1 --profile "$profile" --script "$work/shot.txt" > "$work/log" 2>&1 ||
        fail "round $round: the game did not go on after the kill"
    grep -q '^error: ' "$work/log" && fail "round $round: an error after the kill"
    (($(first) >= reached)) || fail "round $round: level $reached was reached, but the game began at $(first)"
done
echo "$rounds kills; level $reached reached"

# A mounted folder is needed for these: root ignores permissions and a real disk is rarely full.
if ! mkdir "$work/full" "$work/readonly" || ! mount -t tmpfs -o size=512k tmpfs "$work/full" 2> /dev/null; then
    echo "skipped the full and read-only folders: a file system cannot be mounted here"
    exit 0
fi
mount -t tmpfs -o size=512k tmpfs "$work/readonly"
cp -a "$profile/." "$work/full/"
cp -a "$profile/." "$work/readonly/"
dd if=/dev/zero of="$work/full/filler" bs=4k 2> /dev/null || true
mount -o remount,ro "$work/readonly"
for folder in full readonly; do
    "$program" --headless --seed 1 --profile "$work/$folder" --script "$work/shot.txt" > "$work/log" 2>&1 ||
        fail "the game did not go on in a $folder profile folder"
    (($(first) >= reached)) || fail "in a $folder profile folder the game began at $(first), not at $reached"
    echo "$folder profile folder: began at level $(first)"
    grep '^error: ' "$work/log" || true
done
