# Thai: a plain list after its count line.
tail -n +2 "$hun/th_TH.dic" | short_words | sort -u > "$out/th.answers"
cp "$out/th.answers" "$out/th.bonus"
echo "hunspell-th" > "$out/th.about"
