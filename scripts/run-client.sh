#!/usr/bin/env bash
# Sets up, builds and starts the client on the sample document tree.
#
# The web engine refuses to run as root, and the client keeps its sandbox,
# so it is never started as root: under sudo the script installs what is
# missing as root and then builds and starts the client as the user who ran
# sudo; logged in as root, it builds the client and says how to start it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
client="$top/build/vorla-client"
"$top/scripts/setup.sh"

build() {
    cmake -S "$top" -B "$top/build" -DVORLA_TESTS=OFF >/dev/null
    cmake --build "$top/build" -j"$(nproc)"
}

# Whether user may build in the checkout: a build folder left by root
# would stand in the way of the user's own builds later.
can_build_as() {
    runuser -u "$1" -- test -w "$top" \
        && { [[ ! -e "$top/build" ]] || runuser -u "$1" -- test -w "$top/build"; }
}

if [[ $(id -u) -ne 0 ]]; then
    build
    exec "$client" "$@"
fi

user=${SUDO_USER:-}
if [[ -n "$user" && "$user" != root ]]; then
    # The user's own session folder, which sudo does not pass on.
    runtime="/run/user/$(id -u "$user")"
    as_user=(runuser -u "$user" -- env XDG_RUNTIME_DIR="$runtime")
    [[ -d "$runtime" ]] || as_user=(runuser -u "$user" -- env -u XDG_RUNTIME_DIR)
    if can_build_as "$user"; then
        exec "${as_user[@]}" "$0" "$@"
    fi
    build
    if runuser -u "$user" -- test -x "$client"; then
        exec "${as_user[@]}" "$client" "$@"
    fi
    echo "run-client.sh: $user cannot reach $client; its web view does not run as root, so start it as a user who can read the checkout." >&2
    exit 1
fi

build
echo "run-client.sh: built $client, but its web view does not run as root; as an ordinary user run $client, or run this script with sudo from that user's account." >&2
exit 1
