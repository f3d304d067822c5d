# Spanish: one spelling list for answers and bonus words.
same_list es "$dict/spanish"
echo "wspanish" > "$out/es.about"
