#!/usr/bin/env bash
# What the game's frames cost a phone: the share of one core the game process takes over 10 s
# idle on "Start", idle on the board "Game2" and while a script swipes on the board without a
# break, and the process's peak resident memory, in a real window under Xvfb and headless (paced
# to the wall clock like the window), side by side in one table. Run by hand, not in CI:
#
#   bench/frame_costs.sh [--runs N] [--baseline OTHER_GAME] [GAME]
#
# GAME defaults to build/app/duoglyph beside this script. Each case runs N times (default 3) and
# the table gives the median (the machine is shared, so one run says little). With --baseline,
# the other build runs each case in turn with this one (A B A B ...), so both see the same
# machine, and the table has a column for each. Needs xvfb-run and GNU time (/usr/bin/time).
# Every run starts from a fresh data folder, so the board shows level 1 of English, whose wheel
# is A, R and M.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
runs=3
baseline=""
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --baseline) baseline=$(realpath "$2"); shift 2 ;;
        *) break ;;
    esac
done
game=$(realpath "${1:-$here/../build/app/duoglyph}")
if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1080x1920x24" "$0" --runs "$runs" ${baseline:+--baseline "$baseline"} "$game"
fi
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ticks=$(getconf CLK_TCK)

# The measured stretch of each script runs from the line after its "wait 0.25" to its "wait 0.3",
# which keeps the process alive while its CPU time is read; what comes before is the way to the
# screen and a settling wait.
to_board='wait-scene Start 20
wait 2.6
tap LoadGame2
wait-scene Game2 10
wait 3'
printf 'wait-scene Start 20\nwait 3\nwait 0.25\nwait 10\nwait 0.3\nquit\n' > "$work/start.script"
printf '%s\nwait 0.25\nwait 10\nwait 0.3\nquit\n' "$to_board" > "$work/board.script"
{
    printf '%s\nwait 0.25\n' "$to_board"
    # "RMA" and "AMR" are no words: the board plays its wrong-word answer and the wheel stays.
    # One swipe is about five frames; 120 of them fill ten seconds at 60 frames a second.
    for _ in $(seq 60); do printf 'swipe RMA\nswipe AMR\n'; done
    printf 'wait 0.3\nquit\n'
} > "$work/swipe.script"

# The process's user + system CPU in clock ticks (all of its threads).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# Waits until the log holds the line; false when the game ended first.
wait_line() {
    local log=$1 line=$2 pid=$3
    until grep -qF -- "$line" "$log" 2>/dev/null; do
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.02
    done
}

# One run of a script: prints "CPU_PERCENT_OF_A_CORE PEAK_RSS_MB SECONDS_MEASURED".
run_case() {
    local binary=$1 script=$2 mode=$3 dir
    dir=$(mktemp -d -p "$work")
    local flags=(--data-dir "$dir/data" --config-server http://127.0.0.1:9 --script "$script" --log "$dir/log")
    if [ "$mode" = headless ]; then flags+=(--headless); fi
    /usr/bin/time -f '%M' -o "$dir/rss" "$binary" "${flags[@]}" > /dev/null 2>&1 &
    local timer=$! pid=""
    while [ -z "$pid" ] && kill -0 "$timer" 2>/dev/null; do pid=$(pgrep -P "$timer" || true); sleep 0.01; done
    if [ -z "$pid" ]; then
        echo "$binary did not start" >&2
        exit 1
    fi
    local first
    first=$(sed -n '/^wait 0.25$/{n;p;q}' "$script")
    wait_line "$dir/log" "script: $first" "$pid" || true
    local cpu0 wall0 cpu1 wall1
    cpu0=$(cpu_ticks "$pid") wall0=$(date +%s.%N)
    wait_line "$dir/log" "script: wait 0.3" "$pid" || true
    cpu1=$(cpu_ticks "$pid") wall1=$(date +%s.%N)
    wait "$timer" || true
    if ! grep -q "script: passed" "$dir/log"; then
        echo "$binary: $script did not pass ($mode):" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    awk -v c="$((cpu1 - cpu0))" -v t="$ticks" -v w0="$wall0" -v w1="$wall1" -v rss="$(cat "$dir/rss")" \
        'BEGIN { printf "%.1f %.0f %.1f\n", 100 * c / t / (w1 - w0), rss / 1024, w1 - w0 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The median of one column of the results.
column() { cut -d' ' -f"$2" "$1" | median; }

builds=("$game")
if [ -n "$baseline" ]; then builds+=("$baseline"); fi
header=$(printf '%-9s %-16s' mode case)
for b in "${!builds[@]}"; do
    name=$([ "$b" = 0 ] && echo "" || echo " (baseline)")
    header+=$(printf ' | %14s %12s %9s' "CPU % core$name" "peak RSS MB" "seconds")
done
echo "$header"
for mode in window headless; do
    for case in start board swipe; do
        for b in "${!builds[@]}"; do : > "$work/results.$b"; done
        for _ in $(seq "$runs"); do
            for b in "${!builds[@]}"; do run_case "${builds[$b]}" "$work/$case.script" "$mode" >> "$work/results.$b"; done
        done
        case $case in start) name='idle "Start"' ;; board) name='idle "Game2"' ;; swipe) name='swiping "Game2"' ;; esac
        line=$(printf '%-9s %-16s' "$mode" "$name")
        for b in "${!builds[@]}"; do
            line+=$(printf ' | %14s %12s %9s' "$(column "$work/results.$b" 1)" "$(column "$work/results.$b" 2)" \
                "$(column "$work/results.$b" 3)")
        done
        echo "$line"
    done
done
