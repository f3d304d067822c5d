#!/usr/bin/env bash
# Regenerates the game's word content from Debian's word lists, WordNet and the theme table,
# into resources/, then validates it. The seed is fixed: the same packages give the same content.
#   tools/content/generate.sh           write what changed
#   tools/content/generate.sh --check   write nothing; fail when resources/ differs from what the sources make
set -euo pipefail
cd "$(dirname "$0")/../.."

SOURCES=(
  wamerican hunspell-en-us wngerman wfrench witalian wspanish wdutch wdanish wportuguese wpolish
  wswedish wnorwegian hunspell-cs hunspell-ru hunspell-hu hunspell-th hunspell-tools hunspell
  dict-freedict-fin-eng edict wordnet-base
)
BUILD=(cmake g++ pkg-config make libzip-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libssl-dev
  libicu-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libwebp-dev)
tools/install-packages.sh "${SOURCES[@]}" "${BUILD[@]}"

build=build-content
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DDUOGLYPH_TESTS=OFF -DDUOGLYPH_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target levelgen levelcheck

tools/content/extract-words.sh "$build/words" >/dev/null
"$build/tools/levelgen" --sources "$build/words" --resources resources \
  --themes tools/content/chapter-themes.tsv --blocklist tools/content/blocklist.txt \
  --wordnet /usr/share/wordnet "$@"
"$build/tools/levelcheck" resources
