# Dutch: one spelling list for answers and bonus words.
same_list nl "$dict/dutch"
echo "wdutch" > "$out/nl.about"
