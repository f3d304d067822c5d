#!/usr/bin/env bash
# Runs the quit-popup script headless from a fresh install and checks the log: the popup was
# opened by name, and neither the popups nor the texts logged a problem on the way.
set -euo pipefail
game=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Port 9 on the loopback refuses at once: the splash falls back to the built-in configuration.
"$game" --headless --fixed-step --data-dir "$data/data" --config-server http://127.0.0.1:9 \
    --log "$data/game.log" --script "$script"
grep -q 'tanchuang: open "quit"' "$data/game.log" || { echo "the quit popup was never opened"; exit 1; }
if grep -E '\[(warning|error)\] (tanchuang|texts|localised)' "$data/game.log"; then
    echo "the run logged the problems above"
    exit 1
fi
