#!/usr/bin/env bash
# The bonus-word panel in a real window under Xvfb, clicked from outside with xdotool. The game's
# script finds bonus words on levels 2 and 3 and opens the panel; its screenshot (the one in
# docs/images/bonus-panel.png) tells this script the panel is open. A click below the panel
# closes it; the script opens it again and says so with a second screenshot, and a press on the
# panel that is released below it leaves it open. The script checks both outcomes.
#   bonus_panel_window_test.sh GAME SCRIPT
set -euo pipefail
# shellcheck source=in_window.sh
. "$(dirname "$0")/in_window.sh"
game=$1
script=$2
rm -f bonus-panel.png bonus-panel-again.png

"$game" --data-dir "$data" --config-server http://127.0.0.1:9 --script "$script" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^duoglyph$' | head -n 1)
# Waits for the script's screenshot that says the panel is open.
opened() {
    for _ in $(seq 1 300); do
        [ -s "$1" ] && { sleep 0.5; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
# In the default 540x960 window the panel spans y 95 to 505; the wheel lies below it.
inside=(270 300)
outside=(270 760)
opened bonus-panel.png || { wait "$pid"; exit 1; }
xdotool mousemove --window "$window" "${outside[@]}" click 1
opened bonus-panel-again.png || { wait "$pid"; exit 1; }
xdotool mousemove --window "$window" "${inside[@]}" mousedown 1
sleep 0.3
xdotool mousemove --window "$window" "${outside[@]}"
sleep 0.3
xdotool mouseup 1
wait "$pid"
