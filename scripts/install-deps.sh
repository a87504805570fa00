#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quenlor need, and only those
# that are missing, and generates the C library locales the tests run in (en_US.UTF-8 and
# ru_RU.UTF-8) where they are missing. Uses sudo when not run as root. With --release-test it
# adds lintian, which scripts/release-test.sh runs on the Debian package.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang clang-tidy libclang-rt-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n libxcb1-dev
    libx11-dev libxdamage-dev libxtst-dev
    fonts-dejavu-core fonts-liberation fonts-fantasque-sans
    xvfb xauth x11-utils x11-xserver-utils imagemagick openbox xdotool xclip
    weston qt6-wayland
    desktop-file-utils appstream dpkg-dev file locales
)
if [ "${1:-}" = --release-test ]; then
    packages+=(lintian)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing Debian packages: ${missing[*]}"
    # Through env: sudo's env_reset would drop the variable, and debconf would fall back to
    # asking on a terminal.
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"
fi

# The self-check and comma-locale tests run in these as real locales of the C library.
for locale in en_US ru_RU; do
    if ! locale -a | grep -qx "$locale.utf8"; then
        echo "Generating the locale $locale.UTF-8"
        "${sudo_cmd[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
    fi
done
