# Japanese: kana readings of the entries marked common (P), leaving out those marked rude or
# vulgar. A reading of its own marked (P) is preferred over the entry's other readings.
iconv -f EUC-JP -t UTF-8 /usr/share/edict/edict | grep '/(P)/' | grep -v -E '\((X|vulg|sl|derog)[,)]' |
  awk '{
    head = $1; reading = head
    if ($2 ~ /^\[/) { reading = $2; gsub(/[\[\]]/, "", reading) }
    n = split(reading, forms, ";"); picked = 0
    for (i = 1; i <= n; i++) if (forms[i] ~ /\(P\)/) { sub(/\(.*$/, "", forms[i]); print forms[i]; picked = 1 }
    if (!picked) { sub(/\(.*$/, "", forms[1]); print forms[1] }
  }' | short_words | sort -u > "$out/jp.answers"
cp "$out/jp.answers" "$out/jp.bonus"
echo "edict (readings of common entries)" > "$out/jp.about"
