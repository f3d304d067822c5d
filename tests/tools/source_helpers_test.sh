#!/usr/bin/env bash
# The helpers the language scripts share (tools/content/sources: common.sh, hunspell.sh,
# dictionaries.sh) on small sources made here: hunspell dictionaries (one with word classes, one
# with the Portuguese tags), thesauri, FreeDict dictionaries and WordNet sense counts. Each case
# names what a helper prints for its input. Skipped (77) where hunspell or unmunch is missing.
#   source_helpers_test.sh SOURCES_FOLDER
set -euo pipefail
sources=$1
if ! command -v hunspell > /dev/null || ! command -v unmunch > /dev/null; then
  echo "hunspell or unmunch missing: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# The folders the helpers read, as extract-words.sh sets them, and those a test may point elsewhere.
# shellcheck disable=SC2034
out=$work/out hun=$work here=$work mythes=$work dictd=$work cntlist=$work/cntlist.rev
mkdir -p "$out" "$here/blocklist"
# shellcheck source=../../tools/content/sources/common.sh
. "$sources/common.sh"
# shellcheck source=../../tools/content/sources/hunspell.sh
. "$sources/hunspell.sh"
# shellcheck source=../../tools/content/sources/dictionaries.sh
. "$sources/dictionaries.sh"

# --- Hunspell dictionaries.
# "suk" is a word of its own (a bough) and also a form of the vulgar "suka"; "skrót" carries no
# affix flags; "Te" is a name whose plural "Tes" hunspell stems to it, "te" the common word;
# "Novákův" is a form the expansion prints with the flags it passes on ("Novákův/Y").
cat > "$work/xx.aff" <<'EOF'
SET UTF-8
SFX A Y 3
SFX A a y a
SFX A a ami a
SFX A a 0 a
SFX S Y 1
SFX S 0 s .
SFX V Y 1
SFX V 0 ův/Y .
SFX Y Y 1
SFX Y ův ova ův
EOF
printf '%s\n' 8 kurwa/A suka/A suk skrót Żaba/A Te/S te Novák/V > "$work/xx.dic"
printf '%s\n' '# vulgar' suka 'kurw*' żaba > "$here/blocklist/xx.txt"
printf '%s\n' kurwami kurwy suk suka suky skrót Żaby > "$work/words"

# Word classes: "tape" is a noun and a form of the verb "taper".
printf '%s\n' 'SET UTF-8' 'SFX S Y 1' 'SFX S 0 s .' 'SFX V Y 2' 'SFX V er e er' 'SFX V er es er' > "$work/xx_XX.aff"
printf '%s\n' 8 'chat/S po:nom' 'crap/S po:nom' 'tap/S po:nom' 'taper/V po:v' 'tape/S po:nom' 'zut po:interj' \
  'oui po:interj po:adv' 'Paris po:npr' > "$work/xx_XX.dic"
printf '%s\n' '# a comment' crap Taper 'ta*' > "$here/blocklist/yy.txt"

# Portuguese tags: "atar" is a common verb, "asar" is not.
printf '%s\n' 'SET UTF-8' 'SFX X Y 3' 'SFX X ar o ar +P=1,N=s,T=p' 'SFX X ar es ar +P=2,N=s,T=pc' \
  'SFX X ar ai ar +P=2,N=p,T=i' 'SFX p Y 1' 'SFX p 0 s . +N=p' > "$work/pt_XX.aff"
printf '%s\n' 4 $'atar/X\t[CAT=v,T=inf,TR=t]' $'asar/X\t[CAT=v,T=inf,TR=t]' $'ufa\t[CAT=in]' $'casa/p\t[CAT=nc,G=f,N=s]' \
  > "$work/pt_XX.dic"
printf '%s\n' atar > "$work/common-verbs"

# --- Thesauri.
# Latin-1: an interjection (and a phrase with a note inside), a word of two senses with a note and a capitalised phrase among its synonyms.
printf '%s\n' ISO8859-1 'ouf|1' '(interj.)|zut|ma (foi) oui' 'mot|2' '(Nom)|terme|vocable (vieux)' '(Nom)|parole|Mot Juste|héros' |
  iconv -f UTF-8 -t ISO8859-1 > "$work/th_xx_XX_v2.dat"
# UTF-8 after a byte order mark: labelled uses, a meaning that only repeats its head word, a head
# word its own entry labels vulgar, an abbreviation in capitals and a phrase.
cat > "$work/th_labelled.dat" <<'EOF'
﻿UTF-8
kot|2
-|kocur|mruczek (pot.)|USA
-|kot
pyta|1
-|penis|pyta (wulg.)|ptak (wulg.)
dom|1
-|chata|dom rodzinny
EOF

# --- FreeDict dictionaries, with an index giving each entry's offset and length in base 64.
base64_number() {
  local n=$1 digits=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/ text=""
  while :; do text=${digits:n % 64:1}$text; n=$((n / 64)); [ "$n" -gt 0 ] || break; done
  echo "$text"
}
# The index keys an entry by its head word as dictd folds it: lower case, letters and digits only.
freedict_pair() { # name entry... (each headed by its key; "00database..." ones describe the dictionary)
  local name=$1 at=0 entry bytes key
  shift
  : > "$work/freedict-$name.dict"
  for entry in "$@"; do
    printf '%s' "$entry" >> "$work/freedict-$name.dict"
    bytes=$(printf '%s' "$entry" | wc -c)
    key=$(printf '%s\n' "${entry%%[ $'\n']*}" | sed -e 's/[^[:alnum:]]//g' -e 's/.*/\L&/')
    printf '%s\t%s\t%s\n' "$key" "$(base64_number "$at")" "$(base64_number "$bytes")" >> "$work/freedict-$name.index"
    at=$((at + bytes))
  done
  gzip -c "$work/freedict-$name.dict" > "$work/freedict-$name.dict.dz"
}
freedict_pair eng-xxx $'00databaseinfo\nabout the dictionary, with a chat\nsmall\n' $'cat /kaet/\nchat, matou\n' \
  $'dog /dog/ <n>\n1. chien\n2. chat; vieux chien\n' $'00databaseurl\nunknown\n'
freedict_pair xxx-eng $'00databaseinfo\nabout\n' $'chat /sha/\ncat\n' $'Paris\nParis\n' $'abat-jour /abaʒuʀ/ <n>\nlampshade\n'
# Made from Wiktionary: each sense's translations, then a gloss in the head word's language.
freedict_pair eng-yyy $'Oslo /ˈɒzləʊ/ <pn>\nOslo\ncapital\n' \
  $'bank /bæŋk/ <n>\n1. bank, benk; banko 2.\nstorage\n 3.\ninstitution\n2. sparebank\n'
# Made from Ergane: a description with a line shaped like a head line, heads with and without a
# sound, one with marks in its sound.
freedict_pair xx-eng $'00databaseinfo\nby Ergane <ergane@example.org>\nwords, care\n' $'lis /lis/ <n>\nfox\n' \
  $'kot\ncat\n' $'pies /pʲ<sup>j</sup>es/ <n>\ndog\n' $'tul /tul/ <n>\nthulium\n' $'tau /taw/ <n>\ntau\n' \
  $'dom /dom/ <n>\n1. house 2. home, HQ\n' $'ach /ax/ <interjection>\noh\n'
printf 'fox%%1:05:00:: 1 3\nhouse%%1:06:00:: 1 50\nhome%%1:15:00:: 1 20\nhome%%1:15:01:: 2 40\noh%%4:02:00:: 1 2\n' > "$cntlist"

failures=0 passed=0
check() { # name expected actual
  if [ "$2" == "$3" ]; then passed=$((passed + 1)); return; fi
  failures=$((failures + 1))
  echo "FAIL $1"
  echo "  expected:"; printf '%s\n' "$2" | sed 's/^/    /'
  echo "  actual:"; printf '%s\n' "$3" | sed 's/^/    /'
}
words() { printf '%s\n' "$@"; }
tab=$'\t'

# --- Word lists and ranks.
check "the lines of a list that another lists, in any case" "Kot" "$(printf 'Kot\npies\n' | listed_in /dev/stdin <(words kot))"
words Est est kat Hund > "$out/xx.answers"
words Est kat > "$out/xx.confirm"
keep_confirmed xx
check "the answers keep only the confirmed words, in their own case" "$(words Est kat)" "$(cat "$out/xx.answers")"
# weight, cap | rank of a word read three times and of one read once
while IFS='|' read -r weight cap expected; do
  check "a rank counts each time a word is read (weight ${weight:-1}, cap ${cap:-none})" "$expected" \
    "$(words dom kot dom dom | counted ${weight:+"$weight"} ${cap:+"$cap"} | tr '\n' ' ')"
done <<EOF
||dom${tab}3 kot${tab}1 
10||dom${tab}30 kot${tab}10 
1|2|dom${tab}2 kot${tab}1 
EOF

# --- Hunspell.
check "every stem, those with affix flags and those without" \
  "Novák Te kurwa skrót suk suka te Żaba | Novák Te kurwa suka Żaba | skrót suk te " \
  "$(hunspell_stems xx | tr '\n' ' ')| $(hunspell_entries xx | flagged_stems | tr '\n' ' ')| $(hunspell_entries xx | flagless_stems | tr '\n' ' ')"
check "every form the dictionary derives that hunspell accepts, those printed with flags too" \
  "$(words Novák Novákův Te Tes kurw kurwa kurwami kurwy skrót suk suka sukami suky te)" \
  "$(hunspell_forms xx | grep -v Ż)"
check "inflections of confirmed words are confirmed; a name's are not" "$(words kurwy te)" \
  "$(words kurwy Tes te suk hund | confirmed_forms xx <(words kurwa te))"
# rule | what it blocks of kurwami, kurwy, suk, suka, suky, skrót and Żaby (every letter compared
# in lower case)
while IFS='|' read -r rule expected; do
  check "blocked by the $rule rule" "$expected" "$(blocked_forms "$rule" xx xx < "$work/words" | tr '\n' ' ')"
done <<'EOF'
any|suk suka suky żaby 
all|suka suky Żaby 
all+stems|kurwami kurwy suka suky Żaby 
EOF
check "a blocked word's expansion keeps the forms only it makes, not those another lemma shares" \
  "$(words crap craps taper)" "$(blocklisted_expansion xx_XX yy | blocked_forms all xx_XX yy)"
check "words hunspell knows only as an excluded class are left out" \
  "$(words chat chats oui)" "$(words chat chats zut oui Paris | outside_classes xx_XX po: 'npr|interj')"
check "an inflection counts for the listed lemma whose analysis matches, not for another" \
  "taps" "$(words taps tapes crap | inflections_of xx_XX <(words tap) 'po:nom')"
check "Portuguese: indicative forms of a common verb, infinitives and nouns are in use" \
  "$(words asar atar ato casa casas)" \
  "$(words atar ato ates atai asar aso ufa casa casas | natura_forms_in_use pt_XX "$work/common-verbs")"

# --- Thesauri.
check "every term of a thesaurus, once an entry, its notes and phrases (one with a note inside) cut" "ouf zut mot terme vocable parole héros " \
  "$(mythes_terms "$work/th_xx_XX_v2.dat" | tr '\n' ' ')"
check "the senses naming a word, without interjections, notes or phrases" \
  "héros${tab}1 mot${tab}2 parole${tab}1 terme${tab}1 vocable${tab}1 " "$(mythes_senses "$work/th_xx_XX_v2.dat" | counted | tr '\n' ' ')"
check "the thesaurus's plain words, once an entry or meaning" "chata dom kocur kot penis " \
  "$(mythes_words "$work/th_labelled.dat" '\((pot|wulg)\.\)' | sort | tr '\n' ' ')"

# --- FreeDict.
check "an entry a line, without the entries describing the dictionary" "$(words $'cat /kaet/\tchat, matou' \
  $'dog /dog/ <n>\t1. chien\t2. chat; vieux chien')" "$(freedict_entries eng-xxx)"
check "the English entries' translations, counted, without their head words" \
  "chat${tab}2 chien${tab}1 matou${tab}1 " "$(freedict_translations eng-xxx | plain_words | counted | tr '\n' ' ')"
check "a Wiktionary-made dictionary translates in its first and numbered lines, not for a name" "bank benk banko sparebank " \
  "$(freedict_translations eng-yyy senses | tr '\n' ' ')"
check "the head words with their part of speech" "$(words $'Oslo\tpn' $'bank\tn')" "$(freedict_headwords eng-yyy)"
check "the head words of a dictionary into English, lower-case only, as its entries spell them" "chat" \
  "$(freedict_keys xxx-eng)"
check "the lemmas of the FreeDict pair of a language" "$(words chat chien matou)" "$(freedict_lemmas xxx)"
check "each entry's translations, not the description's; one as its head word, in capitals or of several words confirms nothing" \
  "$(words "lis${tab}fox" "kot${tab}cat" "pies${tab}dog" "tul${tab}thulium" "dom${tab}house" "dom${tab}home" "ach${tab}oh")" \
  "$(freedict_pairs xx-eng)"
check "FreeDict's head words, whatever their sound, but the parts of speech left out" "dom kot lis pies tau tul " \
  "$(freedict_words xx-eng '^interjection$' | tr '\n' ' ')"

# --- WordNet.
check "a word is as common as its commonest English translation, by all its senses; uncounted ones are left out" \
  "$(words "ach${tab}2" "dom${tab}60" "lis${tab}3")" "$(freedict_pairs xx-eng | english_rank)"

# --- A language script over the helpers: Norwegian, whose Nynorsk-Bokmål dictionary (pairs of
# the two standards, "hus" the same in both) ends with a description after its last entry.
freedict_pair nno-nob $'00databaseinfo\nNynorsk-Bokmål\n' $'kvit\nhvit\n' $'hus\nhus\n' $'00databaseurl\nunknown\n'
for name in eng-nor swe-nor fin-nor ita-nor pol-nor ell-nor; do freedict_pair "$name" $'00databaseinfo\nabout\n'; done
words hvit hus | iconv -f UTF-8 -t ISO-8859-1 > "$work/bokmaal"
echo ISO8859-1 > "$work/th_nb_NO_v2.dat"
echo 'SET UTF-8' > "$work/nb_NO.aff"
echo 0 > "$work/nb_NO.dic"
: > "$here/blocklist/no.txt"
( dict=$work; . "$sources/no.sh" )
check "Norwegian: the Bokmål words the other standard changes confirm, not the closing description" "hvit" \
  "$(cat "$out/no.confirm")"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
