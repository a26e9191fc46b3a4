# Sourced by the bench-*.sh commands: the Release build they run from,
# medians and the goal lines they end with.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir="$top/build-bench"
export QTWEBENGINE_DISABLE_SANDBOX=1

# Runs the calling command again under a virtual display unless it has one.
need_display() { # the command's arguments...
    if [[ -z "${DISPLAY:-}" ]]; then
        "$top/scripts/setup.sh" --tests
        exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
    fi
}

build() { # targets...
    "$top/scripts/setup.sh" --tests
    cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$dir" -j6 --target "$@" datatree >/dev/null
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# "<what> / floor: R× (<detail>) goal ≤ G×: met" or "missed"; the ratio as
# printed, to two decimals, decides.
goal_line() { # what, measured, floor, goal, detail
    awk -v what="$1" -v a="$2" -v b="$3" -v goal="$4" -v detail="$5" 'BEGIN {
        r = sprintf("%.2f", a / b)
        printf "%s / floor: %s× (%s) goal ≤ %.2f×: %s\n", what, r, detail, goal, (r + 0 <= goal + 0) ? "met" : "missed"
    }'
}
