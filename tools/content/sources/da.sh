# Danish: one spelling list for answers and bonus words.
same_list da "$dict/danish"
echo "wdanish" > "$out/da.about"
