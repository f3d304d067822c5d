#!/usr/bin/env bash
# Start-up time and peak memory of the game binary, run by hand (not in CI; figures in
# docs/performance.md). Each figure is the median of RUNS runs, each from a fresh data folder,
# offline (the configuration server refuses at once), with the sound driver a player would get.
#   bench/startup_memory.sh [GAME] [RUNS]     (GAME defaults to build/app/duoglyph, RUNS to 5)
# Rows: process start to "Start" active and quit, headless and in a window under Xvfb, both with
# the fixed step (the splash's timed steps then take no wall time: what is left is the work
# outside them) and, in the window, in real time too; then the peak RSS of a walk from the splash
# to the board, a solved level and a swipe, headless and in the window.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$here/build/app/duoglyph}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'wait-scene Start 20\nquit\n' > "$work/start.script"
cat > "$work/walk.script" <<'WALK'
wait-scene Start 20
wait 2.6
tap LoadGame2
wait-scene Game2 10
wait 2
solve-level
wait 2
swipe-word
wait 2
quit
WALK

# One run: prints "<wall seconds> <peak KiB>" of the game process alone.
run_once() {
    local mode=$1 script=$2; shift 2
    local data="$work/data" out="$work/time"
    rm -rf "$data"
    if [ "$mode" = headless ]; then
        /usr/bin/time -o "$out" -f '%e %M' "$game" --headless --data-dir "$data" \
            --config-server http://127.0.0.1:9 --script "$script" "$@" >/dev/null 2>&1
    else
        xvfb-run -a -s "-screen 0 1080x1920x24" env -u SDL_VIDEODRIVER /usr/bin/time -o "$out" -f '%e %M' \
            "$game" --data-dir "$data" --config-server http://127.0.0.1:9 --script "$script" "$@" >/dev/null 2>&1
    fi
    cat "$out"
}

# The median of one column over RUNS runs.
median() {
    local column=$1; shift
    for _ in $(seq "$runs"); do run_once "$@"; done | awk -v c="$column" '{print $c}' | sort -n |
        awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'
}

printf '%-58s %s\n' "what (median of $runs)" "figure"
printf '%-58s %s s\n' "start to \"Start\", headless, fixed step" "$(median 1 headless "$work/start.script" --fixed-step)"
printf '%-58s %s s\n' "start to \"Start\", window, fixed step" "$(median 1 window "$work/start.script" --fixed-step)"
printf '%-58s %s s\n' "start to \"Start\", window, real time" "$(median 1 window "$work/start.script")"
printf '%-58s %s KiB\n' "peak RSS, splash to a solved level and a swipe, headless" "$(median 2 headless "$work/walk.script" --fixed-step)"
printf '%-58s %s KiB\n' "peak RSS, the same walk in the window (real time)" "$(median 2 window "$work/walk.script")"
