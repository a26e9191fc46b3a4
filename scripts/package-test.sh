#!/usr/bin/env bash
# Builds the Debian package, checks it against Debian's rules (lintian, no
# error or warning), validates its desktop entry and AppStream metadata,
# unpacks it into a temporary root, starts the installed client on a virtual
# display and checks that it shows its start page (read through the web
# engine's remote-debugging endpoint).
#   scripts/package-test.sh          the package built against Qt 5
#   scripts/package-test.sh --qt6    the package built against Qt 6
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
"") qt=5 ;;
--qt6) qt=6 ;;
*) echo "usage: $0 [--qt6]" >&2; exit 2 ;;
esac
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" "$0" "$@"
fi
dir="$top/build-package"
[[ $qt == 6 ]] && dir+="-qt6"
cmake -S "$top" -B "$dir" -DVORLA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DVORLA_WERROR=ON \
    -DVORLA_QT_MAJOR="$qt" >/dev/null
cmake --build "$dir" -j"$(nproc)"
rm -f "$dir"/vorla-client_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/vorla-client_*.deb)
echo "package: $deb"

# The libraries come from the binary, with the lowest version it needs; the
# run-time modules are named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
if [[ $qt == 6 ]]; then
    needed=("libqt6webenginewidgets6 (>=" "libqt6quickwidgets6 (>=" "libc6 (>=" qml6-module-qtquick,
        qml6-module-qtquick-window qml6-module-qtqml-workerscript qt6-translations-l10n)
else
    needed=("libqt5webenginewidgets5 (>=" "libqt5quickwidgets5 (>=" "libc6 (>=" qml-module-qtquick2
        qttranslations5-l10n)
fi
for package in "${needed[@]}"; do
    grep -qF "$package" <<<"$depends" || { echo "Depends lacks $package: $depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/vorla-client ./usr/lib/vorla-client/vorla-client \
    ./usr/lib/vorla-client/data/vorla/chinese/mainInfo.htm \
    ./usr/lib/vorla-client/data/vorla/english/mainInfo.htm \
    ./usr/share/applications/vorla-client.desktop \
    ./usr/share/metainfo/example.vorla.client.metainfo.xml \
    ./usr/share/man/man1/vorla-client.1.gz \
    ./usr/share/doc/vorla-client/copyright ./usr/share/doc/vorla-client/changelog.gz \
    ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/vorla-client.png; do
    grep -qE " $path( -> |$)" <<<"$contents" || { echo "package lacks $path"; exit 1; }
done

# Any error or warning fails; the notes and pedantic remarks are shown.
lintian --fail-on error,warning --info "$deb"
echo "lintian: no errors or warnings"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/vorla-client.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/example.vorla.client.metainfo.xml"
# Each icon of the theme has the size of its folder.
for size in 16 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/vorla-client.png" | grep -q " $size x $size," \
        || { echo "the ${size}x${size} icon has another size"; exit 1; }
done
# The client keeps its settings and the web engine's caches in the user's
# folders; here they are the test's own.
mkdir -p "$root/home" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_DATA_HOME="$root/home/.local/share" \
    XDG_CACHE_HOME="$root/home/.cache" XDG_RUNTIME_DIR="$root/runtime"

# A port nothing listens on now. The web engine takes no port 0, so one is
# picked here; should another program take it before the client does, the
# client says so and the check starts again on another port.
free_port() {
    local port
    for _ in $(seq 1 100); do
        port=$((20000 + RANDOM % 30000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    return 1
}

# 0: the start page showed; 1: it did not; 2: the port was taken.
check() {
    local port
    port=$(free_port) || { echo "no free port found"; return 1; }
    local log="$root/client.log"
    QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:$port QTWEBENGINE_DISABLE_SANDBOX=1 \
        "$root/usr/bin/vorla-client" >"$log" 2>&1 &
    local client=$!
    local expected="file://$root/usr/lib/vorla-client/data/vorla/chinese/mainInfo.htm"
    local pages=""
    # Generous, for a loaded machine: the loop ends as soon as the page shows.
    for _ in $(seq 1 360); do
        if grep -q "Cannot start http server for devtools" "$log"; then
            kill "$client" 2>/dev/null || true
            wait "$client" 2>/dev/null || true
            return 2
        fi
        pages=$(curl -s "http://127.0.0.1:$port/json" || true)
        if grep -q "\"url\": \"$expected\"" <<<"$pages" && ! grep -q '"title": ""' <<<"$pages"; then
            echo "installed client shows its start page:"
            grep '"title"' <<<"$pages"
            kill "$client"
            wait "$client" 2>/dev/null || true
            return 0
        fi
        if ! kill -0 "$client" 2>/dev/null; then
            break
        fi
        sleep 0.5
    done
    echo "the installed client did not show $expected; pages: ${pages:-none}"
    echo "the client said:"
    tail -n 20 "$log"
    kill "$client" 2>/dev/null || true
    wait "$client" 2>/dev/null || true
    return 1
}
for attempt in 1 2 3; do
    status=0
    check || status=$?
    [[ $status -ne 2 ]] && exit "$status"
    echo "the debugging port was taken; another one"
done
exit 1
