#!/usr/bin/env bash
# Hints paid from a seeded wallet on an install that has seen the swipe guide: 100 coins pay one hint on level 1 and both
# the letter and the balance survive a restart; 14 coins open the shop and store nothing.
#   hint_coins_test.sh GAME SCRIPT_FOLDER
set -euo pipefail
game=$1
scripts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The swipe guide has been seen: the first level's hint is not under it.
seed() { mkdir -p "$work/$1" && printf '{"int": {"Total Coin": %d, "huaciyd": 1}, "float": {}, "string": {}}\n' "$2" > "$work/$1/prefs.json"; }
run() { "$game" --headless --fixed-step --data-dir "$work/$1" --config-server http://127.0.0.1:9 --script "$scripts/$2"; }
seed paid 100
run paid hint_coins.script
run paid hint_coins_restart.script
seed short 14
run short hint_short.script
if grep -q '"hintyd"' "$work/short/prefs.json"; then
    echo "the refused hint stored \"hintyd\""
    exit 1
fi
