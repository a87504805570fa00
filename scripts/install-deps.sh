#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quenlor need, and only those
# that are missing, and generates the C library locales the tests run in (en_US.UTF-8,
# ru_RU.UTF-8 and de_DE.UTF-8) where they are missing. Uses sudo when not run as root. With
# --release-test it adds lintian, which scripts/release-test.sh runs on the Debian package.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang clang-tidy libclang-rt-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libxcb1-dev
    libx11-dev libxdamage-dev libxtst-dev
    fonts-dejavu-core fonts-liberation fonts-fantasque-sans
    xvfb xauth x11-utils x11-xserver-utils imagemagick openbox xdotool xclip
    weston qt6-wayland
    orca dbus at-spi2-core procps python3-pyatspi
    desktop-file-utils appstream dpkg-dev file locales
)
if [ "${1:-}" = --release-test ]; then
    packages+=(lintian)
fi

# shellcheck source=debian-packages.sh
source "$(dirname "$0")/debian-packages.sh"
install_missing_packages "${packages[@]}"

# The self-check, comma-locale, Qt texts and result selection tests run in these as real locales
# of the C library.
generate_locale en_US
generate_locale ru_RU
generate_locale de_DE
