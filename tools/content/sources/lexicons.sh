# Helpers for the languages whose answers a second source confirms: the words of a LibreOffice
# thesaurus and of a FreeDict dictionary, hunspell's own stems and base forms, and the forms of
# blocklisted words. Sourced by the language scripts that use them, after common.sh.

# Where the FreeDict dictionaries and WordNet's sense counts are (a test points them elsewhere).
dictd=${dictd:-/usr/share/dictd}
cntlist=${cntlist:-/usr/share/wordnet/cntlist.rev}

# Every single word a thesaurus (mythes .dat) holds, once for each entry or meaning it appears
# in, so that counting the lines ranks the words. A meaning or a synonym whose label matches the
# pattern (archaic, vulgar, a name day...) is left out, and so is a head word its own entry
# labels so, or a meaning that only repeats the head word; other labels are cut off, and so are
# abbreviations in capitals.
mythes_words() { # dat [label pattern]
  local dat=$1 drop=${2:-}
  tail -n +2 "$dat" | iconv -f "$(head -n 1 "$dat" | tr -d '\r\357\273\277')" -t UTF-8 |
    awk -F'|' -v drop="$drop" '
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

# The single-word head words of a FreeDict dictionary, but those whose part of speech matches the
# pattern (names, interjections, affixes...): each entry starts with a line "word /sound/ <part>".
freedict_words() { # name, e.g. pol-eng; [parts of speech to leave out]
  zcat "$dictd/freedict-$1.dict.dz" | grep -E '^[[:alpha:]]+( /[^/]*/)+( <[^>]+>)?$' |
    sed -E -e 's/^([^ ]+) .*<([^>]+)>$/\1\t\2/' -e 's/^([^ \t]+) [^\t]*$/\1\t/' |
    awk -F'\t' -v drop="${2:-}" 'drop == "" || $2 !~ drop { print $1 }' | sort -u
}

# "head word<TAB>translation" for each single-word translation of each entry of a FreeDict
# dictionary (verbs without a leading "to"), but a translation spelt as its head word or in capitals
# (a line of another entry, more often than a loan word); an entry starts with a line "head word /sound/ <part>"
# that has the sound, the part of speech or both.
freedict_pairs() { # name, e.g. pol-eng
  zcat "$dictd/freedict-$1.dict.dz" |
    awk '/^[^\/<]+( \/[^\/]*\/)+( <[^>]+>)?$/ || /^[^\/<]+ <[^>]+>$/ { head = $0; sub(/ [\/<].*$/, "", head); next }
         head != "" { n = split($0, glosses, /[0-9]+\. |[,;]/)
                      for (i = 1; i <= n; i++) {
                        gloss = glosses[i]; gsub(/^ +| +$/, "", gloss); sub(/^to /, "", gloss)
                        if (gloss != "" && gloss !~ / / && gloss != head && gloss !~ /^[A-Z]+$/) print head "\t" gloss } }'
}

# "word<TAB>count" from "word<TAB>English word" pairs: a word is as common as the commonest of its
# English words, by WordNet's tagged sense counts. A chemical element or a Greek letter counts
# little, a fox or an oak much.
english_rank() {
  awk -F'\t' 'NR == FNR { split($1, key, "%"); count[key[1]] += $3; next }
               { english = tolower($2); if (count[english] > best[$1]) best[$1] = count[english] }
               END { for (word in best) if (best[word] > 0) print word "\t" best[word] }' FS=' ' "$cntlist" FS='\t' - |
    sort
}

# "word<TAB>count" from a list with one line per occurrence.
counted() {
  sort | uniq -c | awk '{ print $2 "\t" $1 }'
}

# The entries of a hunspell dictionary in UTF-8, without the count line.
hunspell_entries() { # name
  tail -n +2 "$hun/$1.dic" | iconv -f "$(awk '$1 == "SET" { print $2; exit }' "$hun/$1.aff" | tr -d "\r")" -t UTF-8
}

# Of hunspell entries, the stems that carry affix flags, and those that carry none (in some
# dictionaries mostly abbreviations and foreign fragments).
flagged_stems() { grep -E '^[^/[:space:]]+/' | sed -e 's/[\/\t].*$//' | short_words | sort -u; }
flagless_stems() { grep -vE '^[^/[:space:]]+/' | sed -e 's/[\t ].*$//' | short_words | sort -u; }

# The lines of the first sorted list that the second lists too, compared in lower case.
listed_in() { # words confirm
  awk 'NR == FNR { seen[tolower($0)] = 1; next } seen[tolower($0)]' "$2" "$1"
}

# The words of a list whose every base form (hunspell -s) is a word of the blocklist or begins
# with one of its "stem*" lines: every inflection of a vulgar word or slur, but not a word that
# also reads as an innocent one (Russian сук, boughs, beside суки; Hungarian faszén, charcoal).
blocked_forms() { # hunspell name, words, blocklist file
  hunspell -d "$hun/$1" -s -i UTF-8 < "$2" |
    awk 'function blocked(base,   s) { if (base in word) return 1
                                       for (s in stem) if (index(base, s) == 1) return 1
                                       return 0 }
         NR == FNR { if ($0 !~ /^#/ && NF) { w = tolower($1); if (w ~ /\*$/) stem[substr(w, 1, length(w) - 1)] = 1; else word[w] = 1 }; next }
         NF == 2 { if (!($1 in vulgar)) vulgar[$1] = 1; if (!blocked(tolower($2))) vulgar[$1] = 0 }
         END { for (form in vulgar) if (vulgar[form]) print form }' "$3" - |
    sort -u
}
