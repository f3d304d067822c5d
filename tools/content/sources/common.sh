# The basic helpers the language scripts share: word lists and ranks. Sourced by extract-words.sh
# with the hunspell readers (hunspell.sh) and the second sources' readers (dictionaries.sh); it
# sets:
#   out   the folder the lists go to      dict  /usr/share/dict      hun  /usr/share/hunspell
#   here  tools/content (the blocklists are here/blocklist/<key>.txt)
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

# Lower-case single words: no capital, digit, space or punctuation.
plain_words() { grep -E '^[[:lower:]][^ [:digit:][:punct:]]*$' || true; }

# Lower case, letter for letter (awk here knows only ASCII).
lower_case() { sed -e 's/.*/\L&/'; }

# Both files from one list.
same_list() { # key file [encoding]
  local key=$1 file=$2 encoding=${3:-UTF-8}
  iconv -f "$encoding" -t UTF-8 "$file" | short_words | sort -u > "$out/$key.answers"
  cp "$out/$key.answers" "$out/$key.bonus"
}

# The lines of the first sorted list that the second lists too, compared in lower case.
listed_in() { # words confirm
  awk 'NR == FNR { seen[tolower($0)] = 1; next } seen[tolower($0)]' "$2" "$1"
}

# Leaves in KEY.answers only the words KEY.confirm lists, in the same case (a name confirms no
# common word): a language whose unconfirmed words are mostly names, abbreviations and fragments
# plays none of them (they stay bonus words).
keep_confirmed() { # key
  awk 'NR == FNR { known[$0]; next } $0 in known' "$out/$1.confirm" "$out/$1.answers" > "$out/$1.answers.kept"
  mv "$out/$1.answers.kept" "$out/$1.answers"
}

# "word<TAB>rank" from a list with a line each time a source names a word: `weight` (1 unless
# given) for each line, at most `cap` where one is given.
counted() { # [weight [cap]]
  sort | uniq -c | awk -v weight="${1:-1}" -v cap="${2:-0}" '{
      rank = weight * $1
      print $2 "\t" (cap > 0 && rank > cap ? cap : rank)
    }'
}
