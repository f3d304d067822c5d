# Thai: hunspell-th's plain list, narrowed to the words that a shorter list also carries: the
# word break dictionary of libthai, or the word list of the OCR engine's Thai model
# (tesseract-ocr-tha). libthai's words are nearly all in the spelling list already, so only the
# OCR list, of other origin, confirms. A word ranks by the compounds it makes: the longer words of
# the spelling list that are it and another word of the list joined.

# The words of the OCR engine's Thai word list.
th_ocr_words() {
  local model=/usr/share/tesseract-ocr/5/tessdata/tha.traineddata
  combine_tessdata -e "$model" "$out/th.lstm-word-dawg" "$out/th.lstm-unicharset" >/dev/null 2>&1
  dawg2wordlist "$out/th.lstm-unicharset" "$out/th.lstm-word-dawg" "$out/th.ocr" 2>/dev/null
  # The model spells sara am as nikhahit and sara aa; the spelling list, as the one letter.
  sed -e 's/\xe0\xb9\x8d\xe0\xb8\xb2/\xe0\xb8\xb3/g' "$out/th.ocr" | sort -u
  rm -f "$out/th.lstm-word-dawg" "$out/th.lstm-unicharset" "$out/th.ocr"
}

# "word<TAB>compounds": how many words of the list (one a line) are the word and another joined.
# Every Thai letter is three bytes of UTF-8, so the joins are cut three bytes at a time (in bytes
# whichever awk it is).
th_compounds() { # list
  LC_ALL=C awk 'NR == FNR { known[$0] = 1; next }
    { for (i = 6; i <= length($0) - 6; i += 3) {
        head = substr($0, 1, i); tail = substr($0, i + 1)
        if ((head in known) && (tail in known)) { count[head]++; count[tail]++ }
    } }
    END { for (word in count) print word "\t" count[word] }' "$1" "$1"
}

tail -n +2 "$hun/th_TH.dic" | sort -u > "$out/th.spelling"
th_ocr_words > "$out/th.confirm"
trietool -p /usr/share/libthai thbrk list | cut -f1 | sort -u - "$out/th.confirm" |
  comm -12 - "$out/th.spelling" | short_words > "$out/th.answers"
cp "$out/th.answers" "$out/th.bonus"
th_compounds "$out/th.spelling" | sort > "$out/th.rank"
rm -f "$out/th.spelling"
echo "hunspell-th, where libthai or tesseract-ocr-tha also lists the word; confirmed by tesseract-ocr-tha; ranked by the compounds a word makes" > "$out/th.about"
