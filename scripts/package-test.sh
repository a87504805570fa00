#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, and tries it on a clean Debian 12 system:
# makes a minimal bookworm root with debootstrap from this machine's Debian mirror, installs the
# package there with apt (so every dependency comes from its Depends), starts the program from
# its desktop entry's Exec line on a virtual display, saves a screenshot of the start window,
# then purges the package and checks that nothing of it is left.
#
# Needs root (debootstrap, chroot) and the network; downloads about 100 MB, so it is not part of
# scripts/test.sh. Leaves the screenshot and the logs in build/package-test/.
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
window_title="Перевод единиц измерения"

step() { echo "== $*"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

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
mkdir -p "$work"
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
rm -f "$work"/*.png "$work"/*.list "$work"/{debootstrap,install,program,remove}.log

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

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root sh -c "cd /tmp && apt-get install -y ./$(basename "$deb")" >"$work/install.log" 2>&1 ||
    { tail -20 "$work/install.log"; fail "the package does not install"; }
comm -13 "$work/packages-before.list" <(in_root dpkg-query -W -f='${Package}\n' | sort) \
    >"$work/packages-installed.list"
echo "$(wc -l <"$work/packages-installed.list") packages installed, among them the fonts:" \
    $(grep '^fonts-' "$work/packages-installed.list")
in_root dpkg-query -W quenlor

missing=$(in_root ldd /usr/bin/quenlor | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries missing in the clean root: $missing"

step "Start from the desktop entry on Xvfb"
desktop_entry=$root/usr/share/applications/org.quenlor.Quenlor.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop_entry" | sed 's/ *%[fFuUik]//g')
[ -n "$exec_line" ] || fail "no Exec line in the desktop entry"
echo "Exec=$exec_line"
start_virtual_display
# Xvfb also listens on the abstract socket of its display, which the chroot shares, so the
# root needs no view of the host's /tmp/.X11-unix.
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
    sh -c "exec $exec_line" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "$window_title") || { cat "$work/program.log"; fail "no window"; }
sleep 1 # let the first paint finish
import -window "$window" "$work/form1-clean-root.png"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
echo "window $window, screenshot $work/form1-clean-root.png"
if [ -s "$work/program.log" ]; then
    echo "program output:"
    cat "$work/program.log"
fi

# The same window of the program built here, on the same display, for comparison: fonts missing
# from the clean root would show as a large difference in the texts.
build/default/ui/quenlor >/dev/null 2>&1 &
host_pid=$!
host_window=$(wait_for_window "$window_title")
sleep 1
import -window "$host_window" "$work/form1-build-machine.png"
kill "$host_pid"
wait "$host_pid" 2>/dev/null || true
stop_virtual_display
pixels=$(identify -format '%[fx:w*h]' "$work/form1-clean-root.png")
different=$(compare -metric AE -fuzz 20% "$work/form1-clean-root.png" \
    "$work/form1-build-machine.png" null: 2>&1 || true)
echo "pixels differing from the build machine's window: $different of $pixels"
[ "$different" -le $((pixels / 100)) ] ||
    fail "the window differs from the build machine's in more than 1 % of its pixels"

step "Purge"
in_root apt-get purge -y quenlor >"$work/remove.log" 2>&1 || fail "apt-get purge failed"
in_root apt-get autoremove --purge -y >>"$work/remove.log" 2>&1 || fail "autoremove failed"
if in_root dpkg-query -W quenlor >/dev/null 2>&1; then
    fail "dpkg still knows the package"
fi
in_root dpkg-query -W -f='${Package}\n' | sort >"$work/packages-after.list"
list_root >"$work/after.list"
comm -13 "$work/before.list" "$work/after.list" >"$work/new-paths.list"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|/$||' | sort >"$work/package-files.list"
ours=$(comm -12 "$work/new-paths.list" "$work/package-files.list"
    find "$root" -xdev -iname '*quenlor*' -not -path "$root/tmp/*" -not -path "$root/var/log/*")
[ -z "$ours" ] || fail "left behind after the purge: $ours"
extra_packages=$(comm -13 "$work/packages-before.list" "$work/packages-after.list")
[ -z "$extra_packages" ] || fail "packages left behind after autoremove: $extra_packages"
echo "nothing of the package left, and the same $(wc -l <"$work/packages-after.list") packages" \
    "as before"
# Run-time directories, system users and the like that the dependencies' maintainer scripts made
# stay after their purge, as on any Debian system; listed for the record.
echo "$(wc -l <"$work/new-paths.list") paths left by the dependencies (new-paths.list):" \
    $(head -5 "$work/new-paths.list") ...

step "Package test passed"
