#!/usr/bin/env bash
# Turns the system's word lists into the lists the level generator reads, one script a language
# (sources/<key>.sh; sources/common.sh says what each writes). The helpers they share are in
# sources/common.sh (word lists, ranks), hunspell.sh and dictionaries.sh (thesauri, FreeDict, WordNet).
#   tools/content/extract-words.sh OUT [KEY...]   (every language without keys)
set -euo pipefail
out=${1:?usage: extract-words.sh OUT [KEY...]}
shift
here=$(dirname "$0")
mkdir -p "$out"
export LC_ALL=C.UTF-8

dict=/usr/share/dict
hun=/usr/share/hunspell
# shellcheck source=sources/common.sh
. "$here/sources/common.sh"
# shellcheck source=sources/hunspell.sh
. "$here/sources/hunspell.sh"
# shellcheck source=sources/dictionaries.sh
. "$here/sources/dictionaries.sh"

keys=("$@")
[ ${#keys[@]} -gt 0 ] || keys=(en de fr it es nl da pt pl se hu cs no fi jp ru th)
for key in "${keys[@]}"; do
  # Each language in a shell of its own: what one script defines never reaches the next.
  # shellcheck disable=SC1090
  ( . "$here/sources/$key.sh" )
done

wc -l "$out"/*.answers "$out"/*.bonus | sed -e 's/^/  /'
