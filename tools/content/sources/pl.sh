# Polish: wpolish holds every inflected form. The answers are its base forms, the stems of
# hunspell-pl (made from the same list); a stem without affix flags (abbreviations, fragments,
# interjections, particles) answers only where FreeDict lists it as a word of its own. The
# thesaurus (mythes-pl) and the Polish-English FreeDict confirm the answers: the thesaurus by
# its plain uses (no label of archaic, bookish, specialist, poetic, jocular, euphemistic,
# colloquial, vulgar or offensive use), FreeDict by its words whose English translation WordNet
# counts (not names, abbreviations, interjections, affixes, chemical elements or Greek letters).
# Those uses and counts rank them. The bonus words are wpolish's words of five letters or more,
# and the shorter ones that answer or that a second source lists: the short forms are where
# prefixes and truncated forms nobody plays (prze, pyr) hide.
pl_thesaurus=$mythes/th_pl_PL_v2.dat
freedict_words pol-eng '^(pn|acronym|interjection|suffix|prefix|symbol)$' > "$out/pl.freedict"
freedict_pairs pol-eng | english_rank | listed_in /dev/stdin "$out/pl.freedict" > "$out/pl.english"
mythes_words "$pl_thesaurus" '\((przestarz|książk|specjalist|poet|żart|euf|pot|wulg|obraźl)\.\)' > "$out/pl.thesaurus"
sort -u <(cut -f 1 "$out/pl.english") "$out/pl.thesaurus" > "$out/pl.confirm"
cat <(counted < "$out/pl.thesaurus") "$out/pl.english" > "$out/pl.rank"
iconv -f UTF-8 -t UTF-8 "$dict/polish" | short_words | sort -u > "$out/pl.spelled"
hunspell_entries pl_PL > "$out/pl.entries"
sort -u <(flagged_stems < "$out/pl.entries") <(flagless_stems < "$out/pl.entries" | listed_in /dev/stdin "$out/pl.freedict") |
  listed_in /dev/stdin "$out/pl.spelled" > "$out/pl.answers"
sort -u "$out/pl.answers" <(listed_in "$out/pl.spelled" "$out/pl.confirm") <(grep -E '^.{5,}$' "$out/pl.spelled") > "$out/pl.bonus"
blocked_forms all+stems pl_PL pl < "$out/pl.spelled" > "$out/pl.blocked"
rm "$out/pl.entries" "$out/pl.freedict" "$out/pl.english" "$out/pl.thesaurus" "$out/pl.spelled"
echo "wpolish, its base forms from hunspell-pl; confirmed by mythes-pl and dict-freedict-pol-eng; ranked by mythes-pl and the WordNet counts of the English translations" > "$out/pl.about"
