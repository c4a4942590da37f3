#!/usr/bin/env bash
# Builds the Debian packages of the game (velmo) and of the reference services
# (velmo-services) from a "release" preset build in build-package/ (install
# prefix /usr, Debian's hardening flags) and checks them: lintian must report
# no error, the metainfo must pass appstreamcli and the menu entry
# desktop-file-validate. The packages are left in build-package/packages/.
# VELMO_JOBS limits parallel compile jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh

# What making and checking the packages takes beyond building the game.
TOOLS=(dpkg-dev lintian appstream desktop-file-utils)
missing=()
for p in "${TOOLS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "package: missing packages. Run:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; }
fi

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The programs find Qt where Debian keeps it: no run path of their own.
cmake --preset release -B build-package -DVELMO_PACKAGE=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_RPATH=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-package --parallel "${VELMO_JOBS:-$(nproc)}"

out=$PWD/build-package/packages
rm -rf "$out"
(cd build-package && cpack -G DEB -B "$out" >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
arch=$(dpkg --print-architecture)
debs=("$out/velmo_${version}_${arch}.deb" "$out/velmo-services_${version}_${arch}.deb")
for deb in "${debs[@]}"; do
    [ -f "$deb" ] || { echo "package: cpack made no $(basename "$deb"):" >&2; ls "$out" >&2; exit 1; }
done

# Errors fail; warnings are printed (the README lists the ones that stay, and why).
lintian --fail-on error --tag-display-limit 0 "${debs[@]}"

# The game's menu entry and metainfo, as installed.
check=$(mktemp -d)
trap 'rm -rf "$check"' EXIT
dpkg-deb -x "${debs[0]}" "$check"
desktop-file-validate "$check"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic --explain "$check"/usr/share/metainfo/*.metainfo.xml
echo "package: ${debs[*]}"
