#!/usr/bin/env bash
# Crossword mode from the letter-wheel home: a fresh German install plays ten levels, enters the
# crossword board, solves three levels and finds a word of the fourth; restarted, the same route
# finds that word restored. An English install past ten levels has no crossword button.
#   crossword_test.sh GAME SCRIPT_FOLDER
set -euo pipefail
game=$1
scripts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Port 9 on the loopback refuses at once: the splash falls back to the built-in configuration.
run() { LANG=$1 "$game" --headless --fixed-step --data-dir "$work/$2" --config-server http://127.0.0.1:9 --script "$scripts/$3"; }
run de_DE.UTF-8 german crossword_german.script
run de_DE.UTF-8 german crossword_german_restart.script
mkdir -p "$work/english"
printf '{"int": {"finishnum": 10, "nowl": 10, "huaciyd": 1}, "float": {}, "string": {}}\n' > "$work/english/prefs.json"
run en_US.UTF-8 english crossword_english.script
if grep -q '"Cross_HasOpen"' "$work/english/prefs.json"; then
    echo "English stored \"Cross_HasOpen\""
    exit 1
fi
