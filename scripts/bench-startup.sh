#!/usr/bin/env bash
# Cold start until the start page has loaded, and memory then, of the client
# against a bare web view showing the same page; alternating runs, medians.
#   scripts/bench-startup.sh [runs]      (20 each by default)
set -euo pipefail
source "$(dirname "$0")/bench-common.sh"
need_display "$@"
runs=${1:-20}
goal=1.05
build bench_startup_client bench_startup_floor
page="$dir/data/vorla/chinese/mainInfo.htm"

measure() { # program...
    local start line
    start=$(date +%s%3N)
    line=$("$@" 2>/dev/null | grep ready_ms)
    local ready=${line#ready_ms=}
    ready=${ready%% *}
    local pss=${line#*pss_kb=}
    echo "$((ready - start)) ${pss%% *}"
}

client=() floor=()
for ((i = 0; i < runs; i++)); do
    client+=("$(measure "$dir/bench_startup_client")")
    floor+=("$(measure "$dir/bench_startup_floor" "$page")")
done
ct=$(printf '%s\n' "${client[@]}" | cut -d' ' -f1 | median)
cm=$(printf '%s\n' "${client[@]}" | cut -d' ' -f2 | median)
ft=$(printf '%s\n' "${floor[@]}" | cut -d' ' -f1 | median)
fm=$(printf '%s\n' "${floor[@]}" | cut -d' ' -f2 | median)
echo "runs: $runs each, alternating"
echo "client: start ${ct} ms, memory ${cm} kB (PSS of the process tree)"
echo "floor:  start ${ft} ms, memory ${fm} kB"
goal_line "start-up" "$ct" "$ft" "$goal" "time: client $ct ms, floor $ft ms"
goal_line "start-up" "$cm" "$fm" "$goal" "memory: client $cm kB, floor $fm kB"
