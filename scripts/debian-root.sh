# Shell functions for the scripts that try Quenlor in fresh roots of a Debian release, made with
# debootstrap from this machine's own Debian mirror. Source this file after
# scripts/virtual-display.sh (for fail); the functions need root.

# Runs a command in a root as root, with a clean environment.
in_root() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

mounts=(proc sys dev dev/pts dev/shm)
unmount_root() {
    local root=$1 index
    for ((index = ${#mounts[@]} - 1; index >= 0; index--)); do
        if mountpoint -q "$root/${mounts[index]}"; then
            umount "$root/${mounts[index]}"
        fi
    done
}
mount_root() {
    local root=$1 mount
    for mount in "${mounts[@]}"; do
        mount --bind "/$mount" "$root/$mount"
    done
}
remove_root() {
    local root=$1 mount
    unmount_root "$root"
    for mount in "${mounts[@]}"; do
        mountpoint -q "$root/$mount" && fail "$root/$mount is still mounted"
    done
    # --one-file-system: never follow into a mount that is still there.
    rm -rf --one-file-system "$root"
}

# The machine's own Debian mirror or security mirror, as apt knows them.
# Usage: site_of Debian | Debian-Security
site_of() {
    apt-get indextargets --format '$(ORIGIN)|$(LABEL)|$(COMPONENT)|$(IDENTIFIER)|$(SITE)' |
        awk -F'|' -v label="$1" '$1 == "Debian" && $2 == label && $3 == "main" &&
            $4 == "Packages" { print $5; exit }'
}

# Makes a root of SUITE in ROOT with debootstrap's VARIANT and the packages INCLUDE (a comma
# list, may be empty), with the suite's updates and security sources, logging to LOG.
# Usage: make_root SUITE ROOT VARIANT INCLUDE LOG
make_root() {
    local suite=$1 root=$2 variant=$3 include=$4 log=$5 mirror security
    mirror=$(site_of Debian)
    security=$(site_of Debian-Security)
    [ -n "$mirror" ] || fail "apt knows no Debian mirror on this machine"
    debootstrap --variant="$variant" ${include:+--include="$include"} "$suite" "$root" "$mirror" \
        >"$log" 2>&1 || fail "debootstrap failed, see $log"
    {
        echo "deb $mirror $suite main"
        echo "deb $mirror $suite-updates main"
        [ -z "$security" ] || echo "deb $security $suite-security main"
    } >"$root/etc/apt/sources.list"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"
}
