# Russian: the hunspell dictionary: its base forms answer, every inflected form is a bonus word.
hunspell_stems "$hun/ru_RU.dic" > "$out/ru.answers"
sort -u "$out/ru.answers" <(hunspell_forms ru_RU) > "$out/ru.bonus"
echo "hunspell-ru (base forms; inflections as bonus words)" > "$out/ru.about"
