# Sourced by the cross-promotion tests: the game server's cross-promotion folder under
# $work/site (the document and the four sibling icon packages, named by package) and a loopback
# file server for it.
#   make_site RESOURCES; serve FOLDER (the port lands in $port); stop_server
folder=/WordServer/CrossPromote_Duoglyph
server=""

make_site() {
    local site=$work/site$folder entries="" package size
    mkdir -p "$site"
    for package in com.duoglyph.glyphora com.duoglyph.lexidune com.duoglyph.tarrock com.duoglyph.mossvale; do
        cp "$1/Push/$package.png" "$site/$package"
        size=$(stat -c %s "$site/$package")
        entries="$entries${entries:+,}{\"packageName\":\"$package\",\"assetSize\":$size}"
    done
    printf '{"minPushCount":1,"PushMode_random":false,"PushList":[%s]}' "$entries" > "$site/PushConfig"
}

# The server ends by itself after two minutes even if the test never stops it.
serve() {
    rm -f "$work/port"
    "$files" "$1" "$work/port" 120 &
    server=$!
    for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
    port=$(cat "$work/port")
}

stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=""
    fi
}
