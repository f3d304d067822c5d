#!/usr/bin/env bash
# The helpers the language scripts share (tools/content/sources/common.sh) on a small hunspell
# dictionary: the inflections of a blocklisted word are found through its stem, a second source
# confirms the inflections of its words but not a name that stems to one of them, and the answers
# keep only what the second source confirms, case for case.
#   source_helpers_test.sh COMMON_SH
set -euo pipefail
common=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# "Te" is a name whose plural "Tes" hunspell stems to it; "te" is the common word.
cat > "$work/xx.aff" <<'AFF'
SET UTF-8
SFX S Y 1
SFX S 0 s .
SFX D Y 1
SFX D 0 d .
AFF
printf '%s\n' 4 ficken/D kat/S Te/S te > "$work/xx.dic"
mkdir -p "$work/blocklist" "$work/out"
printf '%s\n' '# a comment' 'ficken' 'kat*' > "$work/blocklist/xx.txt"

# The folders the helpers read, as extract-words.sh sets them.
# shellcheck disable=SC2034
out=$work/out hun=$work here=$work
# shellcheck source-path=SCRIPTDIR source=../../tools/content/sources/common.sh
. "$common"

failures=0
indented() { printf '%s\n' "$1" | sed -e 's/^/    /'; }
# name | what the helper printed | what it should print
expect() {
  if [ "$2" != "$3" ]; then
    echo "FAIL $1:"; echo "  got:"; indented "$2"; echo "  expected:"; indented "$3"
    failures=$((failures + 1))
  fi
}

expect "an inflection is blocked through its stem; a stem of the list is left to the generator" \
  "$(printf '%s\n' fickend ficken kats kat | blocked_forms xx xx)" "$(printf '%s\n' ficken fickend)"
expect "inflections of confirmed words are confirmed; a name's are not" \
  "$(printf '%s\n' kats kat Tes te hund | confirmed_forms xx <(printf '%s\n' kat te))" "$(printf '%s\n' kat kats te)"
printf '%s\n' Est est kat Hund > "$work/out/xx.answers"
printf '%s\n' Est kat > "$work/out/xx.confirm"
keep_confirmed xx
expect "the answers keep only the confirmed words, in their own case" \
  "$(cat "$work/out/xx.answers")" "$(printf '%s\n' Est kat)"

[ "$failures" -eq 0 ] || exit 1
echo "source helpers: 3 cases passed"
