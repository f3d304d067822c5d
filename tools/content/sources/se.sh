# Swedish: the spelling list (Latin-1) for answers and bonus words. The words of the Swedish
# thesaurus, of the two Swedish FreeDict dictionaries drawn from Ergane and the head words of the
# Wiktionary-made Swedish ones confirm them. A word rises in rank with each of those dictionaries
# that lists it, and with each thesaurus entry that names it.
same_list se "$dict/swedish" ISO-8859-1
se_listed=$(mktemp)
{ freedict_heads swe-eng
  freedict_translations eng-swe senses | short_words | sort -u
  for name in swe-nor swe-deu swe-fin; do freedict_heads "$name"; done
} > "$se_listed"
sort -u "$se_listed" <(mythes_terms "$mythes/th_sv_SE_v2.dat") > "$out/se.confirm"
{ counted 10 < "$se_listed"; mythes_terms "$mythes/th_sv_SE_v2.dat" | counted 1 20; } > "$out/se.rank"
rm -f "$se_listed"
blocked_forms all sv_SE se < "$out/se.bonus" > "$out/se.blocked"
echo "wswedish; confirmed by mythes-sv, dict-freedict-swe-eng, -eng-swe and the Wiktionary-made" \
  "-swe-nor, -swe-deu, -swe-fin, which rank the words" > "$out/se.about"
