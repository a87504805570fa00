#!/usr/bin/env bash
# Builds Quenlor's Debian packages from this tree with Debian's own tools (dpkg-buildpackage and
# debhelper, from debian/), test suite included, into build/deb/: quenlor and quenlor-dbgsym.
# First installs the Build-Depends that are missing, through sudo when not run as root.
# DEB_BUILD_OPTIONS=nocheck in the environment leaves out the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-packages.sh

install_missing_packages dpkg-dev
if ! dpkg-checkbuilddeps 2>/dev/null; then
    echo "Installing the missing Build-Depends of debian/control"
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq \
        --no-install-recommends ./
fi

# dpkg-buildpackage builds in the tree and writes the packages beside it: both happen in a copy
# of the tree's files (those git tracks or would, as they are now) in build/deb/.
version=$(dpkg-parsechangelog -S Version)
source_dir=build/deb/quenlor-$version
rm -rf build/deb
mkdir -p "$source_dir"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$source_dir"
(cd "$source_dir" && dpkg-buildpackage -us -uc -b)
rm -rf "$source_dir"
ls build/deb/quenlor_*.deb
