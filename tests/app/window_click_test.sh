#!/usr/bin/env bash
# Starts the game in a real window under Xvfb, clicks the tap button with xdotool and lets the
# game's own script check that the click arrived.
set -euo pipefail
# shellcheck source=in_window.sh
. "$(dirname "$0")/in_window.sh"
game=$1
script=$2

"$game" --data-dir "$data" --scene Gallery --script "$script" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^duoglyph$' | head -n 1)
sleep 1
# The tap button's centre in the default 540x960 window.
xdotool mousemove --window "$window" 145 135 click 1
wait "$pid"
