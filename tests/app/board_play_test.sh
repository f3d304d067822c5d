#!/usr/bin/env bash
# Plays the letter-wheel board from a fresh install in one language: levels 1 to 3 solved, one
# word of level 4 found, the game quit; a second run finds that word restored.
#   board_play_test.sh GAME SCRIPT_FOLDER LANGUAGE_TAPS
set -euo pipefail
game=$1
scripts=$2
taps=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
language=$(mktemp)
trap 'rm -rf "$data" "$language"' EXIT
# The launch screen's language button moves one language on per tap.
{
    echo "wait-scene Start 20"
    for ((i = 0; i < taps; i++)); do echo "tap Canvas/Language"; done
    cat "$scripts/board_play.script"
} > "$language"
run() { "$game" --headless --fixed-step --data-dir "$data" --config-server http://127.0.0.1:9 --script "$1"; }
run "$language"
run "$scripts/board_restore.script"
