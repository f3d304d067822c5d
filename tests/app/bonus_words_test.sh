#!/usr/bin/env bash
# Bonus words on the newest levels of a fresh English install, in three runs. The first finds
# three on level 2, sees them listed and solves the level; the second finds two more on level 3,
# collects the first stage's 5 coins and quits half a second later; the third signs in on the
# picture game's calendar (25 coins), has a picture video refused, then finds ten more bonus words
# over levels 3 to 5, doubles the second stage's 10 coins with a watched video, which pays the
# bonus panel alone, and quits half a second later too. The star words are kept off so
# that the bonus coins are all the coins there are.
#   bonus_words_test.sh GAME SCRIPT_FOLDER
set -euo pipefail
game=$1
scripts=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"float":{},"int":{"spelevel":1000},"string":{}}' > "$data/prefs.json"
run() { "$game" --headless --fixed-step --data-dir "$data" --config-server http://127.0.0.1:9 --script "$scripts/$1"; }
# The store file is our own compact JSON: an int key reads as "key":value.
expect() {
    local value
    value=$(grep -o "\"$1\":-\?[0-9]*" "$data/prefs.json" | cut -d: -f2 || true)
    [ "$value" = "$2" ] || { echo "stored $1 is \"$value\", expected $2" >&2; exit 1; }
}
run bonus_words.script
expect BounsCollectedNum 3
! grep -q '"Ewkey"' "$data/prefs.json" || { echo "the solved level's found bonus words are still stored" >&2; exit 1; }
run bonus_collect.script
expect "Total Coin" 5
expect BounsRewardStage 1
run bonus_double.script
expect "Total Coin" 50
expect BounsCollectedNum 15
expect BounsRewardStage 2
