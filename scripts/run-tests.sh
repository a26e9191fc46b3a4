#!/usr/bin/env bash
# Sets up, builds and runs every test, each on a virtual display of its own:
# the normal suite, the normal suite built against Qt 6, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer (against Qt 5: under
# Qt 6 the web engine trips the type-mismatch check), the fuzzers for a
# bounded time, and the test of the installed Debian package.
#   scripts/run-tests.sh            everything
#   scripts/run-tests.sh --quick    the normal suites only
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/setup.sh" --tests --qt6

# The tests turn the web engine's sandbox off themselves (it refuses to start
# as root with it on); nothing else here does.
export CTEST_OUTPUT_ON_FAILURE=1
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"

# LeakSanitizer's own tracer now and then crashes while it stops the web
# engine's threads at a test's exit ("LeakSanitizer has encountered a fatal
# error"): the test fails though every function of it passed, and its leak
# check never ran. True when every failure of the last run was of that kind.
only_lost_leak_checks() { # build dir
    awk '
        / Testing: / { lost = 0; passed = 0; failed = 0 }
        /LeakSanitizer has encountered a fatal error/ { lost = 1 }
        /^Totals: .*passed, 0 failed,/ { passed = 1 }
        /^Test Failed/ { failed = 1 }
        /" end time: / { if (failed) { any = 1; if (!(lost && passed)) other = 1 } }
        END { exit !(any && !other) }
    ' "$1/Testing/Temporary/LastTest.log"
}

suite() { # build dir, extra cmake arguments...
    local dir=$1
    shift
    cmake -S "$top" -B "$dir" -DVORLA_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    # Every test starts a virtual display of its own.
    (cd "$dir" && ctest -j"$jobs" --timeout 900) && return
    # Any other failure stands; those tests alone run once more, leak check
    # and all.
    only_lost_leak_checks "$dir" || return 1
    echo "== once more, the tests whose leak check did not run"
    (cd "$dir" && ctest --rerun-failed --timeout 900)
}

# Each stage says how long it took, and the run its total.
minutes() { # seconds
    printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}
stage() { # name, command...
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name took $(minutes $((SECONDS - started)))"
}

stage "normal suite" suite "$top/build-tests"
# The benchmarks are commands, not tests: built once (and so compiled without
# warnings) above, left out of the builds that only run the tests. The Qt 6
# build is optimised as the others but without debugging information, a
# fifth of its compile time.
stage "normal suite, Qt 6" suite "$top/build-tests-qt6" -DVORLA_QT_MAJOR=6 -DVORLA_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
if [[ "${1:-}" != "--quick" ]]; then
    stage "sanitizer suite" suite "$top/build-asan" -DVORLA_SANITIZE=ON -DVORLA_BENCHMARKS=OFF
    stage "fuzzers" "$top/scripts/fuzz.sh" "${VORLA_FUZZ_SECONDS:-60}"
    stage "package" "$top/scripts/package-test.sh"
fi
echo "all stages passed in $(minutes "$SECONDS")"
