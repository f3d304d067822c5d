# Swedish: the spelling list (Latin-1) for answers and bonus words. The words of the Swedish
# thesaurus, of the two Swedish FreeDict dictionaries drawn from Ergane and the head words of the
# Wiktionary-made Swedish ones confirm them. A word rises in rank with each of those dictionaries
# that lists it, and with each thesaurus entry that names it.
same_list se "$dict/swedish" ISO-8859-1
se_listed=$(mktemp)
{ freedict_headwords swe-eng | cut -f1 | short_words | sort -u
  freedict_translations eng-swe
  for name in swe-nor swe-deu swe-fin; do freedict_headwords "$name" | cut -f1 | short_words | sort -u; done
} > "$se_listed"
sort -u "$se_listed" <(mythes_terms /usr/share/mythes/th_sv_SE_v2.dat) > "$out/se.confirm"
{ listed_rank 10 < "$se_listed"; mythes_rank /usr/share/mythes/th_sv_SE_v2.dat; } > "$out/se.rank"
rm -f "$se_listed"
hunspell_blocked sv_SE se "$out/se.bonus" > "$out/se.blocked"
echo "wswedish; confirmed by mythes-sv, dict-freedict-swe-eng, -eng-swe and the Wiktionary-made" \
  "-swe-nor, -swe-deu, -swe-fin, which rank the words" > "$out/se.about"
