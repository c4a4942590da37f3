#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Velmo
# needs, when it is missing. As root it runs apt-get; otherwise it prints the
# one apt-get line to run.
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev qt6-multimedia-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-qpa-plugins
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtquick-templates
    qml6-module-qtquick-shapes qml6-module-qttest qml6-module-qtmultimedia
    libqt6sql6-sqlite libsqlite3-dev libqt6sql6-mysql mariadb-server galera-4 rsync iproute2 haproxy qcoro-qt6-dev nlohmann-json3-dev
    libgl-dev libxkbcommon-dev fonts-dejavu-core curl librsvg2-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
