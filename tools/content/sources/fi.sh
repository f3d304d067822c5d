# Finnish: the head words of the Finnish-English dictionary.
grep -v '^00database' /usr/share/dictd/freedict-fin-eng.index | cut -f1 | short_words | sort -u > "$out/fi.answers"
cp "$out/fi.answers" "$out/fi.bonus"
echo "dict-freedict-fin-eng (head words)" > "$out/fi.about"
