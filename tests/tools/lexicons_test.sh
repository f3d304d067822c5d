#!/usr/bin/env bash
# The word-source helpers of tools/content/sources/lexicons.sh on small made-up sources: a
# hunspell dictionary, a thesaurus, a FreeDict dictionary and WordNet sense counts. Each case
# names what a helper prints for its input.
#   lexicons_test.sh SOURCES_FOLDER   (exits 77, skipped, where hunspell is not installed)
set -euo pipefail
sources=$1
command -v hunspell > /dev/null || { echo "hunspell is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
hun=$work dictd=$work cntlist=$work/cntlist.rev
# shellcheck source=../../tools/content/sources/common.sh
. "$sources/common.sh"
# shellcheck source=../../tools/content/sources/lexicons.sh
. "$sources/lexicons.sh"

# A dictionary where "suk" is a word of its own (a bough) and also a form of the vulgar "suka";
# "skrót" carries no affix flags.
cat > "$work/xx.aff" <<'EOF'
SET UTF-8
SFX A Y 3
SFX A a y a
SFX A a ami a
SFX A a 0 a
EOF
printf '4\nkurwa/A\nsuka/A\nsuk\nskrót\n' > "$work/xx.dic"
printf '# vulgar\nsuka\nkurw*\n' > "$work/blocklist.txt"
printf 'kurwami\nkurwy\nsuk\nsuka\nsuky\nskrót\n' > "$work/words"

# A thesaurus: labelled uses, a meaning that only repeats its head word, a head word its own
# entry labels vulgar, an abbreviation in capitals and a phrase.
cat > "$work/th.dat" <<'EOF'
UTF-8
kot|2
-|kocur|mruczek (pot.)|USA
-|kot
pyta|1
-|penis|pyta (wulg.)|ptak (wulg.)
dom|1
-|chata|dom rodzinny
EOF

# A FreeDict dictionary into English and WordNet's tagged sense counts.
cat <<'EOF' | gzip > "$work/freedict-xx-eng.dict.dz"
lis /lis/ <n>
fox
tul /tul/ <n>
thulium
tau /taw/ <n>
tau
dom /dom/ <n>
1. house 2. home, HQ
ach /ax/ <interjection>
oh
EOF
printf 'fox%%1:05:00:: 1 3\nhouse%%1:06:00:: 1 50\nhome%%1:15:00:: 1 20\noh%%4:02:00:: 1 2\n' > "$cntlist"

failures=0
# name | command | expected output (one word or "word<TAB>count" a line)
check() {
    local name=$1 command=$2 expected=$3 actual
    actual=$(eval "$command" 2>&1) || true
    if [ "$actual" != "$expected" ]; then
        echo "FAIL $name"
        echo "  expected:"; printf '%s\n' "$expected" | sed 's/^/    /'
        echo "  actual:"; printf '%s\n' "$actual" | sed 's/^/    /'
        failures=$((failures + 1))
    fi
}
tab=$'\t'

check "every form of a vulgar word is blocked, but not one that also reads as an innocent word" \
    'blocked_forms xx "$work/words" "$work/blocklist.txt"' "kurwami
kurwy
suka
suky"
check "stems with and without affix flags" \
    'hunspell_entries xx | flagged_stems | tr "\n" " "; hunspell_entries xx | flagless_stems | tr "\n" " "' \
    "kurwa suka skrót suk "
check "the thesaurus's plain words, once an entry or meaning" \
    "mythes_words \"\$work/th.dat\" '\\((pot|wulg)\\.\\)' | sort | tr '\\n' ' '" "chata dom kocur kot penis "
check "a translation as its head word, in capitals or of several words confirms nothing" \
    'freedict_pairs xx-eng' "lis${tab}fox
tul${tab}thulium
dom${tab}house
dom${tab}home
ach${tab}oh"
check "a word is as common as its commonest English translation; uncounted ones are left out" \
    'freedict_pairs xx-eng | english_rank' "ach${tab}2
dom${tab}50
lis${tab}3"
check "FreeDict's head words but the parts of speech left out" \
    "freedict_words xx-eng '^interjection\$' | tr '\\n' ' '" "dom lis tau tul "
check "the lines of a list that another lists, in any case" \
    "printf 'Kot\\npies\\n' | listed_in /dev/stdin <(printf 'kot\\n')" "Kot"

if [ "$failures" -gt 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all lexicon helper cases passed"
