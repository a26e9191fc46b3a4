#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a bounded time; any crash,
# leak or sanitizer report fails.
#   scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
dir="$top/build-fuzz"
cmake -S "$top/tests/fuzz" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir" -j"$(nproc)"
for target in templatereader parameterfile textcodec parameterimport layoutrules; do
    echo "== fuzz_$target for ${seconds}s"
    scratch=$(mktemp -d)
    # New inputs go to the scratch folder; the committed seeds stay as they are.
    "$dir/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len=65536 \
        -artifact_prefix="$dir/crash-$target-" "$scratch" "$top/tests/fuzz/corpus/$target" 2>&1 | tail -n 3
    rm -rf "$scratch"
done
