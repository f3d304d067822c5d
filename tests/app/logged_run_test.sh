#!/usr/bin/env bash
# Plays one or more scripts headless, one run each, over the same fresh data folder, and checks
# that the log says a line exactly once, and that the home's pieces logged no problem.
#   logged_run_test.sh GAME LINE SCRIPT...
set -euo pipefail
game=$1
line=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for script in "${@:3}"; do
    # Port 9 on the loopback refuses at once: the splash falls back to the built-in configuration.
    "$game" --headless --fixed-step --data-dir "$data/data" --config-server http://127.0.0.1:9 \
        --log "$data/game.log" --script "$script"
done
count=$(grep -cF "$line" "$data/game.log" || true)
[[ $count == 1 ]] || { echo "the log says \"$line\" $count times, not once"; exit 1; }
if grep -E '\[(warning|error)\] (StartGame|PanelMask|UIAnim|Setting|Rate|settings|built-in texts)' "$data/game.log"; then
    echo "the run logged the problems above"
    exit 1
fi
