# The language scripts' readers of hunspell dictionaries ($hun/<name>.dic and .aff): their entries
# and stems, the forms they derive, their analyses, and the inflections of the words a second
# source confirms or the blocklist blocks. Sourced by extract-words.sh (common.sh says what a
# script writes).

# The entries of a hunspell dictionary in UTF-8, without the count line.
hunspell_entries() { # name
  tail -n +2 "$hun/$1.dic" | iconv -f "$(awk '$1 == "SET" { print $2; exit }' "$hun/$1.aff" | tr -d "\r")" -t UTF-8
}

# The stems of the hunspell entries read (the word before its flags and morphology).
entry_stems() { sed -e 's/[\/\t].*$//' | short_words | sort -u; }

# Every stem of a hunspell dictionary.
hunspell_stems() { # name
  hunspell_entries "$1" | entry_stems
}

# Of hunspell entries, the stems that carry affix flags, and those that carry none (in some
# dictionaries mostly abbreviations and foreign fragments).
flagged_stems() { grep -E '^[^/[:space:]]+/' | entry_stems; }
flagless_stems() { grep -vE '^[^/[:space:]]+/' | sed -e 's/[\t ].*$//' | short_words | sort -u; }

# Every form the expansion of hunspell entries derives, without the flags and morphology it prints
# after some ("Aasenův/Y|": the flags a form passes on to further endings).
unmunched() { # dic aff
  unmunch "$1" "$2" 2>/dev/null | sed -e 's/[\/\t ].*$//'
}

# Every form a hunspell dictionary derives that hunspell itself accepts (the expansion
# over-generates).
hunspell_forms() { # name
  unmunched "$hun/$1.dic" "$hun/$1.aff" | short_words | sort -u |
    hunspell -d "$hun/$1" -G | sort -u
}

# "word base" for each base form hunspell's stemming reads in a word of stdin (an unknown word alone).
hunspell_bases() { # name
  hunspell -i UTF-8 -d "$hun/$1" -s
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

# The words of stdin that a second source (one word a line) lists, or whose base form it lists
# by hunspell's stemming: the inflections of a word the second source confirms. The case counts:
# an abbreviation or a name stems to other words than the common word it is spelled like.
confirmed_forms() { # dictionary words
  hunspell_bases "$1" |
    awk 'NR == FNR { known[$1]; next } NF == 2 && ($2 in known) { print $1 }' "$2" - | sort -u
}

# Of "word base" lines, the base in lower case, every letter.
lower_bases() { sed -e 's/ .*/\L&/'; }

# The words of stdin hunspell's stemming takes back to the blocklist: the inflections a list of
# base forms misses. Base forms and the blocklist are compared in lower case, every letter (a
# capitalised Czech or Polish base form begins with Š or Ż). Rule "any": one base form is blocked
# (the words printed in lower case); "all": every one is, so a word that also reads as an innocent
# one stays (Russian сук, boughs); "all+stems": as all, "stem*" lines too.
blocked_forms() { # rule dictionary key
  local rule=$1
  hunspell_bases "$2" | if [ "$rule" = any ]; then lower_case; else lower_bases; fi |
    awk -v rule="$rule" '
      function blocked(base,   s) {
        if (base in word) return 1
        if (rule == "all+stems") for (s in stem) if (index(base, s) == 1) return 1
        return 0
      }
      NR == FNR { if ($0 !~ /^#/ && NF) { w = $1; if (w ~ /\*$/) stem[substr(w, 1, length(w) - 1)]; else word[w] }; next }
      NF == 2 {
        b = blocked($2)
        if (!($1 in hit)) hit[$1] = b
        else hit[$1] = rule == "any" ? hit[$1] || b : hit[$1] && b
      }
      END { for (form in hit) if (hit[form]) print form }' <(lower_case < "$here/blocklist/$3.txt") - | sort -u
}

# The forms a hunspell dictionary derives from the entries of the blocklisted words (not the
# "stem*" lines), flags cut off, elided forms left out: `blocked_forms all` reads them.
blocklisted_expansion() { # name key
  local words
  words=$(mktemp)
  grep -v -e '^#' -e '\*$' "$here/blocklist/$2.txt" | awk 'NF { print tolower($1) }' | sort -u > "$words"
  awk 'NR == FNR { word[$1] = 1; next } FNR > 1 { stem = $1; sub(/[\/\t].*$/, "", stem); if (tolower(stem) in word) print }' \
    "$words" "$hun/$1.dic" > "$words.entries"
  { wc -l < "$words.entries"; cat "$words.entries"; } > "$words.dic"
  unmunched "$words.dic" "$hun/$1.aff" | grep -v "'" | short_words | sort -u
  rm -f "$words" "$words.entries" "$words.dic"
}
