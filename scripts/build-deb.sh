#!/usr/bin/env bash
# Builds Quenlor's Debian packages from this tree with Debian's own tools (dpkg-buildpackage and
# debhelper, from debian/), test suite included, and moves them into build/deb/: quenlor and
# quenlor-dbgsym. First installs the Build-Depends that are missing, through sudo when not run as
# root. DEB_BUILD_OPTIONS=nocheck in the environment leaves out the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-packages.sh

install_missing_packages dpkg-dev
if ! dpkg-checkbuilddeps 2>/dev/null; then
    echo "Installing the missing Build-Depends of debian/control"
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq \
        --no-install-recommends ./
fi
dpkg-buildpackage -us -uc -b
debian/rules clean >/dev/null

# dpkg-buildpackage writes beside the tree.
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
mkdir -p build/deb
for file in "quenlor_${version}_$arch".{deb,buildinfo,changes} "quenlor-dbgsym_${version}_$arch.deb"; do
    mv "../$file" build/deb/
done
echo "build/deb/quenlor_${version}_$arch.deb"
