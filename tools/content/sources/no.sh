# Norwegian (Bokmål): the spelling list (Latin-1) for answers and bonus words. The Bokmål words of
# the Nynorsk-Bokmål dictionary (made for machine translation) and the Norwegian translations of
# the Wiktionary-made FreeDict dictionaries confirm them. A word rises in rank with each of those
# dictionaries that translates into it, and with each entry of the Norwegian thesaurus (of the
# spelling list's own origin, so it ranks but does not confirm).
same_list no "$dict/bokmaal" ISO-8859-1

# Apertium also pairs every word the two written standards share with itself, rare ones alike:
# only the pairs that change the word speak for Bokmål.
bokmaal_translations() {
  freedict_entries nno-nob | awk -F '\t' '{ for (i = 2; i <= NF; i++) if ($i != $1) print $i }' | short_words | sort -u
}
no_counted=$(mktemp)
{ bokmaal_translations
  for name in eng-nor swe-nor fin-nor ita-nor pol-nor ell-nor; do freedict_translations "$name" senses | short_words | sort -u; done
} > "$no_counted"
sort -u "$no_counted" > "$out/no.confirm"
{ counted 10 < "$no_counted"; mythes_terms "$mythes/th_nb_NO_v2.dat" | counted 1 20; } > "$out/no.rank"
rm -f "$no_counted"
blocked_forms all nb_NO no < "$out/no.bonus" > "$out/no.blocked"
echo "wnorwegian; confirmed by dict-freedict-nno-nob and the Wiktionary-made -eng-nor, -swe-nor," \
  "-fin-nor, -ita-nor, -pol-nor, -ell-nor, which rank the words with mythes-no" > "$out/no.about"
