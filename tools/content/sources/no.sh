# Norwegian (Bokmål): one spelling list (Latin-1) for answers and bonus words.
same_list no "$dict/bokmaal" ISO-8859-1
echo "wnorwegian" > "$out/no.about"
