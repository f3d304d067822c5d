# Dutch: the spelling list (wdutch, OpenTaal) for bonus words. Answers are its words that FreeDict's
# Dutch dictionaries list, or whose base form they list by hunspell-nl's stemming; the others stay
# bonus words. The Dutch-English one is made from Ergane, the Dutch-Finnish, -Italian, -Swedish,
# -Spanish, -Portuguese, -Polish and -Russian ones by WikDict from Wiktionary: both of other origin.
# A word ranks by the number of WikDict entries it heads (an everyday word has translations into
# all seven languages, a rare one into few). hunspell-nl's stemming also finds the inflections of
# the blocklisted words.
same_list nl "$dict/dutch"

# Ergane's Dutch head words of one word (each heads its entry, before its pronunciation), "ĳ"
# spelled as the two letters the spelling list has. Its prefixes keep their hyphen ("oer‐") and
# the words of its phrases are left out ("in spe", "ad hoc").
ergane_dutch() {
  freedict_headwords nld-eng | cut -f1 | sed -e 's/ĳ/ij/g' | short_words | sort -u
}

# WikDict's Dutch head words of one word, once for every entry they head, without the names,
# affixes and abbreviations it marks as such.
wikdict_dutch() {
  for language in fin ita swe spa por pol rus; do
    freedict_text "nld-$language" | sed -n -e 's|^\([^ ]*\) /.*/ <\([^>]*\)>$|\1 \2|p'
  done | grep -v -E ' (pn|suffix|prefix|abbreviation)$' | cut -d' ' -f1 | short_words
}

wikdict_dutch | counted > "$out/nl.rank"
confirmed_forms nl <(sort -u <(ergane_dutch) <(cut -f1 "$out/nl.rank")) < "$out/nl.answers" > "$out/nl.confirm"
keep_confirmed nl
blocked_forms any nl nl < "$out/nl.bonus" > "$out/nl.blocked"
echo "wdutch; confirmed by FreeDict's Dutch dictionaries (Ergane's and WikDict's) and hunspell-nl's stemming; ranked by WikDict" > "$out/nl.about"
