#!/usr/bin/env bash
# Levels 1 to 5 of a fresh English install through the level-complete popup
# (level_complete.script), with the star words kept off. Afterwards the hint discount taken on
# level 1 is gone (level 2's last word used it up), and the wallet holds the 25 doubled coins of
# level 2 and the first chapter's gift (the built-in configuration's 100 to 149), kept by a quit a
# second after the chapter's popup opened, long before its coins fly.
#   level_complete_test.sh GAME SCRIPT_FOLDER
set -euo pipefail
game=$1
scripts=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"float":{},"int":{"spelevel":1000},"string":{}}' > "$data/prefs.json"
"$game" --headless --fixed-step --data-dir "$data" --config-server http://127.0.0.1:9 --script "$scripts/level_complete.script"
# The store file is our own compact JSON: an int key reads as "key":value.
stored() { grep -o "\"$1\":-\?[0-9]*" "$data/prefs.json" | cut -d: -f2 || true; }
[ -z "$(stored has30hintoffnextlevel)" ] || { echo "the hint discount outlived level 2" >&2; exit 1; }
[ "$(stored finishnum)" = 5 ] || { echo "stored finishnum is \"$(stored finishnum)\", expected 5" >&2; exit 1; }
coins=$(stored "Total Coin")
if [ -z "$coins" ] || [ "$coins" -lt 125 ] || [ "$coins" -gt 174 ]; then
    echo "the wallet holds \"$coins\", expected 25 and a gift of 100 to 149" >&2
    exit 1
fi
