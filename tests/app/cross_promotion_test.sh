#!/usr/bin/env bash
# The cross-promotion strip against a loopback game server, over four runs of one install:
# served (strip, store page, reports), restarted without a server (the cache gives the same
# strip), a server answering garbage (the cache stays byte for byte), and an app installed in
# between (1 to 2, one report).
#   cross_promotion_test.sh GAME FILE_SERVER SCRIPT_FOLDER RESOURCES
set -euo pipefail
game=$1
files=$2
scripts=$3
resources=$4
work=$(mktemp -d)
# shellcheck source=cross_promotion_site.sh
. "$scripts/cross_promotion_site.sh"
trap 'stop_server; rm -rf "$work"' EXIT
data=$work/data
run() { "$game" --headless --data-dir "$data" --config-server "$1" --script "$scripts/$2" "${@:3}"; }
# The later runs start on a known morning, an hour after a stored sign-in.
rerun() { run "$@" --clock "2026-12-30 10:00:00"; }

make_site "$resources"
serve "$work/site"
run "http://127.0.0.1:$port" cross_promotion.script
stop_server
grep -q '"kind":"store","package":"com.duoglyph.tarrock"' "$data/shares.jsonl" ||
    { echo "the tap opened no store page of com.duoglyph.tarrock:"; cat "$data/shares.jsonl" 2>/dev/null; exit 1; }
cmp -s "$work/site$folder/PushConfig" "$data/PushConfig" || { echo "the served document was not cached as sent"; exit 1; }

rerun http://127.0.0.1:9 cross_promotion_cached.script

cp "$data/PushConfig" "$work/cache-before"
mkdir -p "$work/garbage$folder"
printf '<html>502 Bad Gateway</html>' > "$work/garbage$folder/PushConfig"
serve "$work/garbage"
rerun "http://127.0.0.1:$port" cross_promotion_cached.script
stop_server
cmp -s "$work/cache-before" "$data/PushConfig" || { echo "a garbage answer changed the cached document"; exit 1; }

printf '{"device": {"installedPackages": ["com.duoglyph.lexidune"]}}' > "$work/installed.json"
rerun http://127.0.0.1:9 cross_promotion_installed.script --settings "$work/installed.json"
installs=$(grep -c '"PushInstalled"' "$data/analytics.jsonl" || true)
[ "$installs" = 1 ] || { echo "expected one PushInstalled report, found $installs"; exit 1; }
