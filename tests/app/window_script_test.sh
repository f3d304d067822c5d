#!/usr/bin/env bash
# Plays a script in a real window under Xvfb from a fresh data folder.
#   window_script_test.sh GAME SCRIPT [SCENE [FLAG...]]   (without a scene the game starts at its
#   splash; the flags after the scene go to the game)
set -euo pipefail
# shellcheck source=in_window.sh
. "$(dirname "$0")/in_window.sh"
scene=()
if [ -n "${3:-}" ]; then scene=(--scene "$3"); fi
exec "$1" --data-dir "$data" --config-server http://127.0.0.1:9 "${scene[@]}" --script "$2" "${@:4}"
