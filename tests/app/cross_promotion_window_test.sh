#!/usr/bin/env bash
# The cross-promotion strip over the picture game's level-complete panel in a real window under
# Xvfb, the game server a loopback file server; the screenshot is docs/images/cross-promotion.png.
#   cross_promotion_window_test.sh GAME FILE_SERVER SCRIPT_FOLDER RESOURCES
set -euo pipefail
# shellcheck source=in_window.sh
. "$(dirname "$0")/in_window.sh"
game=$1
files=$2
scripts=$3
work=$(mktemp -d)
# shellcheck source=cross_promotion_site.sh
. "$scripts/cross_promotion_site.sh"
trap 'stop_server; rm -rf "$work" "$data"' EXIT
make_site "$4"
serve "$work/site"
"$game" --data-dir "$data" --config-server "http://127.0.0.1:$port" --script "$scripts/cross_promotion_window.script"
