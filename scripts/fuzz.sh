#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a bounded time; any crash,
# leak or sanitizer report fails.
#   scripts/fuzz.sh [seconds per target, default 60]
# Each target starts from the committed seeds in tests/fuzz/corpus/ and from
# real-sized ones made here: every sample template under data/, its export,
# and large generated templates (see tests/fuzz/fuzz_seeds.cpp).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
dir="$top/build-fuzz"
cmake -S "$top/tests/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir" -j"$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$dir/fuzz_seeds" "$top/data" "$scratch/seeds"

# Large enough for the large seeds (template and export together) and for
# mutations that keep them whole.
max_len=$((4 << 20))
fuzz() { # target
    local target=$1 status=0
    local seeds=()
    [[ -d "$scratch/seeds/$target" ]] && seeds+=("$scratch/seeds/$target")
    [[ -d "$top/tests/fuzz/corpus/$target" ]] && seeds+=("$top/tests/fuzz/corpus/$target")
    # New inputs go to the first folder, a scratch one; the committed seeds
    # stay as they are.
    mkdir "$scratch/$target"
    # Large inputs take long to run; time goes to each input by its worth per
    # second of running.
    "$dir/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len="$max_len" \
        -entropic_scale_per_exec_time=1 \
        -artifact_prefix="$dir/crash-$target-" "$scratch/$target" "${seeds[@]}" \
        >"$scratch/$target.log" 2>&1 || status=$?
    local largest
    largest=$(find "$scratch/$target" -type f -printf '%s\n' | sort -n | tail -n 1)
    # One block per target, whole, however the targets end.
    printf '== fuzz_%s for %ss\n%s\n   new inputs: %s, the largest %s bytes\n' "$target" "$seconds" \
        "$(tail -n 3 "$scratch/$target.log")" "$(find "$scratch/$target" -type f | wc -l)" "${largest:-0}"
    return "$status"
}

# The targets run side by side, one a core, each for its whole time; as many
# at once as their memory limit leaves room for.
cores=$(nproc)
room=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) / (4096 * 1024)))
side_by_side=$((cores < room ? cores : room))
((side_by_side >= 1)) || side_by_side=1
running=0
failed=0
for target in templatereader parameterfile textcodec parameterimport openfile layoutrules; do
    if ((running >= side_by_side)); then
        wait -n || failed=1
        running=$((running - 1))
    fi
    fuzz "$target" &
    running=$((running + 1))
done
while ((running > 0)); do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
