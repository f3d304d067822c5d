#!/usr/bin/env bash
# Plays the letter-wheel board from a fresh install whose phone speaks one language: levels 1 to 3
# solved, one word of level 4 found, the game quit; a second run finds that word restored. The
# language comes as a new player's does, from the system language at the first start.
#   board_play_test.sh GAME SCRIPT_FOLDER LOCALE
set -euo pipefail
game=$1
scripts=$2
locale=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() { LANG=$locale "$game" --headless --fixed-step --data-dir "$data" --config-server http://127.0.0.1:9 --script "$1"; }
run "$scripts/board_play.script"
run "$scripts/board_restore.script"
