#!/usr/bin/env bash
# Runs the quit-panel script headless from a fresh install on a Spanish phone and checks the end:
# the game quit through the panel's yes with exit code 0, and the panels and texts logged no
# problem on the way.
set -euo pipefail
game=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Port 9 on the loopback refuses at once: the splash falls back to the built-in configuration.
LANG=es_ES.UTF-8 "$game" --headless --fixed-step --data-dir "$data/data" --config-server http://127.0.0.1:9 \
    --log "$data/game.log" --script "$script"
grep -q 'quit requested' "$data/game.log" || { echo "the quit panel's yes did not end the game"; exit 1; }
if grep -E '\[(warning|error)\] (StartGame|PanelMask|UIAnim|built-in texts)' "$data/game.log"; then
    echo "the run logged the problems above"
    exit 1
fi
