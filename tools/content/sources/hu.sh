# Hungarian: the stems only (the expansion cannot unfold this dictionary), all bonus words. The
# answers are the stems hunspell-hu's morphology reads as their own base form in a word class of
# their own (not an abbreviation, a name, an interjection, a preverb or a suffix). The
# thesaurus (mythes-hu, less its name days) and the Hungarian-English FreeDict confirm them,
# FreeDict by its words whose English translation WordNet counts (not a unit, a musical note);
# the thesaurus's uses and those counts rank them.
mythes_words "$mythes/th_hu_HU_v2.dat" 'névnap' > "$out/hu.thesaurus"
freedict_pairs hun-eng | english_rank > "$out/hu.english"
sort -u "$out/hu.thesaurus" <(cut -f 1 "$out/hu.english") > "$out/hu.confirm"
cat <(counted < "$out/hu.thesaurus") "$out/hu.english" > "$out/hu.rank"
hunspell_stems hu_HU > "$out/hu.bonus"
hunspell -d "$hun/hu_HU" -m -i UTF-8 < "$out/hu.bonus" |
  awk '$2 == "st:" $1 && $3 !~ /^po:(abr|noun_prs|sentint|prv|prefix|suffix|twin|punct)$/ { print $1 }' | sort -u > "$out/hu.answers"
blocked_forms all+stems hu_HU hu < "$out/hu.bonus" > "$out/hu.blocked"
rm "$out/hu.thesaurus" "$out/hu.english"
echo "hunspell-hu (stems its morphology reads as base forms); confirmed by mythes-hu and dict-freedict-hun-eng; ranked by mythes-hu and the WordNet counts of the English translations" > "$out/hu.about"
