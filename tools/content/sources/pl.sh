# Polish: one spelling list for answers and bonus words.
same_list pl "$dict/polish"
echo "wpolish" > "$out/pl.about"
