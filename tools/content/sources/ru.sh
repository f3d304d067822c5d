# Russian: the hunspell dictionary: its base forms answer, every inflected form is a bonus word.
# A base form without affix flags is mostly an abbreviation (доп, отл, прим): it answers, and
# stays a bonus word, only where a second source lists it. The thesaurus (mythes-ru) and the
# Russian words of the English-Russian FreeDict confirm the answers (spelt with е as well as ё);
# the thesaurus's uses and the WordNet counts of the English words rank them, and the thesaurus's
# vernacular uses confirm nothing.
mythes_words "$mythes/th_ru_RU_v2.dat" '\(прост\.\)' > "$out/ru.thesaurus"
freedict_pairs eng-rus | awk -F'\t' '{ print $2 "\t" $1 }' | english_rank > "$out/ru.english"
sort -u "$out/ru.thesaurus" <(freedict_pairs eng-rus | cut -f 2) | sed -e 'p' -e 's/ё/е/g' | sort -u > "$out/ru.confirm"
cat <(counted < "$out/ru.thesaurus") "$out/ru.english" > "$out/ru.rank"
hunspell_entries ru_RU > "$out/ru.entries"
flagless_stems < "$out/ru.entries" | listed_in /dev/stdin "$out/ru.confirm" > "$out/ru.uninflected"
sort -u <(flagged_stems < "$out/ru.entries") "$out/ru.uninflected" > "$out/ru.answers"
sort -u "$out/ru.answers" <(hunspell_forms ru_RU | comm -23 - <(flagless_stems < "$out/ru.entries")) > "$out/ru.bonus"
blocked_forms all+stems ru_RU ru < "$out/ru.bonus" > "$out/ru.blocked"
rm "$out/ru.thesaurus" "$out/ru.english" "$out/ru.entries" "$out/ru.uninflected"
echo "hunspell-ru (base forms; inflections as bonus words); confirmed by mythes-ru and dict-freedict-eng-rus; ranked by mythes-ru and the WordNet counts of the English words" > "$out/ru.about"
