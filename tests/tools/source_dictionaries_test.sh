#!/usr/bin/env bash
# The readers of tools/content/sources/dictionaries.sh over small dictionaries made here: a
# hunspell dictionary with word classes, one with the Portuguese tags, a thesaurus in Latin-1 and
# a FreeDict pair. Skipped (77) where hunspell or unmunch is missing.
#   source_dictionaries_test.sh SOURCES-DIR
set -euo pipefail
sources=$1
if ! command -v hunspell > /dev/null || ! command -v unmunch > /dev/null; then
  echo "hunspell or unmunch missing: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
# What extract-words.sh sets for the helpers: the output folder, the tools folder, the hunspell one.
# shellcheck disable=SC2034
out=$work/out here=$sources/.. hun=$work
mkdir -p "$out"
# shellcheck source=../../tools/content/sources/common.sh
. "$sources/common.sh"
# shellcheck source=../../tools/content/sources/dictionaries.sh
. "$sources/dictionaries.sh"
# shellcheck disable=SC2034  # the folders the helpers read the thesaurus and FreeDict from
mythes=$work freedict=$work

# A dictionary with word classes: "tape" is a noun and a form of the verb "taper".
printf '%s\n' 'SET UTF-8' 'SFX S Y 1' 'SFX S 0 s .' 'SFX V Y 2' 'SFX V er e er' 'SFX V er es er' > "$work/xx_XX.aff"
printf '%s\n' 8 'chat/S po:nom' 'crap/S po:nom' 'tap/S po:nom' 'taper/V po:v' 'tape/S po:nom' 'zut po:interj' \
  'oui po:interj po:adv' 'Paris po:npr' > "$work/xx_XX.dic"
# Portuguese tags: "atar" is a common verb, "asar" is not.
printf '%s\n' 'SET UTF-8' 'SFX X Y 3' 'SFX X ar o ar +P=1,N=s,T=p' 'SFX X ar es ar +P=2,N=s,T=pc' \
  'SFX X ar ai ar +P=2,N=p,T=i' 'SFX p Y 1' 'SFX p 0 s . +N=p' > "$work/pt_XX.aff"
printf '%s\n' 4 $'atar/X\t[CAT=v,T=inf,TR=t]' $'asar/X\t[CAT=v,T=inf,TR=t]' $'ufa\t[CAT=in]' $'casa/p\t[CAT=nc,G=f,N=s]' \
  > "$work/pt_XX.dic"
printf '%s\n' atar > "$work/common-verbs"
# A thesaurus in Latin-1: an interjection, a word of two senses with a note and a capitalised
# phrase among its synonyms.
printf '%s\n' ISO8859-1 'ouf|1' '(interj.)|zut' 'mot|2' '(Nom)|terme|vocable (vieux)' '(Nom)|parole|Mot Juste|héros' |
  iconv -f UTF-8 -t ISO8859-1 > "$work/th_xx_XX_v2.dat"

# A FreeDict pair: its index gives each entry's offset and length in base 64.
base64_number() {
  local n=$1 digits=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/ text=""
  while :; do text=${digits:n % 64:1}$text; n=$((n / 64)); [ "$n" -gt 0 ] || break; done
  echo "$text"
}
freedict_pair() { # pair entry...
  local pair=$1 at=0 entry
  shift
  : > "$work/freedict-$pair.dict"
  for entry in "$@"; do
    printf '%s' "$entry" >> "$work/freedict-$pair.dict"
    printf '%s\t%s\t%s\n' "${entry%%[ $'\n']*}" "$(base64_number "$at")" "$(base64_number "${#entry}")" >> "$work/freedict-$pair.index"
    at=$((at + ${#entry}))
  done
  gzip -c "$work/freedict-$pair.dict" > "$work/freedict-$pair.dict.dz"
}
freedict_pair eng-xxx $'00databaseinfo\nabout the dictionary, with a chat\nsmall\n' $'cat /kaet/\nchat, matou\n' \
  $'dog /dog/ <n>\n1. chien\n2. chat; vieux chien\n'
freedict_pair xxx-eng $'00databaseinfo\nabout\n' $'chat /sha/\ncat\n' $'Paris\nParis\n'

failures=0 passed=0
check() { # name expected actual
  if [ "$2" == "$3" ]; then passed=$((passed + 1)); return; fi
  failures=$((failures + 1))
  printf 'FAIL %s\n  expected: %s\n  actual:   %s\n' "$1" "$(echo "$2" | tr '\n' ' ')" "$(echo "$3" | tr '\n' ' ')"
}
words() { printf '%s\n' "$@"; }

printf '%s\n' '# a comment' crap Taper 'ta*' > "$work/blocked.txt"
check "a blocked word takes the forms only it makes, not those another lemma shares" \
  "$(words crap craps taper)" "$(hunspell_forms_of xx_XX "$work/blocked.txt")"
check "words hunspell knows only as an excluded class are left out" \
  "$(words chat chats oui)" "$(words chat chats zut oui Paris | outside_classes xx_XX po: 'npr|interj')"
words tap > "$work/lemmas"
check "an inflection counts for the listed lemma whose analysis matches, not for another" \
  "$(words taps)" "$(words taps tapes crap | inflections_of xx_XX "$work/lemmas" 'po:nom')"
check "Portuguese: indicative forms of a common verb, infinitives and nouns are in use" \
  "$(words asar atar ato casa casas)" \
  "$(words atar ato ates atai asar aso ufa casa casas | natura_forms_in_use pt_XX "$work/common-verbs")"
check "the thesaurus counts the senses naming a word, without interjections, notes or phrases" \
  "$(printf 'héros\t1\nmot\t2\nparole\t1\nterme\t1\nvocable\t1')" "$(thesaurus_senses xx_XX)"
check "the English entries' translations, counted, without their head words" \
  "$(printf 'chat\t2\nchien\t1\nmatou\t1')" "$(freedict_translations eng-xxx)"
check "the head words of a dictionary into English, lower-case only" "chat" "$(freedict_heads xxx-eng)"
check "the lemmas of the FreeDict pair of a language" "$(words chat chien matou)" "$(freedict_lemmas xxx)"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
