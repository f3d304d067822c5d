#!/usr/bin/env bash
# The weekend quest and the quest panel from a Friday evening into the Saturday of the same
# install (quest_weekend.script), then a second start of the app that Saturday: the claimed level
# quest no longer lights the quest button (quest_weekend_restart.script).
#   quest_weekend_test.sh GAME SCRIPT_FOLDER
set -euo pipefail
game=$1
scripts=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Every guide of the first levels was passed and the star words are off: the levels play straight through.
printf '{"int": {"spelevel": 100000, "huaciyd": 1, "hintyd": 1, "4_3frogyd": 1, "buykeyyd4_6": -1, "mulhintLV": -1}, "float": {}, "string": {}}\n' > "$data/prefs.json"
run() { "$game" --headless --fixed-step --data-dir "$data" --config-server http://127.0.0.1:9 --clock "$1" --script "$scripts/$2"; }
run "2026-12-25 20:00:00" quest_weekend.script
run "2026-12-26 11:00:00" quest_weekend_restart.script
