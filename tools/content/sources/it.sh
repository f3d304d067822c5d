# Italian: one spelling list for answers and bonus words.
same_list it "$dict/italian"
echo "witalian" > "$out/it.about"
