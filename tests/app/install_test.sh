#!/usr/bin/env bash
# Installs the game into a fresh prefix and runs it from an unrelated folder: it reads the
# installed resources. The binary copied alone finds none, says so and exits non-zero; with
# --resources it runs on the folder given.
#   install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
resources=$prefix/share/duoglyph/resources
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
mkdir "$work/elsewhere" "$work/alone"
cd "$work/elsewhere"

# Port 9 on the loopback refuses at once: the splash falls back to the built-in configuration.
game() { "$1" --headless --data-dir "$work/data" --config-server http://127.0.0.1:9 "${@:2}"; }
read_from() {
    grep -qF "[info] resources from $2" "$1" || { echo "the game did not read $2:"; cat "$1"; exit 1; }
}

game "$prefix/bin/duoglyph" --run-seconds 2 --log "$work/installed.log"
read_from "$work/installed.log" "$resources"
grep -q "Init ReadPuzzle" "$work/installed.log" || { echo "the installed game never reached its launch screen"; exit 1; }

cp "$prefix/bin/duoglyph" "$work/alone/"
if game "$work/alone/duoglyph" --fixed-step --run-seconds 1 --log "$work/alone.log"; then
    echo "a binary without resources ran"
    exit 1
fi
grep -qF "no resource folder beside the game: looked in $work/alone/resources" "$work/alone.log" ||
    { echo "no clear line for the missing resources:"; cat "$work/alone.log"; exit 1; }

game "$work/alone/duoglyph" --fixed-step --run-seconds 1 --resources "$resources" --log "$work/override.log"
read_from "$work/override.log" "$resources"
