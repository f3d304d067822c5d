# Hungarian: the stems only (the expansion cannot unfold this dictionary).
hunspell_stems "$hun/hu_HU.dic" > "$out/hu.answers"
cp "$out/hu.answers" "$out/hu.bonus"
echo "hunspell-hu (stems)" > "$out/hu.about"
