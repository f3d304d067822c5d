# Czech: the hunspell dictionary: its base forms answer, every inflected form is a bonus word.
# The thesaurus (mythes-cs), the Czech words of the English-Czech FreeDict and the everyday words
# of the Czech-English FreeDict confirm the answers; the thesaurus's uses and the WordNet counts
# of the English words rank them, the everyday words counting twice. A base form without affix
# flags (abbreviations, interjections such as pšt or bla) answers, and stays a bonus word, only
# where the English-Czech FreeDict gives it a translation that WordNet counts.
mythes_words "$mythes/th_cs_CZ_v2.dat" > "$out/cs.thesaurus"
freedict_pairs eng-ces | awk -F'\t' '{ print $2 "\t" $1 }' > "$out/cs.english"
freedict_pairs ces-eng > "$out/cs.everyday"
english_rank < "$out/cs.english" > "$out/cs.counted"
sort -u "$out/cs.thesaurus" <(cut -f 1 "$out/cs.english" "$out/cs.everyday") > "$out/cs.confirm"
cat <(counted < "$out/cs.thesaurus") "$out/cs.counted" <(english_rank < "$out/cs.everyday") > "$out/cs.rank"
hunspell_entries cs_CZ > "$out/cs.entries"
flagless_stems < "$out/cs.entries" | listed_in /dev/stdin <(cut -f 1 "$out/cs.counted") > "$out/cs.uninflected"
sort -u <(flagged_stems < "$out/cs.entries") "$out/cs.uninflected" > "$out/cs.answers"
sort -u "$out/cs.answers" <(hunspell_forms cs_CZ | comm -23 - <(flagless_stems < "$out/cs.entries")) > "$out/cs.bonus"
blocked_forms all+stems cs_CZ cs < "$out/cs.bonus" > "$out/cs.blocked"
rm "$out/cs.thesaurus" "$out/cs.english" "$out/cs.everyday" "$out/cs.counted" "$out/cs.entries" "$out/cs.uninflected"
echo "hunspell-cs (base forms; inflections as bonus words); confirmed by mythes-cs, dict-freedict-eng-ces and dict-freedict-ces-eng; ranked by mythes-cs and the WordNet counts of the English words" > "$out/cs.about"
