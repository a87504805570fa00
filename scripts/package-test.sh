#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, and tries it on a clean Debian 12 system:
# makes a minimal bookworm root with debootstrap from this machine's Debian mirror, installs the
# package there with apt (so every dependency comes from the package's own relations), starts
# the program from its desktop entry's Exec line on a virtual display, saves a screenshot of the
# start window, then purges the package and checks that nothing of it is left. Twice: with its
# Depends only, then as apt installs it by default, Recommends included.
#
# Needs root (debootstrap, chroot) and the network; downloads about 100 MB, so it is not part of
# scripts/test.sh. Leaves the screenshots and the logs in build/package-test/.
# QUENLOR_DEBIAN_MIRROR=URL overrides the mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-display.sh

if [ "$(id -u)" -ne 0 ]; then
    echo "package-test.sh needs root (debootstrap and chroot)" >&2
    exit 1
fi

work=$PWD/build/package-test
root=$work/root

step() { echo "== $*"; }
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

cleanup() {
    stop_virtual_display
    if mountpoint -q "$root/proc"; then
        umount "$root/proc"
    fi
    # --one-file-system: never follow into a mount that is still there.
    if [ -d "$root" ] && ! mountpoint -q "$root/proc"; then
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
cleanup
mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.list "$work"/*.log

step "Tools"
bash scripts/install-deps.sh --package-test

step "Package"
cmake --preset default >/dev/null
cmake --build --preset default
rm -f build/default/quenlor_*.deb
(cd build/default && cpack -G DEB >/dev/null)
deb=$(ls build/default/quenlor_*.deb)
echo "$deb"

step "lintian --pedantic -I"
lintian --pedantic -I "$deb" 2>&1 | grep -v 'running with root privileges' |
    tee "$work/lintian.log" || true
[ -s "$work/lintian.log" ] || echo "(no tags)"
# Notes fail too: there are none, so one that appears is a regression (lost hardening, say).
if grep -q '^[EWIP]:' "$work/lintian.log"; then
    fail "lintian reports tags"
fi

# The machine's own mirror for Debian 12 main, as apt knows it.
mirror=${QUENLOR_DEBIAN_MIRROR:-$(apt-cache policy |
    awk '$3 == "bookworm/main" && $4 == "amd64" { print $2; exit }')}
[ -n "$mirror" ] || fail "no Debian bookworm mirror configured in apt; set QUENLOR_DEBIAN_MIRROR"

step "Minimal Debian 12 root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap failed, see $work/debootstrap.log"
mount -t proc proc "$root/proc"
in_root apt-get update -qq

# Every path of the root except what apt, dpkg and the kernel keep changing.
list_root() {
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/cache \
        -o -path ./var/log -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune -o -print) |
        sort
}
list_root >"$work/before.list"
in_root dpkg-query -W -f='${Package}\n' | sort >"$work/packages-before.list"

desktop_entry=usr/share/applications/org.quenlor.quenlor.desktop
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|/$||' | sort >"$work/package-files.list"
cp "$deb" "$root/tmp/"
start_virtual_display

# Screenshot of the start window, started by the command line CMD... on the virtual display,
# into FILE.png. Usage: screenshot_start_window FILE CMD...
screenshot_start_window() {
    local file=$1 pid window
    shift
    "$@" >"$work/$file.log" 2>&1 &
    pid=$!
    window=$(wait_for_window "$form1_title") || { cat "$work/$file.log"; fail "no window"; }
    sleep 1 # let the first paint finish
    import -window "$window" "$work/$file.png"
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "window $window, screenshot $work/$file.png"
    if [ -s "$work/$file.log" ]; then
        echo "program output:"
        sed 's/^/    /' "$work/$file.log"
    fi
}

# The program built here, for comparison: fonts missing from the clean root show as a large
# difference in the texts.
screenshot_start_window form1-build-machine env LANG=C.UTF-8 build/default/app/quenlor

# Installs the package in the root with apt-get and the OPTIONS, starts it from its desktop
# entry into NAME.png, purges it and checks that the root is as before. Usage: try NAME OPTIONS...
try() {
    local name=$1 exec_line missing ours extra_packages
    shift
    step "$name: apt-get install" "$@" "./$(basename "$deb")"
    in_root sh -c "cd /tmp && apt-get install -y $* ./$(basename "$deb")" \
        >"$work/$name-install.log" 2>&1 ||
        { tail -20 "$work/$name-install.log"; fail "the package does not install"; }
    comm -13 "$work/packages-before.list" <(in_root dpkg-query -W -f='${Package}\n' | sort) \
        >"$work/$name-packages.list"
    echo "$(wc -l <"$work/$name-packages.list") packages installed, among them the fonts:" \
        $(grep '^fonts-' "$work/$name-packages.list")
    missing=$(in_root ldd /usr/bin/quenlor | grep 'not found' || true)
    [ -z "$missing" ] || fail "libraries missing in the clean root: $missing"

    exec_line=$(sed -n 's/^Exec=//p' "$root/$desktop_entry" | sed 's/ *%[fFuUik]//g')
    [ -n "$exec_line" ] || fail "no Exec line in the desktop entry"
    echo "starting Exec=$exec_line on $DISPLAY"
    # Xvfb also listens on the abstract socket of its display, which the chroot shares, so the
    # root needs no view of the host's /tmp/.X11-unix.
    screenshot_start_window "$name" chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin \
        HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" sh -c "exec $exec_line"

    in_root apt-get purge -y quenlor >"$work/$name-remove.log" 2>&1 || fail "purge failed"
    in_root apt-get autoremove --purge -y >>"$work/$name-remove.log" 2>&1 ||
        fail "autoremove failed"
    if in_root dpkg-query -W quenlor >/dev/null 2>&1; then
        fail "dpkg still knows the package"
    fi
    list_root | comm -13 "$work/before.list" - >"$work/$name-left.list"
    ours=$(comm -12 "$work/$name-left.list" "$work/package-files.list"
        find "$root" -xdev -iname '*quenlor*' -not -path "$root/tmp/*" -not -path "$root/var/log/*")
    [ -z "$ours" ] || fail "left behind after the purge: $ours"
    extra_packages=$(comm -13 "$work/packages-before.list" \
        <(in_root dpkg-query -W -f='${Package}\n' | sort))
    [ -z "$extra_packages" ] || fail "packages left behind after autoremove: $extra_packages"
    # Run-time directories, system users and the like that the dependencies' maintainer
    # scripts made stay after their purge, as on any Debian system; listed for the record.
    echo "purged: nothing of the package left, no package left;" \
        "$(wc -l <"$work/$name-left.list") paths left by dependencies ($name-left.list)"
}

# Depends alone, as on a machine that installs no recommended packages.
try depends-only --no-install-recommends
# The ordinary install, Recommends included: its window must be the one built here.
try ordinary
stop_virtual_display
declare -A different
pixels=$(identify -format '%[fx:w*h]' "$work/ordinary.png")
for name in depends-only ordinary; do
    different[$name]=$(compare -metric AE -fuzz 20% "$work/$name.png" \
        "$work/form1-build-machine.png" null: 2>&1 || true)
    echo "$name: pixels differing from the build machine's window: ${different[$name]} of $pixels"
done
[ "${different[ordinary]}" -le $((pixels / 100)) ] ||
    fail "the window differs from the build machine's in more than 1 % of its pixels"

step "Package test passed"
