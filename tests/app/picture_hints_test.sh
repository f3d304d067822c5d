#!/usr/bin/env bash
# The four hints on level 3 and the board kept through Home (picture_hints.script), then a restart
# after a quit without Home finds a fresh board (picture_hints_restart.script), on one data folder.
#   picture_hints_test.sh GAME SCRIPT_FOLDER
set -euo pipefail
game=$1
scripts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$game" --headless --fixed-step --data-dir "$work" --config-server http://127.0.0.1:9 --script "$scripts/$1"; }
run picture_hints.script
run picture_hints_restart.script
