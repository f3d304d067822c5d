#!/usr/bin/env bash
# Ninety seconds of play from a fresh install in one system language, then the game quits; the
# store it leaves holds the English play time ("activetime") and, in German, the board's level
# clock ("NewSkipTimeLevelRecordConnect"), which counted the same seconds.
#   active_time_test.sh GAME SCRIPT_FOLDER english|german
set -euo pipefail
game=$1
scripts=$2
language=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
case "$language" in
    english) locale=en_US.UTF-8 ;;
    german) locale=de_DE.UTF-8 ;;
    *) echo "no such language: $language"; exit 2 ;;
esac
# Port 9 on the loopback refuses at once: the splash falls back to the built-in configuration.
LANG=$locale "$game" --headless --fixed-step --data-dir "$data" --config-server http://127.0.0.1:9 \
    --script "$scripts/active_time_$language.script"
# The store file is our own compact JSON: an int key reads as "key":value.
stored() {
    local value
    value=$(grep -o "\"$1\":-\?[0-9]*" "$data/prefs.json" | cut -d: -f2 || true)
    [ -n "$value" ] || { echo "the store holds no $1" >&2; exit 1; }
    echo "$value"
}
active=$(stored activetime)
echo "activetime $active"
if [ "$language" = english ]; then
    [ "$active" -ge 89 ] && [ "$active" -le 91 ] || { echo "ninety English seconds stored as $active"; exit 1; }
    exit 0
fi
clock=$(stored NewSkipTimeLevelRecordConnect)
echo "level clock $clock"
[ "$active" -eq 0 ] || { echo "German seconds counted as English play time: $active"; exit 1; }
[ "$clock" -ge 90 ] || { echo "ninety seconds on the level stored as $clock"; exit 1; }
