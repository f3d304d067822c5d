# German: one spelling list (wngerman) for bonus words. The German side of the Ding dictionary
# confirms answers (the others stay bonus words) and ranks them by the number of its entries that
# use them. Its place names stay out (German capitalises its nouns, so a name looks like any
# noun), and so do the Latin and English words of its loan phrases ("ad hoc", "New Economy").
# hunspell-de's stemming finds the inflections of the blocklisted words.
same_list de "$dict/ngerman"

# The German side of Ding's entries without place names: one entry a line, its forms and
# phrases split by "|", without grammar marks, glosses, subject tags and dotted abbreviations.
ding_german() {
  grep -v -e '^#' -e '\[geogr\.\]' /usr/share/trans/de-en |
    sed -e 's/ :: .*//' -e 's/{[^}]*}//g' -e 's/\[[^]]*\]//g' -e 's/([^)]*)//g' -e 's/<[^>]*>//g' \
      -e 's/[[:alpha:]]*\.[[:alpha:]]*//g' -e 's/;/|/g' -e 's/[[:space:]/,.!?"„“”…]\+/ /g'
}

# A word's rank: the number of entries that use it.
ding_german | tr '|' ' ' | awk '{ delete seen; for (i = 1; i <= NF; ++i) if (!($i in seen)) { seen[$i]; print $i } }' |
  counted | grep -E $'^[^[:space:]]{1,7}\t' > "$out/de.rank"
# Ding's words, each tagged "L" where it stands alone in its field (an entry or one of its forms)
# and "P" where it is a word of a phrase.
ding_fields() {
  ding_german |
    awk -F '|' '{ for (f = 1; f <= NF; ++f) { n = split($f, words, " "); for (i = 1; i <= n; ++i) print (n == 1 ? "L" : "P") "\t" words[i] } }' |
    grep -E $'^[LP]\t[^[:space:]]{1,7}$'
}

# A form standing alone confirms itself; a word of a phrase only where hunspell takes it back to
# such a form.
ding_fields | grep $'^L\t' | cut -f2 | sort -u > "$out/de.confirm"
ding_fields | grep $'^P\t' | cut -f2 | sort -u | confirmed_forms de_DE "$out/de.confirm" |
  sort -u - "$out/de.confirm" -o "$out/de.confirm"
keep_confirmed de
blocked_forms any de_DE de < "$out/de.bonus" > "$out/de.blocked"
echo "wngerman; confirmed and ranked by the Ding dictionary (trans-de-en); inflections blocked through hunspell-de-de" > "$out/de.about"
