# Swedish: one spelling list (Latin-1) for answers and bonus words.
same_list se "$dict/swedish" ISO-8859-1
echo "wswedish" > "$out/se.about"
