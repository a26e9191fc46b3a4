#!/usr/bin/env bash
# Sets up, builds and runs every test, under a virtual display when there is
# none: the normal suite, the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzzers for a bounded time, and the test of
# the installed Debian package.
#   scripts/run-tests.sh            everything
#   scripts/run-tests.sh --quick    the normal suite only
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/setup.sh" --tests

# The web engine refuses to start as root with its sandbox on; the tests
# alone turn it off.
export QTWEBENGINE_DISABLE_SANDBOX=1
export CTEST_OUTPUT_ON_FAILURE=1
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"

with_display() {
    if [[ -n "${DISPLAY:-}" ]]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
    fi
}

suite() { # build dir, extra cmake arguments...
    local dir=$1
    shift
    cmake -S "$top" -B "$dir" -DVORLA_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    (cd "$dir" && with_display ctest -j"$jobs" --timeout 900)
}

echo "== normal suite"
suite "$top/build-tests"
[[ "${1:-}" == "--quick" ]] && exit 0

echo "== sanitizer suite"
# Any report fails: errors abort, leaks make the program exit non-zero. The
# Mesa driver is preloaded so that it stays mapped until the leak check and
# its own allocations can be told apart from ours (see lsan.supp).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0"
preload="$(gcc -print-file-name=libasan.so) $(ls /usr/lib/*/dri/swrast_dri.so | head -n 1)"
cmake -S "$top" -B "$top/build-asan" -DVORLA_WERROR=ON -DVORLA_SANITIZE=ON >/dev/null
cmake --build "$top/build-asan" -j"$jobs"
(cd "$top/build-asan" && with_display env LD_PRELOAD="$preload" ctest -j"$jobs" --timeout 900)
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

echo "== fuzzers"
"$top/scripts/fuzz.sh" "${VORLA_FUZZ_SECONDS:-60}"

echo "== package"
"$top/scripts/package-test.sh"
echo "all stages passed"
