# French: one spelling list for answers and bonus words.
same_list fr "$dict/french"
echo "wfrench" > "$out/fr.about"
