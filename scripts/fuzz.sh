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
for target in templatereader parameterfile textcodec parameterimport openfile layoutrules; do
    echo "== fuzz_$target for ${seconds}s"
    seeds=()
    [[ -d "$scratch/seeds/$target" ]] && seeds+=("$scratch/seeds/$target")
    [[ -d "$top/tests/fuzz/corpus/$target" ]] && seeds+=("$top/tests/fuzz/corpus/$target")
    # New inputs go to the first folder, a scratch one; the committed seeds
    # stay as they are.
    mkdir "$scratch/$target"
    # Large inputs take long to run; time goes to each input by its worth per
    # second of running.
    "$dir/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len="$max_len" \
        -entropic_scale_per_exec_time=1 \
        -artifact_prefix="$dir/crash-$target-" "$scratch/$target" "${seeds[@]}" 2>&1 | tail -n 3
    largest=$(find "$scratch/$target" -type f -printf '%s\n' | sort -n | tail -n 1)
    echo "   new inputs: $(find "$scratch/$target" -type f | wc -l), the largest ${largest:-0} bytes"
done
