# German: one spelling list for answers and bonus words.
same_list de "$dict/ngerman"
echo "wngerman" > "$out/de.about"
