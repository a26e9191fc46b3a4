#!/usr/bin/env bash
# Installs the Debian packages the client needs to build and run (and, with
# --tests, to test; with --qt6, to build and test against Qt 6 as well) that
# are not installed yet. Uses sudo when not root.
set -euo pipefail

tests=false
qt6=false
for option in "$@"; do
    case $option in
    --tests) tests=true ;;
    --qt6) qt6=true ;;
    *) echo "usage: $0 [--tests] [--qt6]" >&2; exit 2 ;;
    esac
done

# The linguist tools compile the translations and keep them up to date.
packages=(cmake g++ make qtbase5-dev qtdeclarative5-dev qtwebengine5-dev qml-module-qtquick2
    qttools5-dev qttools5-dev-tools qttranslations5-l10n fonts-noto-cjk fonts-dejavu-extra libgl1-mesa-dri)
if $qt6; then
    packages+=(qt6-base-dev qt6-declarative-dev qt6-webengine-dev qt6-tools-dev qt6-tools-dev-tools
        qt6-l10n-tools qml6-module-qtquick
        qml6-module-qtquick-window qml6-module-qtqml-workerscript qt6-translations-l10n libgl-dev)
fi
if $tests; then
    # The styled controls draw the rows the parameter page's look is checked
    # against, and the page benchmark's floor; the test module runs the
    # page script's Qt Quick test; xrdb sets a test desktop's scale; openbox
    # frames and maximises the window on the small test screens. The
    # package test checks the package against Debian's rules and its desktop
    # entry and metadata.
    packages+=(xvfb xauth xdotool curl clang libclang-rt-14-dev dpkg-dev qml-module-qtquick-controls
        qml-module-qttest x11-xserver-utils openbox lintian desktop-file-utils appstream file)
    $qt6 && packages+=(qml6-module-qttest)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
