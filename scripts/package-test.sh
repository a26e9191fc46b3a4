#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root, starts the
# installed client on a virtual display and checks that it shows its start
# page (read through the web engine's remote-debugging endpoint).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi
dir="$top/build-package"
cmake -S "$top" -B "$dir" -DVORLA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DVORLA_WERROR=ON >/dev/null
cmake --build "$dir" -j"$(nproc)"
rm -f "$dir"/vorla-client_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/vorla-client_*.deb)
echo "package: $deb"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt5webenginewidgets5 libqt5quickwidgets5 qml-module-qtquick2 qttranslations5-l10n; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/vorla-client ./usr/lib/vorla-client/vorla-client \
    ./usr/lib/vorla-client/data/vorla/chinese/mainInfo.htm \
    ./usr/lib/vorla-client/data/vorla/english/mainInfo.htm \
    ./usr/share/applications/vorla-client.desktop \
    ./usr/share/icons/hicolor/256x256/apps/vorla-client.png; do
    grep -q " $path" <<<"$contents" || { echo "package lacks $path"; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
check() {
    local port=9333
    QTWEBENGINE_REMOTE_DEBUGGING=$port QTWEBENGINE_DISABLE_SANDBOX=1 "$root/usr/bin/vorla-client" >/dev/null 2>&1 &
    local client=$!
    local expected="file://$root/usr/lib/vorla-client/data/vorla/chinese/mainInfo.htm"
    for _ in $(seq 1 120); do
        pages=$(curl -s "http://127.0.0.1:$port/json" || true)
        if grep -q "\"url\": \"$expected\"" <<<"$pages" && ! grep -q '"title": ""' <<<"$pages"; then
            echo "installed client shows its start page:"
            grep '"title"' <<<"$pages"
            kill "$client"
            return 0
        fi
        sleep 0.5
    done
    echo "the installed client did not show $expected; pages: ${pages:-none}"
    kill "$client" || true
    return 1
}
check
