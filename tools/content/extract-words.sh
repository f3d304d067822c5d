#!/usr/bin/env bash
# Turns the system's word lists into two UTF-8 lists per language for the level generator:
#   OUT/<lang>.answers  words fit to be level answers (common forms, base forms where known)
#   OUT/<lang>.bonus    every word the language accepts (answers included); the rest become bonus words
# and OUT/en.rank, "word<TAB>count" from WordNet's tagged sense counts, which orders English by
# how common a word is. Words keep the case of their source: the generator reads proper nouns
# and abbreviations off it. Lengths, letters and case mapping are left to the generator.
#   tools/content/extract-words.sh OUT
set -euo pipefail
out=${1:?usage: extract-words.sh OUT}
mkdir -p "$out"
export LC_ALL=C.UTF-8

dict=/usr/share/dict
hun=/usr/share/hunspell

# Words of up to 7 code points are all the generator ever keeps; cutting here keeps the
# hunspell re-check fast.
short_words() { grep -E '^[^[:space:]]{1,7}$' || true; }

# Both files from one list.
same_list() { # lang file [encoding]
  local lang=$1 file=$2 encoding=${3:-UTF-8}
  iconv -f "$encoding" -t UTF-8 "$file" | short_words | sort -u > "$out/$lang.answers"
  cp "$out/$lang.answers" "$out/$lang.bonus"
}

# Stems of a hunspell dictionary: the word before its affix flags and morphology.
hunspell_stems() { # dic
  tail -n +2 "$1" | sed -e 's/[\/\t].*$//' | short_words | sort -u
}

# Every form a hunspell dictionary derives, kept only where hunspell itself accepts it
# (the expansion over-generates).
hunspell_forms() { # name
  unmunch "$hun/$1.dic" "$hun/$1.aff" 2>/dev/null | short_words | sort -u |
    hunspell -d "$hun/$1" -G | sort -u
}

# English: the american list for answers; hunspell's forms widen the bonus words.
sed -e "/'/d" "$dict/american-english" | short_words | sort -u > "$out/en.answers"
sort -u "$out/en.answers" <(hunspell_forms en_US | sed -e "/'/d") > "$out/en.bonus"
awk '{ split($1, key, "%"); count[key[1]] += $3 } END { for (w in count) print w "\t" count[w] }' \
  /usr/share/wordnet/cntlist.rev | sed -e '/_/d' | sort > "$out/en.rank"

same_list de "$dict/ngerman"
same_list fr "$dict/french"
same_list it "$dict/italian"
same_list es "$dict/spanish"
same_list nl "$dict/dutch"
same_list da "$dict/danish"
same_list pt "$dict/portuguese"
same_list pl "$dict/polish"
same_list se "$dict/swedish" ISO-8859-1
same_list no "$dict/bokmaal" ISO-8859-1

# Czech and Russian: base forms answer, inflected forms are bonus words.
for pair in cs:cs_CZ ru:ru_RU; do
  lang=${pair%%:*} name=${pair#*:}
  hunspell_stems "$hun/$name.dic" > "$out/$lang.answers"
  sort -u "$out/$lang.answers" <(hunspell_forms "$name") > "$out/$lang.bonus"
done

# Hungarian: the stems only (the expansion cannot unfold this dictionary).
hunspell_stems "$hun/hu_HU.dic" > "$out/hu.answers"
cp "$out/hu.answers" "$out/hu.bonus"

# Finnish: the head words of the Finnish-English dictionary.
grep -v '^00database' /usr/share/dictd/freedict-fin-eng.index | cut -f1 | short_words | sort -u > "$out/fi.answers"
cp "$out/fi.answers" "$out/fi.bonus"

# Japanese: kana readings of the entries marked common (P), leaving out those marked rude or
# vulgar. A reading of its own marked (P) is preferred over the entry's other readings.
iconv -f EUC-JP -t UTF-8 /usr/share/edict/edict | grep '/(P)/' | grep -v -E '\((X|vulg|sl|derog)[,)]' |
  awk '{
    head = $1; reading = head
    if ($2 ~ /^\[/) { reading = $2; gsub(/[\[\]]/, "", reading) }
    n = split(reading, forms, ";"); picked = 0
    for (i = 1; i <= n; i++) if (forms[i] ~ /\(P\)/) { sub(/\(.*$/, "", forms[i]); print forms[i]; picked = 1 }
    if (!picked) { sub(/\(.*$/, "", forms[1]); print forms[1] }
  }' | short_words | sort -u > "$out/jp.answers"
cp "$out/jp.answers" "$out/jp.bonus"

# Thai: a plain list after its count line.
tail -n +2 "$hun/th_TH.dic" | short_words | sort -u > "$out/th.answers"
cp "$out/th.answers" "$out/th.bonus"

wc -l "$out"/*.answers "$out"/*.bonus | sed -e 's/^/  /'
