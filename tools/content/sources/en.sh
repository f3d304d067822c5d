# English: the american list for answers; hunspell's forms widen the bonus words; WordNet's
# tagged sense counts rank the words.
sed -e "/'/d" "$dict/american-english" | short_words | sort -u > "$out/en.answers"
sort -u "$out/en.answers" <(hunspell_forms en_US | sed -e "/'/d") > "$out/en.bonus"
awk '{ split($1, key, "%"); count[key[1]] += $3 } END { for (w in count) print w "\t" count[w] }' \
  /usr/share/wordnet/cntlist.rev | sed -e '/_/d' | sort > "$out/en.rank"
echo "wamerican; bonus words also from hunspell-en-us; ranked by WordNet's sense counts" > "$out/en.about"
