#!/usr/bin/env bash
# Memory once every page has been opened for VorLa M (a board with two
# templates) in Chinese and then in English, of the client against a bare
# web view showing the same web pages in turn: the main process's resident set and the proportional set
# size of the whole process tree (the web engine's children included).
# Alternating runs, medians.
#   scripts/bench-memory.sh [runs]       (10 each by default)
set -euo pipefail
source "$(dirname "$0")/bench-common.sh"
need_display "$@"
runs=${1:-10}
goal=1.15
build bench_memory_client bench_memory_floor

field() { sed -n "s/^.*$1=\([0-9]*\).*$/\1/p"; } # name, from stdin

client_rss=() client_pss=() floor_rss=() floor_pss=()
for ((i = 0; i < runs; i++)); do
    out=$("$dir/bench_memory_client" 2>/dev/null) || { echo "client run failed" >&2; exit 1; }
    mapfile -t pages < <(sed -n 's/^page=//p' <<<"$out")
    client_rss+=("$(field rss_kb <<<"$out")")
    client_pss+=("$(field pss_kb <<<"$out")")
    out=$("$dir/bench_memory_floor" "${pages[@]}" 2>/dev/null) || { echo "floor run failed" >&2; exit 1; }
    floor_rss+=("$(field rss_kb <<<"$out")")
    floor_pss+=("$(field pss_kb <<<"$out")")
done
cr=$(printf '%s\n' "${client_rss[@]}" | median)
cp=$(printf '%s\n' "${client_pss[@]}" | median)
fr=$(printf '%s\n' "${floor_rss[@]}" | median)
fp=$(printf '%s\n' "${floor_pss[@]}" | median)
echo "runs: $runs each, alternating; ${#pages[@]} web pages, and in each language the parameters"
echo "(both tabs), firmware-notes, screen-UI and problem-cases pages in the client"
echo "client: main process ${cr} kB resident, process tree ${cp} kB PSS"
echo "floor:  main process ${fr} kB resident, process tree ${fp} kB PSS"
goal_line "memory" "$cr" "$fr" "$goal" "main process resident: client $cr kB, floor $fr kB"
goal_line "memory" "$cp" "$fp" "$goal" "process tree PSS: client $cp kB, floor $fp kB"
