# Japanese: kana readings of the dictionary entries marked common (P), leaving out those whose
# first sense is marked rude, vulgar or slang and those only ever bound to another word
# (prefixes, suffixes, counters). A reading is confirmed where the IPA dictionary of the
# morphological analyser lists the same written form with the same reading as a word of its own.
# The unigram costs of the kana-kanji converter's language model rank it: the commonest of the
# common entries that read so counts.

# "written form<TAB>reading" of each common entry (the edict package has one reading a line).
jp_common_entries() {
  iconv -f EUC-JP -t UTF-8 /usr/share/edict/edict | grep '/(P)/' |
    awk '
      # Whether every part of speech of the entry is a bound form.
      function bound(entry,   rest, tags, n, i, found) {
        rest = entry; found = 0
        while (match(rest, /\/\([a-z0-9,-]+\)/)) {
          n = split(substr(rest, RSTART + 2, RLENGTH - 3), tags, ",")
          for (i = 1; i <= n; i++) {
            if (tags[i] !~ /^(pref|suf|ctr|n-pref|n-suf)$/) return 0
            found = 1
          }
          rest = substr(rest, RSTART + RLENGTH)
        }
        return found
      }
      # Whether the first sense is marked rude, vulgar, slang or derogatory.
      function rude(entry,   first) {
        first = entry
        sub(/ \(2\) .*$/, "", first)
        return first ~ /\((X|vulg|sl|derog)[,)]/
      }
      !bound($0) && !rude($0) {
        reading = $1
        if ($2 ~ /^\[/) { reading = $2; gsub(/[\[\]]/, "", reading) }
        sub(/\(.*$/, "", reading)
        print $1 "\t" reading
      }'
}

# "written form<TAB>reading in hiragana" of the analyser's words of their own, in their
# dictionary form: no names, numbers, particles, auxiliaries, affixes or bound nouns.
jp_analyser_words() {
  local ipadic=/usr/share/mecab/dic/ipadic file
  for file in Adj Adnominal Adverb Conjunction Interjection Noun Noun.adjv Noun.adverbal Noun.demonst \
    Noun.nai Noun.verbal Verb; do
    iconv -f EUC-JP -t UTF-8 "$ipadic/$file.csv"
  done | awk -F, '$10 == "*" || $10 == "基本形" { print $1 "\t" $12 }' |
    sed -e 'y/ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶ/ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをんゔゕゖ/'
}

# "written form<TAB>reading<TAB>cost" of the converter's unigrams (the lower, the commoner): its
# trie numbers the "reading/written form" keys, the unigram file holds three 16-bit values a
# key in that order, the cost first.
jp_corpus_costs() {
  local model
  model=$(echo /usr/lib/*/libkkc/models/sorted3)
  marisa-dump "$model/data.1gram.index" 2>/dev/null | marisa-lookup "$model/data.1gram.index" 2>/dev/null |
    sort -n | cut -f2 | paste - <(od -A n -t u2 -v -w6 "$model/data.1gram" | awk '{ print $1 }') |
    awk -F'\t' '{ slash = index($1, "/"); if (slash > 1) print substr($1, slash + 1) "\t" substr($1, 1, slash - 1) "\t" $2 }'
}

jp_common_entries > "$out/jp.entries"
cut -f2 "$out/jp.entries" | short_words | sort -u > "$out/jp.answers"
cp "$out/jp.answers" "$out/jp.bonus"
awk -F'\t' 'NR == FNR { common[$1 "\t" $2] = 1; next } ($1 "\t" $2) in common { print $2 }' \
  "$out/jp.entries" <(jp_analyser_words) | sort -u > "$out/jp.confirm"
awk -F'\t' 'NR == FNR { common[$1 "\t" $2] = 1; common[$2 "\t" $2] = 1; next }
  ($1 "\t" $2) in common { if (!($2 in best) || $3 < best[$2]) best[$2] = $3 }
  END { for (reading in best) print reading "\t" (best[reading] < 60000 ? 60000 - best[reading] : 1) }' \
  "$out/jp.entries" <(jp_corpus_costs) | sort > "$out/jp.rank"
rm -f "$out/jp.entries"
echo "edict (readings of common entries); confirmed by mecab-ipadic (same word and reading); ranked by libkkc-data's unigram costs" > "$out/jp.about"
