#!/usr/bin/env bash
# Plays a script headless at a fixed step from a data folder whose store holds only the given
# int keys, as an install that has come that far; the star words are kept off, so the coins a
# script expects are the ones it plays for.
#   seeded_script_test.sh GAME SCRIPT [INT_KEYS]   (INT_KEYS: JSON members, '"finishnum": 7, "Total Coin": 100')
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf '{"int": {"spelevel": 100000%s}, "float": {}, "string": {}}\n' "${3:+, $3}" > "$data/prefs.json"
"$1" --headless --fixed-step --data-dir "$data" --config-server http://127.0.0.1:9 --script "$2"
