#!/usr/bin/env bash
# Builds the art tool and redraws the game's pictures into resources/ (Sprites, Sprite, Keys, and the
# sibling apps' icon packages in Push that the cross-promotion tests serve).
#   tools/art/generate.sh [build folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build-art}"
"$root/tools/install-packages.sh" libcairo2-dev libharfbuzz-dev libfreetype-dev fonts-noto-core fonts-noto-cjk
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUOGLYPH_TESTS=OFF -DDUOGLYPH_BENCH=OFF >/dev/null
cmake --build "$build" -j8 --target artgen
rm -rf "$root/resources/Keys"
"$build/tools/artgen" "$root/resources" "$here/texts.tsv"
