#!/usr/bin/env bash
# Cold start until the start page has loaded, and memory then, of the client
# against a bare web view showing the same page; alternating runs, medians.
#   scripts/bench-startup.sh [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z "${DISPLAY:-}" ]]; then
    "$top/scripts/setup.sh" --tests
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi
runs=${1:-10}
dir="$top/build-bench"
"$top/scripts/setup.sh" --tests
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j"$(nproc)" --target bench_startup_client bench_startup_floor datatree >/dev/null
export QTWEBENGINE_DISABLE_SANDBOX=1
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

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

run_all() {
    local client=() floor=()
    for ((i = 0; i < runs; i++)); do
        client+=("$(measure "$dir/bench_startup_client")")
        floor+=("$(measure "$dir/bench_startup_floor" "$page")")
    done
    local ct cm ft fm
    ct=$(printf '%s\n' "${client[@]}" | cut -d' ' -f1 | median)
    cm=$(printf '%s\n' "${client[@]}" | cut -d' ' -f2 | median)
    ft=$(printf '%s\n' "${floor[@]}" | cut -d' ' -f1 | median)
    fm=$(printf '%s\n' "${floor[@]}" | cut -d' ' -f2 | median)
    echo "runs: $runs each, alternating"
    echo "client: start ${ct} ms, memory ${cm} kB (PSS of the process tree)"
    echo "floor:  start ${ft} ms, memory ${fm} kB"
    awk -v a="$ct" -v b="$ft" -v c="$cm" -v d="$fm" \
        'BEGIN {printf "ratio:  time %.2f, memory %.2f\n", a / b, c / d}'
}

run_all
