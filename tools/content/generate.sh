#!/usr/bin/env bash
# Regenerates the game's word content from Debian's word lists, WordNet, the theme table and the
# emoji table, into resources/, then renders the pictures it names into the build tree and
# validates both. The seed is fixed: the same packages give the same content.
#   tools/content/generate.sh           write what changed
#   tools/content/generate.sh --check   write nothing; fail when resources/ differs from what the sources make
#   --build-dir DIR                      build the tools in an existing build tree (CI reuses the test build)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build-content
options=(-DCMAKE_BUILD_TYPE=Release -DDUOGLYPH_TESTS=OFF -DDUOGLYPH_BENCH=OFF)
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build=$2; options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo); shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done

# The Debian packages the language scripts (sources/<key>.sh) read, a line a language.
SOURCES=(
  wamerican wamerican-small hunspell-en-us wordnet-base    # en
  wngerman hunspell-de-de trans-de-en      # de
  wfrench hunspell-fr-classical mythes-fr dict-freedict-fra-eng dict-freedict-eng-fra    # fr
  witalian hunspell-it mythes-it dict-freedict-ita-eng dict-freedict-eng-ita             # it
  wspanish hunspell-es mythes-es dict-freedict-spa-eng dict-freedict-eng-spa             # es
  wdutch hunspell-nl dict-freedict-nld-{eng,fin,ita,swe,spa,por,pol,rus}    # nl
  wdanish dict-freedict-dan-eng mythes-da  # da
  hunspell-da                              # da (the forms of blocklisted words)
  wportuguese hunspell-pt-pt mythes-pt-pt dict-freedict-por-eng dict-freedict-eng-por    # pt
  wpolish hunspell-pl mythes-pl dict-freedict-pol-eng  # pl
  wswedish mythes-sv                       # se
  dict-freedict-{swe-eng,eng-swe,swe-nor,swe-deu,swe-fin}  # se
  hunspell-sv                              # se (the forms of blocklisted words)
  wnorwegian mythes-no                     # no
  dict-freedict-{nno-nob,eng-nor,swe-nor,fin-nor,ita-nor,pol-nor,ell-nor}  # no
  hunspell-no                              # no (the forms of blocklisted words)
  hunspell-cs mythes-cs dict-freedict-eng-ces dict-freedict-ces-eng  # cs
  hunspell-ru mythes-ru dict-freedict-eng-rus  # ru
  hunspell-hu mythes-hu dict-freedict-hun-eng  # hu
  dict-freedict-{fin-eng,fin-deu,fin-fra,fin-swe,fin-nor,eng-fin,deu-fin,fra-fin,swe-fin}  # fi
  voikko-fi libvoikko-dev                  # fi (voikkospell)
  edict mecab-ipadic libkkc-data marisa    # jp
  hunspell-th libthai-data libdatrie1-bin tesseract-ocr-tha tesseract-ocr  # th
  hunspell hunspell-tools                  # the expansion and re-check of hunspell dictionaries
  fonts-noto-color-emoji                   # the pictures of the picture content
)
BUILD=(cmake g++ pkg-config make libzip-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libssl-dev
  libicu-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libwebp-dev libfreetype-dev libharfbuzz-dev)
tools/install-packages.sh "${SOURCES[@]}" "${BUILD[@]}"

source tools/compiler-launcher.sh
cmake -S . -B "$build" "${options[@]}" "${LAUNCHER_FLAGS[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target levelgen levelcheck picturerender

tools/content/extract-words.sh "$build/words" >/dev/null
"$build/tools/levelgen" --sources "$build/words" --resources resources \
  --themes tools/content/chapter-themes.tsv --blocklist tools/content/blocklist \
  --wordnet /usr/share/wordnet --dict /usr/share/dict --emoji tools/content/emoji.tsv ${args[@]+"${args[@]}"}
# The pictures of what is now in resources/ (rendered again only when it changed).
cmake --build "$build" -j "$(nproc)" --target pictures
"$build/tools/levelcheck" resources "$build/rendered" tools/content/emoji.tsv /usr/share/wordnet tools/content/blocklist
