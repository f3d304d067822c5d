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
