# Danish: the spelling list for answers and bonus words. The head words of the Danish-English
# dictionary (everyday words, first drawn from Ergane) and the terms of the Danish thesaurus
# confirm them; the dictionary's words rank first, then by how many thesaurus entries name them.
# Danish writes the endings of an abbreviation after an apostrophe (cd'en, tv'et): a word whose
# every hunspell entry inflects so is no answer, only a bonus word.
same_list da "$dict/danish"

# The words all of whose entries in hunspell-da take only endings that begin with an apostrophe.
apostrophe_words() {
  awk 'FNR == NR { if ($1 == "SFX" && NF >= 5) { rules[$2]++; if ($4 ~ /^'\''/) marked[$2]++ }; next }
       FNR == 1 { for (f in marked) if (marked[f] == rules[f]) apostrophe[f] = 1; next }
       { word = $0; flags = ""
         if (index(word, "/")) { flags = substr(word, index(word, "/") + 1); word = substr(word, 1, index(word, "/") - 1) }
         sub(/[\t ].*$/, "", word); sub(/[\t ].*$/, "", flags)
         n = split(flags, each, ","); hit = 0
         for (i = 1; i <= n; i++) if (each[i] in apostrophe) hit = 1
         if (hit) abbreviation[word] = 1; else plain[word] = 1 }
       END { for (word in abbreviation) if (!(word in plain)) print word }' "$hun/da_DK.aff" "$hun/da_DK.dic" | sort
}
apostrophe_words | comm -23 "$out/da.bonus" - > "$out/da.answers"
sort -u <(freedict_heads dan-eng) <(mythes_terms "$mythes/th_da_DK.dat") > "$out/da.confirm"
{ freedict_heads dan-eng | counted 100; mythes_terms "$mythes/th_da_DK.dat" | counted 1 20; } > "$out/da.rank"
blocked_forms all da_DK da < "$out/da.bonus" > "$out/da.blocked"
echo "wdanish; confirmed by dict-freedict-dan-eng and mythes-da, which rank the words" > "$out/da.about"
