# French: the words of wfrench that hunspell-fr (of other origin) also accepts answer, without
# those it knows only as names, interjections, prefixes and suffixes, Roman numerals, titles,
# Latin phrases or elided forms. The LibreOffice thesaurus and the FreeDict dictionaries confirm
# lemmas, with the plurals and feminines hunspell-fr makes of them; the senses and translations
# naming a word rank it.
short_words < "$dict/french" | hunspell -d "$hun/fr_FR" -G |
  outside_classes fr_FR po: 'npr|prn|patr|interj|pfx|sfx|nbro|titr|loc\..*|err' > "$out/fr.answers"
checked_lists fr fr_FR fra 'po:(nom|adj)'
echo "wfrench and hunspell-fr; confirmed by mythes-fr, dict-freedict-fra-eng and -eng-fra" > "$out/fr.about"
