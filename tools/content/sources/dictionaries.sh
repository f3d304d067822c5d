# Readers of the second sources that check a spelling list: the LibreOffice thesauri (mythes-*),
# the FreeDict dictionaries, and hunspell's analyses that tie an inflected form to its lemma.
# Sourced by the language scripts that use them (after common.sh, which says what they write).
mythes=/usr/share/mythes
freedict=/usr/share/dictd

# A thesaurus in UTF-8 (its first line names its encoding), without that line: entries of a
# "head|senses" line followed by that many "(class)|synonym|synonym..." lines.
thesaurus_text() { # name, as in th_<name>_v2.dat
  local file=$mythes/th_$1_v2.dat
  iconv -f "$(head -n 1 "$file")" -t UTF-8 "$file" | tail -n +2
}

# "word<TAB>senses" for every single-word, lower-case entry of a thesaurus or synonym of one:
# the number of senses that list the word, a measure of how much it is used. Interjections (the
# heads whose every sense is one, the synonyms of such a sense) are left out, as are the
# thesaurus' notes in parentheses.
thesaurus_senses() { # name
  thesaurus_text "$1" | awk -F'|' '
    function word(text) { sub(/ *\(.*$/, "", text); gsub(/^ +| +$/, "", text); return text }
    function keep(text) { return text ~ /^[[:lower:]][^ [:digit:][:punct:]]*$/ }
    left == 0 { head = word($1); left = $2 + 0; others = 0; next }
    {
      left--
      if ($1 !~ /interj|inter\./) {
        others++
        for (i = 2; i <= NF; i++) if (keep(word($i))) count[word($i)]++
      }
      if (left == 0 && others > 0 && keep(head)) count[head] += others
    }
    END { for (w in count) print w "\t" count[w] }' | sort
}

# The head words of a FreeDict dictionary, lower-case single words.
freedict_heads() { # pair, as in freedict-<pair>.index
  grep -v '^00database' "$freedict/freedict-$1.index" | cut -f1 | grep -E '^[[:lower:]][^ [:digit:][:punct:]]*$' | sort -u
}

# "word<TAB>entries" for the lower-case single words an English-to-X FreeDict dictionary
# translates to: how many English entries name the word, a measure of how common it is.
freedict_translations() { # pair, as in freedict-<pair>.dict.dz
  # The index gives each entry's byte offset in base 64; an entry's first line is its head word.
  # The "00database..." entries describe the dictionary.
  LC_ALL=C awk -F'\t' '
    function number(text,  i, n) {
      n = 0
      for (i = 1; i <= length(text); i++) n = n * 64 + index(digits, substr(text, i, 1)) - 1
      return n
    }
    BEGIN { digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"; position = 0 }
    NR == FNR { entry[number($2)] = $1 !~ /^00database/; next }
    { at = position; position += length($0) + 1 }
    at in entry { translations = entry[at]; next }
    translations { print }' "$freedict/freedict-$1.index" <(zcat "$freedict/freedict-$1.dict.dz") |
    sed -e 's/^ *[0-9]*\. //' | tr ',;' '\n\n' | sed -e 's/^ *//; s/ *$//' |
    grep -E '^[[:lower:]][^ [:digit:][:punct:]]*$' | sort | uniq -c | awk '{ print $2 "\t" $1 }'
}

# "form<TAB>lemma<TAB>analysis" for each word of stdin hunspell knows, one line an analysis (the
# lemma is its "st:" field, wherever the dictionary puts it).
hunspell_analyses() { # name
  hunspell -d "$hun/$1" -m | awk '{
      for (i = 2; i <= NF && $i !~ /^st:/; i++) {}
      if (i > NF) next
      form = $1; lemma = substr($i, 4); $1 = $i = ""; sub(/^ +/, ""); gsub(/  +/, " ")
      print form "\t" lemma "\t" $0
    }'
}

# The words of stdin with an analysis that has a class tag ("po:nom") of no excluded class: without
# those hunspell knows only as names, interjections, prefixes...
outside_classes() { # name tag-prefix excluded-classes (an ERE)
  hunspell_analyses "$1" | awk -F'\t' -v prefix="$2" -v excluded="^($3)$" '{
      n = split($3, tags, " ")
      for (i = 1; i <= n; i++)
        if (index(tags[i], prefix) == 1 && substr(tags[i], length(prefix) + 1) !~ excluded) { print $1; next }
    }' | sort -u
}

# The words of stdin that the Natura project's Portuguese analyses (hunspell-pt-pt) show to be in
# everyday use: a noun, an adjective or another class but a name, interjection or prefix; a verb's
# infinitive; or the indicative, participle or gerund of a verb the file lists (any person but
# "vós"). The forms of other verbs, subjunctives and imperatives are left out.
natura_forms_in_use() { # name verb-file
  hunspell_analyses "$1" | awk -F'\t' 'NR == FNR { verb[$1] = 1; next }
    $3 ~ /CAT=(in|pref|np|punct)[],]/ { next }
    {
      # An inflected verb ends in "+...,T=<tense>"; the nouns and adjectives derived from a verb
      # carry a tense of their class.
      tense = ""
      if ($3 ~ /CAT=v/ && match($3, /\+.*T=[a-z]+/)) { tense = substr($3, RSTART, RLENGTH); sub(/.*T=/, "", tense) }
      if (tense == "" || tense ~ /^(a|adj|nc)$/) print $1
      else if (tense ~ /^(p|pp|pi|f|c|g|ppa)$/ && $3 !~ /P=2,N=p/ && ($2 in verb)) print $1
    }' "$2" - | sort -u
}

# The words of stdin with an analysis matching the pattern whose lemma the file lists: the forms
# of the listed lemmas a given class of inflection makes (a plural, a feminine).
inflections_of() { # name lemma-file pattern
  hunspell_analyses "$1" | awk -F'\t' -v pattern="$3" '
    NR == FNR { lemma[$1] = 1; next }
    ($2 in lemma) && $3 ~ pattern { print $1 }' "$2" - | sort -u
}

# The forms the dictionary derives from the entries of the listed words (one a line, "#" starts a
# comment, a trailing "*" ends a stem, which is left out) that it reads only as forms of those
# words: the inflections of blocked words, but not a form another lemma shares (French "fous" is
# a form of "foutre" and the plural of "fou").
hunspell_forms_of() { # name word-file
  local words
  words=$(mktemp)
  grep -v -e '^#' -e '\*$' "$2" | awk 'NF { print tolower($1) }' | sort -u > "$words"
  awk 'NR == FNR { word[$1] = 1; next } FNR > 1 { stem = $1; sub(/[\/\t].*$/, "", stem); if (tolower(stem) in word) print }' \
    "$words" "$hun/$1.dic" > "$words.entries"
  { wc -l < "$words.entries"; cat "$words.entries"; } > "$words.dic"
  unmunch "$words.dic" "$hun/$1.aff" 2>/dev/null | sed -e 's/[\/\t ].*$//' | grep -v "'" | short_words | sort -u |
    hunspell_analyses "$1" | awk -F'\t' 'NR == FNR { word[$1] = 1; next }
      { seen[$1] = 1; if (!(tolower($2) in word)) other[$1] = 1 }
      END { for (form in seen) if (!(form in other)) print form }' "$words" - | sort
  rm -f "$words" "$words.entries" "$words.dic"
}

# The lemmas the FreeDict dictionaries of a language list (X to English, English to X).
freedict_lemmas() { # freedict-code
  sort -u <(freedict_heads "$1-eng") <(freedict_translations "eng-$1" | cut -f1)
}

# The lemmas a thesaurus and the FreeDict dictionaries list.
confirmed_lemmas() { # thesaurus freedict-code
  sort -u <(thesaurus_senses "$1" | cut -f1) <(freedict_lemmas "$2")
}

# "word<TAB>count" from the same sources: the thesaurus' senses (fifty at most: a word of many
# synonyms is not that much commoner), fifty for a head word of the smaller X-to-English
# dictionary, and twenty for each English entry that translates to the word.
lemma_ranks() { # thesaurus freedict-code
  thesaurus_senses "$1" | awk -F'\t' '{ print $1 "\t" ($2 < 50 ? $2 : 50) }'
  freedict_heads "$2-eng" | sed -e 's/$/\t50/'
  freedict_translations "eng-$2" | awk -F'\t' '{ print $1 "\t" 20 * $2 }'
}

# Once a script has written $out/<key>.answers: the same words as bonus words; the lemmas of the
# thesaurus and of the FreeDict dictionaries, and the inflections of them the pattern picks out of
# hunspell's analyses, as the confirming words; the ranks; the forms of the blocklisted words.
checked_lists() { # key dictionary (as in th_<dictionary>_v2 and <dictionary>.dic) freedict-code pattern
  local key=$1 name=$2 code=$3 lemmas
  lemmas=$(mktemp)
  cp "$out/$key.answers" "$out/$key.bonus"
  confirmed_lemmas "$name" "$code" > "$lemmas"
  sort -u "$lemmas" <(inflections_of "$name" "$lemmas" "$4" < "$out/$key.answers") > "$out/$key.confirm"
  lemma_ranks "$name" "$code" > "$out/$key.rank"
  hunspell_forms_of "$name" "$here/blocklist/$key.txt" > "$out/$key.blocked"
  rm -f "$lemmas"
}
