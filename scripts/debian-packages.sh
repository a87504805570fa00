# Shell functions, sourced by the commands that install what they need from Debian: only what is
# missing, through sudo when not run as root. sudo_cmd is the prefix for a command run as root.

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

# Installs those of the packages given that are not installed, and names them.
# Usage: install_missing_packages PACKAGE...
install_missing_packages() {
    local missing=() package status
    for package in "$@"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
        [ "$status" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    # Through env: sudo's env_reset would drop the variable, and debconf would fall back to
    # asking on a terminal.
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"
}

# Generates a C library locale where it is missing. Usage: generate_locale ru_RU
generate_locale() {
    if ! locale -a | grep -qx "$1.utf8"; then
        echo "Generating the locale $1.UTF-8"
        "${sudo_cmd[@]}" localedef -i "$1" -f UTF-8 "$1.UTF-8"
    fi
}
