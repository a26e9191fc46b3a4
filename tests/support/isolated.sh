#!/usr/bin/env bash
# Runs one test command away from the machine it runs on:
# - as root, in a mount table of its own, in which the machine's USB sticks
#   and SD cards (the mounts below /media and /run/media) are unmounted and
#   both folders are covered with empty file systems: the test sees only the
#   drives it mounts itself, writes nothing onto a real stick, and what it
#   mounts no other program sees;
# - with a home, settings, data, cache, runtime and temporary folder of its
#   own, removed when it ends;
# - in the C locale with UTF-8 text, whatever the machine's locale: the
#   client's first start takes its language from it.
# Without root the mounts stay as they are; the tests that depend on the
# drive list skip while a drive is mounted (see skipWhileDrivesMounted in
# testsupport.h).
#   isolated.sh COMMAND [ARGUMENTS...]
set -u

if [[ "${VORLA_TEST_OWN_MOUNTS:-}" != 1 && $(id -u) -eq 0 ]] \
    && unshare --mount --propagation private true 2>/dev/null; then
    VORLA_TEST_OWN_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi

if [[ "${VORLA_TEST_OWN_MOUNTS:-}" == 1 ]]; then
    # The table writes a blank, tab, newline or backslash of a path as a
    # backslash and three octal digits.
    while IFS= read -r escaped; do
        drive=$(printf '%b' "${escaped//\\/\\0}")
        umount -l "$drive" 2>/dev/null || true
    done < <(awk '$5 ~ "^(/run)?/media/" { print $5 }' /proc/self/mountinfo | sort -r)
    for folder in /media /run/media; do
        if [[ -d $folder ]]; then
            mount -t tmpfs -o size=64k,mode=755 vorla-test-media "$folder" || exit 1
        fi
    done
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorla-test.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch"/{home,config,data,cache,runtime,tmp} || exit 1
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp"
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8 LANG=C.UTF-8
"$@"
