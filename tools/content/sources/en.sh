# English: the american list (SCOWL) for answers, less the Roman numerals it writes in lower case
# ("vii", "xiv"; "mix" stays, which WordNet knows as a verb); hunspell's forms widen the bonus
# words. The generator keeps only the answers WordNet explains through its morphology; WordNet's
# own lemmas and irregular forms (Princeton's, of other origin than SCOWL) confirm them, so the
# first levels play base forms and the plurals and -ed forms come later. The small american list
# is SCOWL too and confirms nothing; as the list of everyday words it is a rank tier above
# WordNet's tagged sense counts.
wordnet=/usr/share/wordnet

# The lower-case Roman numerals of a list that WordNet does not know as a verb.
roman_numerals() {
  grep -x -E 'm{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})' |
    grep -v -x -F -f <(grep -v '^ ' "$wordnet/index.verb" | cut -d' ' -f1) || true
}

# Every word of a list but the Roman numerals.
without_numerals() { grep -v -x -F -f <(roman_numerals < "$1") "$1"; }

# WordNet's lemmas as its synsets write them, in lower case only: "ALT" and "INS" are abbreviations
# (its index writes every lemma in lower case). A synset line counts its words in two hex digits.
wordnet_lemmas() {
  cat "$wordnet"/data.{noun,verb,adj,adv} | grep -v '^ ' |
    awk '{ words = index("0123456789abcdef", substr($4, 1, 1)) * 16 + index("0123456789abcdef", substr($4, 2, 1)) - 17
           for (i = 0; i < words; ++i) print $(5 + 2 * i) }' |
    sed -e 's/([a-z]*)$//' | grep -v -e '_' -e '[^a-z]'
}

sed -e "/'/d" "$dict/american-english" | short_words | sort -u > "$out/en.words"
without_numerals "$out/en.words" > "$out/en.answers"
hunspell_forms en_US | sed -e "/'/d" | sort -u - "$out/en.answers" > "$out/en.words"
without_numerals "$out/en.words" > "$out/en.bonus"
rm "$out/en.words"
sort -u <(wordnet_lemmas) <(cut -d' ' -f1 "$wordnet"/{noun,verb,adj,adv}.exc) | short_words > "$out/en.confirm"
# The tier lies above every sense count (the highest, "be", counts 16667).
{
  wordnet_counts | sed -e '/_/d'
  sed -e "/'/d" -e 's/$/\t100000/' "$dict/american-english-small"
} | sort > "$out/en.rank"
echo "wamerican less Roman numerals; confirmed by WordNet's lemmas; bonus words also from hunspell-en-us; ranked by wamerican-small, then WordNet's sense counts" > "$out/en.about"
