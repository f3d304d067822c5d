# Czech: the hunspell dictionary: its base forms answer, every inflected form is a bonus word.
hunspell_stems "$hun/cs_CZ.dic" > "$out/cs.answers"
sort -u "$out/cs.answers" <(hunspell_forms cs_CZ) > "$out/cs.bonus"
echo "hunspell-cs (base forms; inflections as bonus words)" > "$out/cs.about"
