# The language scripts' readers of the second sources that confirm and rank a spelling list: the
# LibreOffice thesauri (mythes-*), the FreeDict dictionaries and WordNet's sense counts, and the
# lemma lists the French, Italian, Spanish and Portuguese scripts build of them. Sourced by
# extract-words.sh (common.sh says what a script writes).

# Where the thesauri, the FreeDict dictionaries and WordNet's sense counts are (a test points
# them elsewhere).
mythes=${mythes:-/usr/share/mythes}
dictd=${dictd:-/usr/share/dictd}
cntlist=${cntlist:-/usr/share/wordnet/cntlist.rev}

# --- LibreOffice thesauri: a first line naming the encoding, then entries of a "head|meanings"
# line followed by that many meaning lines, "(class)|synonym|synonym...", notes in brackets.

# A thesaurus (its .dat file) in UTF-8, without the encoding line.
mythes_text() { # dat
  tail -n +2 "$1" | iconv -f "$(head -n 1 "$1" | tr -d '\r\357\273\277')" -t UTF-8
}

# Every single-word term of a thesaurus, head words and synonyms alike, once for each entry it
# appears in; notes in brackets are dropped, and a note between two words leaves them two words
# ("summe (sig) op" is no single word).
mythes_terms() { # dat
  mythes_text "$1" |
    awk -F '|' '/\|[0-9]+$/ { print $1; next } { for (i = 2; i <= NF; i++) print $i }' |
    sed -e 's/ *([^)]*) */ /g' -e 's/^ *//' -e 's/ *$//' | short_words
}

# The lower-case single words of a thesaurus, once for each meaning naming them (a head word for
# each of its meanings), but interjections (their meanings, and heads with only those) and notes.
mythes_senses() { # dat
  mythes_text "$1" | awk -F'|' '
    function word(text) { sub(/ *\(.*$/, "", text); gsub(/^ +| +$/, "", text); return text }
    function keep(text) { return text ~ /^[[:lower:]][^ [:digit:][:punct:]]*$/ }
    left == 0 { head = word($1); left = $2 + 0; others = 0; next }
    {
      left--
      if ($1 !~ /interj|inter\./) {
        others++
        for (i = 2; i <= NF; i++) if (keep(word($i))) print word($i)
      }
      if (left == 0 && keep(head)) for (i = 1; i <= others; i++) print head
    }'
}

# Every single word of a thesaurus, once an entry or meaning, but the meanings and synonyms the
# label pattern matches (archaic, vulgar, a name day...), a head its own entry labels so, meanings
# only repeating the head, and abbreviations in capitals; other labels are cut off.
mythes_words() { # dat [label pattern]
  mythes_text "$1" | awk -F'|' -v drop="${2:-}" '
      function plain(word) { gsub(/ *\([^)]*\)/, "", word); gsub(/^ +| +$/, "", word); return word }
      function flush() { if (kept && !marked) print head; kept = 0; marked = 0 }
      left == 0 { flush(); head = $1; left = $2 + 0; next }
      { left--
        if ((drop != "" && $1 ~ drop) || (NF == 2 && plain($2) == head)) next
        kept = 1
        for (i = 2; i <= NF; i++) {
          if (drop != "" && $i ~ drop) { if (plain($i) == head) marked = 1; continue }
          print plain($i)
        } }
      END { flush() }' |
    grep -E '^[[:alpha:]]+$' | grep -vE '^[[:upper:]]{2,}$' || true
}

# --- FreeDict dictionaries ($dictd/freedict-<name>.dict.dz, e.g. fin-eng): an entry is a head line
# "word /sound/ <part of speech>" (sound, part or both may be missing), then its translations and
# notes; the .index says in base 64 at which byte each entry starts, "00database..." entries
# describe the dictionary.

# The text of a FreeDict dictionary.
freedict_text() { # name
  zcat -f "$dictd/freedict-$1.dict.dz"
}

# Every entry of a FreeDict dictionary on one line as the index cuts them, its head and body lines
# tab-separated, without the entries describing the dictionary (wherever they stand: Nynorsk-Bokmål
# ends with one).
freedict_entries() { # name
  freedict_text "$1" | LC_ALL=C awk -F '\t' -v index_file="$dictd/freedict-$1.index" '
    function decode(text,   n, i) {
      n = 0
      for (i = 1; i <= length(text); i++) n = n * 64 + index(digits, substr(text, i, 1)) - 1
      return n
    }
    BEGIN {
      digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
      at = 0
      while ((getline line < index_file) > 0) {
        split(line, field, "\t")
        starts[decode(field[2])] = field[1] !~ /^00database/
      }
    }
    at in starts { if (entry != "") print entry; kept = starts[at]; entry = kept ? $0 : "" }
    !(at in starts) && kept { entry = entry "\t" $0 }
    { at += length($0) + 1 }
    END { if (entry != "") print entry }'
}

# The lower-case single head words of a FreeDict dictionary, spelt as its entries spell them (its
# index folds them: "abat-jour" is "abatjour" there, "-able" "able").
freedict_keys() { # name
  freedict_headwords "$1" | cut -f1 | plain_words | sort -u
}

# The single-word head words of a FreeDict dictionary in their own case, once an entry, each with
# the part of speech its head line ends with ("word<TAB>pos", pos empty where it gives none),
# whatever marks the sound holds ("/beˈdu<sup>j</sup>in/").
freedict_headwords() { # name
  freedict_entries "$1" | cut -f1 |
    sed -n -E 's/^([^ /<]+)( [/<].*)? <([^<>]*)>$/\1\t\3/p; t; s/^([^ /<]+)( [/<].*)?$/\1\t/p'
}

# The head words of a FreeDict dictionary of up to 7 code points, each once.
freedict_heads() { # name
  freedict_headwords "$1" | cut -f1 | short_words | sort -u
}

# The words the entries of a FreeDict dictionary translate into, once each time one names them:
# the body lines split at commas and semicolons, sense numbers dropped. "senses", for the
# Wiktionary-made ones (a gloss in the head's language follows each sense): only the first and
# the numbered lines, and no entries of names, abbreviations or affixes.
freedict_translations() { # name [senses]
  freedict_entries "$1" | awk -F '\t' -v senses="${2:-}" '
    senses && $1 ~ /<(pn|abbreviation|prefix|suffix)[,>]/ { next }
    {
      for (i = 2; i <= NF; i++) {
        line = $i
        if (senses && i > 2 && line !~ /^[0-9]+\. /) continue
        sub(/^ *[0-9]*\. /, "", line); sub(/ [0-9]+\.$/, "", line)
        n = split(line, words, "[,;]")
        for (j = 1; j <= n; j++) { word = words[j]; gsub(/^ +| +$/, "", word); print word }
      }
    }'
}

# The single-word head words of a FreeDict dictionary, letters only, but those of the parts of
# speech the pattern matches.
freedict_words() { # name [parts of speech to leave out]
  freedict_headwords "$1" | grep -E $'^[[:alpha:]]+\t' |
    awk -F'\t' -v drop="${2:-}" 'drop == "" || $2 !~ drop { print $1 }' | sort -u
}

# "head word<TAB>translation" for each single-word translation of each entry of a FreeDict
# dictionary (verbs without a leading "to"), but a translation spelt as its head word (a name or
# a loan word says nothing of the language) or in capitals (an abbreviation).
freedict_pairs() { # name
  freedict_entries "$1" | awk -F '\t' '{
      head = $1; sub(/ [\/<].*$/, "", head)
      for (i = 2; i <= NF; i++) {
        n = split($i, glosses, /[0-9]+\. |[,;]/)
        for (j = 1; j <= n; j++) {
          gloss = glosses[j]; gsub(/^ +| +$/, "", gloss); sub(/^to /, "", gloss)
          if (gloss != "" && gloss !~ / / && gloss != head && gloss !~ /^[A-Z]+$/) print head "\t" gloss
        }
      }
    }'
}

# --- WordNet's tagged sense counts.

# "lemma<TAB>count" for every lemma WordNet's sense counts name: how often its senses were seen.
wordnet_counts() {
  awk '{ split($1, key, "%"); count[key[1]] += $3 } END { for (w in count) print w "\t" count[w] }' "$cntlist"
}

# "word<TAB>count" from "word<TAB>English word" pairs: a word is as common as the commonest of its
# English words, by WordNet's counts. A chemical element or a Greek letter counts little, a fox or
# an oak much.
english_rank() {
  awk -F'\t' 'NR == FNR { count[$1] = $2; next }
               { english = tolower($2); if (count[english] > best[$1]) best[$1] = count[english] }
               END { for (word in best) if (best[word] > 0) print word "\t" best[word] }' <(wordnet_counts) - |
    sort
}

# --- The lemmas of a thesaurus and a FreeDict pair (X to English, English to X).

# The lemmas the FreeDict dictionaries of a language list.
freedict_lemmas() { # freedict-code
  sort -u <(freedict_keys "$1-eng") <(freedict_translations "eng-$1" | plain_words)
}

# The lemmas a thesaurus and the FreeDict dictionaries list.
confirmed_lemmas() { # dat freedict-code
  sort -u <(mythes_senses "$1") <(freedict_lemmas "$2")
}

# "word<TAB>count" from the same sources: the thesaurus' senses (fifty at most: a word of many
# synonyms is not that much commoner), fifty for a head word of the smaller X-to-English
# dictionary, and twenty for each English entry that translates to the word.
lemma_ranks() { # dat freedict-code
  mythes_senses "$1" | counted 1 50
  freedict_keys "$2-eng" | counted 50
  freedict_translations "eng-$2" | plain_words | counted 20
}

# Once a script has written $out/<key>.answers: the same words as bonus words; the lemmas of the
# thesaurus and of the FreeDict dictionaries, and the inflections of them the pattern picks out of
# hunspell's analyses, as the confirming words; the ranks; the forms of the blocklisted words.
checked_lists() { # key dictionary (as in th_<dictionary>_v2.dat and <dictionary>.dic) freedict-code pattern
  local key=$1 name=$2 code=$3 dat=$mythes/th_$2_v2.dat lemmas
  lemmas=$(mktemp)
  cp "$out/$key.answers" "$out/$key.bonus"
  confirmed_lemmas "$dat" "$code" > "$lemmas"
  sort -u "$lemmas" <(inflections_of "$name" "$lemmas" "$4" < "$out/$key.answers") > "$out/$key.confirm"
  lemma_ranks "$dat" "$code" > "$out/$key.rank"
  blocklisted_expansion "$name" "$key" | blocked_forms all "$name" "$key" > "$out/$key.blocked"
  rm -f "$lemmas"
}
