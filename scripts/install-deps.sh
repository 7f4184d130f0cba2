#!/bin/sh
# Installs the Debian packages Huedora needs to build, run and test, and only
# those that are missing. Runs apt-get through sudo when not root; without
# sudo it names the command for root to run instead.
set -eu

packages="
    g++ cmake ninja-build pkg-config fonts-dejavu-core fonts-liberation2
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-image-formats-plugins
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-ipafont-gothic
    libx11-dev libxtst-dev libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev
    xvfb xauth xdotool xclip x11-utils x11-xserver-utils openbox strace acl
    dbus at-spi2-core python3-pyatspi python3-dbus python3-gi chromium
    desktop-file-utils appstream
    dpkg-dev debhelper lintian
    clang libclang-rt-14-dev clang-format
"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
else
    echo "Missing packages:$missing" >&2
    echo "Not root and no sudo: as root, run" >&2
    echo "    apt-get update && apt-get install --no-install-recommends$missing" >&2
    exit 1
fi
echo "Installing:$missing"
$sudo apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
