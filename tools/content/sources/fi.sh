# Finnish: the single-word head words of the Finnish-English dictionary, checked word by word
# against voikko's own description of Finnish morphology. An answer is a head word of an ordinary
# part of speech (no names, prefixes, suffixes or abbreviations) that voikko also knows as an
# ordinary word; a word voikko does not know is in no list at all. Interjections and the other
# dictionaries' ordinary words are bonus words.
# A word rises in rank with each Wiktionary-made FreeDict dictionary that lists or translates into
# it, and with each sense the Finnish-English one gives it. Voikko's base forms and compound parts
# find every form of a blocklisted word in the lists.

# "word<TAB>class" for each of voikko's readings of the words read (none for a word it rejects).
voikko_classes() {
  voikkospell -m 2>/dev/null | sed -n -e 's/^A(\(.*\)):[0-9]*:CLASS=\(.*\)$/\1\t\2/p'
}

# The words read that voikko takes back to a blocklisted word: an inflected form of one (unless
# another reading makes the word its own base form), or a compound with one among its parts.
voikko_blocked() { # blocklist file
  voikkospell -m 2>/dev/null | awk -v list="$1" '
    BEGIN { while ((getline line < list) > 0) if (line !~ /^#/ && line != "") blocked[tolower(line)] = 1 }
    /^A\(.*\):[0-9]+:(BASEFORM|WORDBASES)=/ {
      word = $0; sub(/^A\(/, "", word); sub(/\):[0-9]+:.*$/, "", word)
      value = $0; sub(/^[^=]*=/, "", value)
      if ($0 ~ /:BASEFORM=/) {
        if (value == word) own[word] = 1
        else if (tolower(value) in blocked) hit[word] = 1
        next
      }
      # "+kusi(kusi)+pää(pää)": the base of each part in brackets, "+" before a derivation.
      parts = 0; found = 0
      while (match(value, /\([^)]*\)/)) {
        base = substr(value, RSTART + 1, RLENGTH - 2); value = substr(value, RSTART + RLENGTH)
        if (base ~ /^\+/) continue
        parts++
        if (tolower(base) in blocked) found = 1
      }
      if (parts > 1 && found) compound[word] = 1
    }
    END {
      for (word in compound) print word
      for (word in hit) if (!(word in own)) print word
    }' | sort -u
}

fi_heads=$(mktemp) fi_listed=$(mktemp)
freedict_headwords fin-eng | awk -F '\t' 'length($1) <= 7' | sort -u > "$fi_heads"
{ for name in fin-eng fin-deu fin-fra fin-swe fin-nor; do freedict_heads "$name"; done
  for name in eng-fin deu-fin fra-fin swe-fin; do freedict_translations "$name" senses | short_words | sort -u; done
} > "$fi_listed"
# Ordinary words in voikko's sense: not a name, an abbreviation, a prefix or an interjection.
ordinary_words() {
  voikko_classes | awk -F '\t' '$2 !~ /^(nimi|etunimi|sukunimi|paikannimi|lyhenne|etuliite|huudahdussana)$/ { print $1 }' |
    sort -u
}
cut -f1 "$fi_heads" | sort -u | ordinary_words > "$out/fi.confirm"
awk -F '\t' '$2 ~ /^(n|v|adj|adv|pronoun|numeral|postposition|conjunction|preposition|particle)$/ { print $1 }' \
  "$fi_heads" | sort -u | join - "$out/fi.confirm" > "$out/fi.answers"
# The bonus words: the answers, the interjections and the other dictionaries' ordinary words.
{ cat "$out/fi.answers"
  awk -F '\t' '$2 == "interjection" { print $1 }' "$fi_heads" | sort -u | voikko_classes |
    awk -F '\t' '$2 == "huudahdussana" { print $1 }'
  sort -u "$fi_listed" | ordinary_words
} | sort -u > "$out/fi.bonus"
{ freedict_entries fin-eng | awk -F '\t' '{
      word = $1; sub(/ .*$/, "", word); senses = 0
      for (i = 2; i <= NF; i++) if ($i ~ /^[0-9]+\. /) senses++
      print word "\t" (senses > 0 ? senses : 1)
    }'
  counted 10 < "$fi_listed"
} > "$out/fi.rank"
voikko_blocked "$here/blocklist/fi.txt" < "$out/fi.bonus" > "$out/fi.blocked"
rm -f "$fi_heads" "$fi_listed"
echo "dict-freedict-fin-eng (head words); confirmed by voikko-fi; ranked by the Wiktionary-made" \
  "FreeDict dictionaries from and into Finnish" > "$out/fi.about"
