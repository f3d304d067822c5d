# Spanish: the words of wspanish that hunspell-es (of other origin) also accepts answer. The
# LibreOffice thesaurus and the FreeDict dictionaries confirm lemmas, with the plurals and
# feminines hunspell-es makes of them; the senses and translations naming a word rank it.
short_words < "$dict/spanish" | hunspell -d "$hun/es_ES" -G | sort -u > "$out/es.answers"
checked_lists es es_ES spa 'fl:[SG]'
echo "wspanish and hunspell-es; confirmed by mythes-es, dict-freedict-spa-eng and -eng-spa" > "$out/es.about"
