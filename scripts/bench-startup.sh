#!/usr/bin/env bash
# Cold start until the window's first repaint and until the start page has
# loaded, and memory then, of the client against a bare web view showing the
# same page; alternating runs, medians.
#   scripts/bench-startup.sh [runs]      (20 each by default)
set -euo pipefail
source "$(dirname "$0")/bench-common.sh"
need_display "$@"
runs=${1:-20}
paint_goal=1.10
ready_goal=1.05
build bench_startup_client bench_startup_floor
page="$dir/data/vorla/chinese/mainInfo.htm"

# "<first repaint ms> <loaded ms> <memory kB>" after the program's start.
measure() { # program...
    local start out painted ready pss
    start=$(date +%s%3N)
    out=$("$@" 2>/dev/null)
    painted=$(sed -n 's/^painted_ms=\([0-9]*\).*$/\1/p' <<<"$out")
    ready=$(sed -n 's/^ready_ms=\([0-9]*\).*$/\1/p' <<<"$out")
    pss=$(sed -n 's/^.*pss_kb=\([0-9]*\).*$/\1/p' <<<"$out")
    echo "$((painted - start)) $((ready - start)) $pss"
}

client=() floor=()
for ((i = 0; i < runs; i++)); do
    client+=("$(measure "$dir/bench_startup_client")")
    floor+=("$(measure "$dir/bench_startup_floor" "$page")")
done
column() { printf '%s\n' "${@:2}" | cut -d' ' -f"$1" | median; } # field, rows...
cp=$(column 1 "${client[@]}") ct=$(column 2 "${client[@]}") cm=$(column 3 "${client[@]}")
fp=$(column 1 "${floor[@]}") ft=$(column 2 "${floor[@]}") fm=$(column 3 "${floor[@]}")
echo "runs: $runs each, alternating"
echo "client: first repaint ${cp} ms, start page ${ct} ms, memory ${cm} kB (PSS of the process tree)"
echo "floor:  first repaint ${fp} ms, start page ${ft} ms, memory ${fm} kB"
goal_line "start-up, first repaint" "$cp" "$fp" "$paint_goal" "client $cp ms, floor $fp ms"
goal_line "start-up, start page loaded" "$ct" "$ft" "$ready_goal" "client $ct ms, floor $ft ms"
goal_line "start-up, memory" "$cm" "$fm" "$ready_goal" "at the loaded start page: client $cm kB, floor $fm kB"
