# Portuguese: one spelling list for answers and bonus words.
same_list pt "$dict/portuguese"
echo "wportuguese" > "$out/pt.about"
