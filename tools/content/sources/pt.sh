# Portuguese: the words of wportuguese that hunspell-pt-pt (of the same origin) shows in everyday
# use answer: no subjunctive, imperative or "vós" form, nor any form of a verb the FreeDict
# dictionaries do not list. The LibreOffice thesaurus (of other origin) and FreeDict confirm
# lemmas, with the plurals and feminines hunspell-pt-pt makes of them; the senses and
# translations naming a word rank it.
short_words < "$dict/portuguese" | hunspell -d "$hun/pt_PT" -G |
  natura_forms_in_use pt_PT <(freedict_lemmas por) > "$out/pt.answers"
checked_lists pt pt_PT por 'CAT=(nc|a_nc|adj)'
echo "wportuguese and hunspell-pt-pt's word classes; confirmed by mythes-pt-pt, dict-freedict-por-eng and -eng-por" > "$out/pt.about"
