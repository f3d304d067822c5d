# Helpers the language scripts share. Sourced by extract-words.sh, which sets:
#   out   the folder the lists go to      dict  /usr/share/dict      hun  /usr/share/hunspell
# Each language script writes, for its source key KEY:
#   $out/KEY.answers  words fit to be level answers (required)
#   $out/KEY.bonus    every word the language accepts, answers included (required)
#   $out/KEY.confirm  the words of a second source of other origin: an answer it lacks is not
#                     played in the first levels and comes after confirmed ones (optional)
#   $out/KEY.rank     "word<TAB>count", higher is commoner (optional; else a word is as common
#                     as the family of longer words it starts)
#   $out/KEY.blocked  forms of the blocklisted words the sources derive (optional)
#   $out/KEY.about    one line naming the sources, for the content report (optional)
# Words keep the case of their source: the generator reads proper nouns and abbreviations off it.

# Words of up to 7 code points are all the generator ever keeps; cutting here keeps the
# hunspell re-check fast.
short_words() { grep -E '^[^[:space:]]{1,7}$' || true; }

# Both files from one list.
same_list() { # key file [encoding]
  local key=$1 file=$2 encoding=${3:-UTF-8}
  iconv -f "$encoding" -t UTF-8 "$file" | short_words | sort -u > "$out/$key.answers"
  cp "$out/$key.answers" "$out/$key.bonus"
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

# Lower case, letter for letter (awk here knows only ASCII).
lower_case() { sed -e 's/.*/\L&/'; }

# The words on stdin that hunspell's stemming takes back to a whole word of the language's
# blocklist: the inflections a list of base forms would miss.
blocked_forms() { # key dictionary
  hunspell -d "$hun/$2" -s | lower_case |
    awk 'NR == FNR { if ($1 !~ /^#/ && $1 !~ /\*$/) blocked[$1]; next } NF == 2 && ($2 in blocked) { print $1 }' \
      <(lower_case < "$here/blocklist/$1.txt") - | sort -u
}

# The words on stdin that a second source (one word a line) lists, or whose base form it lists
# by hunspell's stemming: the inflections of a word the second source confirms. The case counts:
# an abbreviation or a name stems to other words than the common word it is spelled like.
confirmed_forms() { # dictionary words
  hunspell -d "$hun/$1" -s |
    awk 'NR == FNR { known[$1]; next } NF == 2 && ($2 in known) { print $1 }' "$2" - | sort -u
}

# Leaves in KEY.answers only the words KEY.confirm lists, in the same case (a name confirms no
# common word): a language whose unconfirmed words are mostly names, abbreviations and fragments
# plays none of them (they stay bonus words).
keep_confirmed() { # key
  awk 'NR == FNR { known[$0]; next } $0 in known' "$out/$1.confirm" "$out/$1.answers" > "$out/$1.answers.kept"
  mv "$out/$1.answers.kept" "$out/$1.answers"
}

# Every entry of a FreeDict dictionary on one line, its head line and then each line of its body
# with a tab between. The index says where each entry starts (in bytes, in base 64).
freedict_entries() { # name, e.g. fin-eng
  local base=/usr/share/dictd/freedict-$1
  zcat -f "$base.dict.dz" | LC_ALL=C awk -F '\t' -v index_file="$base.index" '
    function decode(text,   n, i) {
      n = 0
      for (i = 1; i <= length(text); i++) n = n * 64 + index(digits, substr(text, i, 1)) - 1
      return n
    }
    BEGIN {
      digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
      while ((getline line < index_file) > 0) {
        split(line, field, "\t")
        if (field[1] !~ /^00database/) starts[decode(field[2])] = 1
      }
    }
    { if (at in starts) { if (entry != "") print entry; entry = $0 } else if (entry != "") entry = entry "\t" $0
      at += length($0) + 1 }
    END { if (entry != "") print entry }'
}

# The single-word head words of a FreeDict dictionary in their own case, each with the part of
# speech its head line ends with ("word<TAB>pos", pos empty where the dictionary gives none).
freedict_headwords() { # name
  freedict_entries "$1" | cut -f1 | sed -n -E 's/^([^ /]+) \/.*<([^<>]*)>$/\1\t\2/p; t; s/^([^ /]+) \/.*$/\1\t/p'
}

# Every single-word term of a LibreOffice thesaurus, head words and synonyms alike, in UTF-8,
# once for each entry it appears in. A head line is "word|meanings"; a meaning line starts with
# its part of speech, then its synonyms ("(noun)|a|b"); notes in brackets are dropped.
mythes_terms() { # dat file
  tail -n +2 "$1" | iconv -f "$(head -n 1 "$1")" -t UTF-8 |
    awk -F '|' '/\|[0-9]+$/ { print $1; next } { for (i = 2; i <= NF; i++) print $i }' |
    sed -e 's/ *([^)]*) *//g' -e 's/^ *//' -e 's/ *$//' | short_words
}

# The words an entry of a FreeDict dictionary translates into: its first body line and every
# numbered sense line, each split at its commas, the sense numbers dropped. The entries of names,
# abbreviations, prefixes and suffixes are left out: their translations are no words of their own.
freedict_translations() { # name
  freedict_entries "$1" | awk -F '\t' '$1 !~ /<(pn|abbreviation|prefix|suffix)[,>]/ {
      for (i = 2; i <= NF; i++) {
        line = $i
        if (i > 2 && line !~ /^[0-9]+\. /) continue
        sub(/^[0-9]+\. /, "", line); sub(/ [0-9]+\.$/, "", line)
        n = split(line, words, /, */)
        for (j = 1; j <= n; j++) print words[j]
      }
    }' | short_words | sort -u
}

# The words of a list that a hunspell dictionary takes back to whole words of the language's
# blocklist only: their inflected forms (a stem ending in "*" blocks by itself). A word that is
# also a word in its own right or a form of an innocent word stays; the blocklist names those
# forms that are vulgar all the same.
hunspell_blocked() { # name key list
  hunspell -i UTF-8 -d "$hun/$1" -s < "$3" |
    awk 'FNR == NR { if ($1 !~ /^#/) blocked[tolower($1)] = 1; next }
         NF == 2 { if (tolower($2) in blocked) hit[$1] = 1; else innocent[$1] = 1 }
         END { for (word in hit) if (!(word in innocent)) print word }' "$here/blocklist/$2.txt" - | sort -u
}

# "word<TAB>rank" for the words read: `weight` for each time a word is read.
listed_rank() { # weight
  sort | uniq -c | awk -v weight="$1" '{ print $2 "\t" weight * $1 }'
}

# "word<TAB>rank" from a LibreOffice thesaurus: one for each entry naming the word, at most 20.
mythes_rank() { # dat file
  mythes_terms "$1" | sort | uniq -c | awk '{ print $2 "\t" ($1 < 20 ? $1 : 20) }'
}
