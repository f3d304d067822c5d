#!/usr/bin/env bash
# Starts the game offline over a data folder where one file the start-up reads cannot be read,
# and checks that a board can be played and that the file was named in the log exactly once.
#   unreadable_start_test.sh GAME SCRIPT FILE KIND
# FILE is the data folder's file (nimbo2_config or prefs.json); KIND is what stands there:
# folder, fifo, or read-error (reading this process's memory from address 0 fails, even for root).
set -euo pipefail
game=$1
script=$2
file=$3
kind=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
case $kind in
    folder) mkdir "$work/data/$file" ;;
    fifo) mkfifo "$work/data/$file" ;;
    read-error) ln -s /proc/self/mem "$work/data/$file" ;;
    *) echo "unknown kind $kind"; exit 2 ;;
esac
# A start that hangs on the file is stopped; the game ignores the first signal while it blocks.
timeout -k 5 45 "$game" --headless --fixed-step --data-dir "$work/data" --config-server http://127.0.0.1:9 \
    --log "$work/game.log" --script "$script"
lines=$(grep -cF "data/$file " "$work/game.log" || true)
if [[ $lines != 1 ]]; then
    echo "the log names data/$file $lines times, not once:"
    grep -F "data/$file" "$work/game.log" || true
    exit 1
fi
if grep -F "stopped by an exception" "$work/game.log"; then
    echo "a routine died on the way"
    exit 1
fi
