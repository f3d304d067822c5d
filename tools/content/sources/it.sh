# Italian: the words of witalian that hunspell-it (of other origin) also accepts answer. The
# LibreOffice thesaurus and the FreeDict dictionaries confirm lemmas, with the plurals and
# feminines hunspell-it makes of them; the senses and translations naming a word rank it.
short_words < "$dict/italian" | hunspell -d "$hun/it_IT" -G | sort -u > "$out/it.answers"
checked_lists it it_IT ita 'fl:[oOQRSpn]'
echo "witalian and hunspell-it; confirmed by mythes-it, dict-freedict-ita-eng and -eng-ita" > "$out/it.about"
