#!/usr/bin/env bash
# Tries Quenlor on a fresh machine of a Debian release, as a new user would, and tries its Debian
# package there. Usage: sudo bash scripts/release-test.sh SUITE (bookworm, trixie, ...).
#
# 1. Makes a minimal root of SUITE with debootstrap from this machine's own Debian mirror (as apt
#    knows it), with the suite's updates and security sources, and a user with sudo.
# 2. Clones the project's committed tree there and, as that user, runs the README's two commands:
#    scripts/run.sh (which must save the five screenshots) and scripts/test.sh.
# 3. Builds the Debian package there (scripts/build-deb.sh, without the tests it has just run) and
#    runs the suite's lintian --pedantic on it: any tag fails.
# 4. Installs the package with apt in a second, untouched root of SUITE, twice: with its Depends
#    alone, then as apt installs by default. Each time it starts the program from its desktop
#    entry's Exec line, compares its window with the same window of the program built in step 2
#    (the pictures must be the same to the pixel), purges it and checks that nothing of it and no
#    package is left.
#
# Needs root (debootstrap, chroot, mounts) and the network, and takes several minutes, so it is
# not part of scripts/test.sh. Leaves its logs and pictures in build/release-test/SUITE/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-display.sh
source scripts/debian-root.sh

suite=${1:-}
[ -n "$suite" ] || fail "usage: release-test.sh SUITE"
[ "$(id -u)" -eq 0 ] || fail "release-test.sh needs root (debootstrap, chroot, mounts)"
for tool in debootstrap git; do
    command -v "$tool" >/dev/null || fail "release-test.sh needs $tool"
done

repository=$PWD
work=$PWD/build/release-test/$suite
dev=$work/dev         # the new user's machine
clean=$work/clean     # an untouched machine for the package
user=pupil
started=$SECONDS

step() { echo "== $suite, $((SECONDS - started)) s: $*"; }

# Runs a shell command in the project's clone as the new user, in a login shell as on a console.
as_user() { chroot "$dev" su - "$user" -c "cd quenlor && $1"; }

cleanup() {
    [ -n "${display_pid:-}" ] && kill "$display_pid" 2>/dev/null
    [ -n "${display_pid:-}" ] && wait "$display_pid" 2>/dev/null
    for root in "$dev" "$clean"; do
        [ -d "$root" ] && remove_root "$root"
    done
    return 0
}
trap cleanup EXIT
cleanup
mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.list "$work"/*.log "$work"/*.deb

mirror=$(site_of Debian)
step "minimal root of $suite from $mirror"
base=$work/base.tar
make_root "$suite" "$dev" minbase ca-certificates,git,sudo "$work/debootstrap.log"
tar -C "$dev" -cf "$base" .
mkdir -p "$clean"
tar -C "$clean" -xf "$base"
rm -f "$base"
mount_root "$dev"
mount_root "$clean"
in_root "$dev" apt-get update -qq
in_root "$clean" apt-get update -qq
release=$(. "$dev/etc/os-release" && echo "$PRETTY_NAME")
echo "$release"

step "a new user and a clone of the project"
in_root "$dev" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$dev/etc/sudoers.d/$user"
git clone --quiet --no-local "$repository" "$dev/home/$user/quenlor"
echo "commit $(git -C "$dev/home/$user/quenlor" log -1 --format='%h %s')"
in_root "$dev" chown -R "$user:$user" "/home/$user/quenlor"

# The README's two commands, timed.
timed() {
    local name=$1 command=$2 begun=$SECONDS
    step "$command"
    as_user "$command" >"$work/$name.log" 2>&1 ||
        { tail -n 40 "$work/$name.log"; fail "$command failed, see $work/$name.log"; }
    echo "$command: $((SECONDS - begun)) s" | tee -a "$work/times.log"
}
: >"$work/times.log"
timed run "bash scripts/run.sh"
for form in form1 form2 form3 form4 form5; do
    [ -s "$dev/home/$user/quenlor/build/screenshots/$form.png" ] ||
        fail "scripts/run.sh saved no $form.png"
done
cp "$dev/home/$user/quenlor/build/screenshots/"*.png "$work/"
timed test "bash scripts/test.sh"
grep -E '^(100% tests passed|[0-9]+% tests passed)' "$work/test.log" || true

step "the Debian package and lintian --pedantic"
as_user "bash scripts/install-deps.sh --release-test >/dev/null" || fail "no lintian"
# The suite has just run: the package build leaves it out. Five jobs, on a machine shared with
# other builds (dpkg-buildpackage would take one a core).
as_user "rm -rf build/deb && DEB_BUILD_OPTIONS='nocheck parallel=5' bash scripts/build-deb.sh" \
    >"$work/build-deb.log" 2>&1 || { tail -n 40 "$work/build-deb.log"; fail "build-deb.sh failed"; }
deb=$(ls "$dev/home/$user/quenlor/build/deb/"quenlor_*.deb)
cp "$deb" "$work/"
deb=$work/$(basename "$deb")
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
as_user "lintian --pedantic -I build/deb/$(basename "$deb")" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^[EWIPX]:' "$work/lintian.log"; then
    fail "lintian reports tags"
fi
echo "(no tags)"

# The window of Form1 on a virtual display, started by CMD... as root in ROOT, saved as NAME.png
# in the new user's /tmp and in the work folder once it has painted itself; the text cursor in the
# empty, focused Text1, found where it blinks, is painted over. Usage: capture_form1 NAME ROOT
# CMD...
# Xvfb, ImageMagick and the window tools are those of the new user's root, which step 2 installed.
in_display() { in_root "$dev" env DISPLAY="$DISPLAY" "$@"; }
xvfb_number=$work/display
: >"$xvfb_number"
chroot "$dev" /usr/bin/env -i PATH=/usr/bin:/bin Xvfb -displayfd 3 -screen 0 1280x1024x24 \
    -nolisten tcp -noreset 3>"$xvfb_number" 2>/dev/null &
display_pid=$!
poll_until 30 test -s "$xvfb_number" || fail "Xvfb did not start"
DISPLAY=":$(head -n1 "$xvfb_number")"
capture_form1() {
    local name=$1 root=$2 pid window cursor
    shift 2
    chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG="$program_locale" \
        DISPLAY="$DISPLAY" "$@" >"$work/$name-program.log" 2>&1 &
    pid=$!
    window=$(in_display bash -c "source /home/$user/quenlor/scripts/virtual-display.sh &&
        wait_for_window \"\$form1_title\"") || { cat "$work/$name-program.log"; fail "no window"; }
    cursor=$(in_display bash -c "source /home/$user/quenlor/scripts/virtual-display.sh &&
        wait_until_still $window /tmp/$name.png && text_cursor_box $window") ||
        fail "Form1 did not settle into a picture with a text cursor"
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ -n "$cursor" ] || fail "no text cursor blinks in Form1's Text1"
    echo "$name: the text cursor at $cursor"
    in_display convert "/tmp/$name.png" -fill black -draw "rectangle $cursor" "/tmp/$name.png"
    cp "$dev/tmp/$name.png" "$work/$name.png"
}
capture_form1 form1-built "$dev" "/home/$user/quenlor/build/default/app/quenlor"

# Every path of a root except what apt, dpkg and the kernel keep changing.
list_root() {
    (cd "$clean" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/cache \
        -o -path ./var/log -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune -o -print) |
        sort
}
list_root >"$work/before.list"
in_root "$clean" dpkg-query -W -f='${Package}\n' | sort >"$work/packages-before.list"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|/$||' | sort >"$work/package-files.list"
cp "$deb" "$clean/tmp/"
desktop_entry=usr/share/applications/org.quenlor.quenlor.desktop

# Fails unless the packages given, left after the purge and autoremove, are only what apt keeps on
# purpose: a package marked Protected (Debian 13's systemd-sysv, the init system, which a
# recommended package pulls in) and what it depends on, recommends or suggests, all of which
# autoremove keeps. Usage: check_packages_left NAME PACKAGE...
check_packages_left() {
    local name=$1 package protected=() needed
    shift
    [ $# -gt 0 ] || return 0
    for package in "$@"; do
        [ "$(in_root "$clean" dpkg-query -W -f='${Protected}' "$package")" != yes ] ||
            protected+=("$package")
    done
    [ ${#protected[@]} -gt 0 ] || fail "packages left behind after autoremove:" "$@"
    needed=$(in_root "$clean" apt-cache depends --installed --recurse \
        --no-conflicts --no-breaks --no-replaces --no-enhances "${protected[@]}" |
        grep -v '^ ' | sort -u)
    for package in "$@"; do
        grep -qx "$package" <<<"$needed" ||
            fail "left behind after autoremove, and not for ${protected[*]}: $package"
    done
    printf '%s\n' "$@" >"$work/$name-kept.list"
    echo "apt keeps ${protected[*]} (Protected) and what it needs, $# packages ($name-kept.list)"
}

# Installs the package in the clean root with apt-get and the OPTIONS, starts it from its desktop
# entry, compares its window, purges it and checks the root is as before. Usage: try NAME OPTIONS...
try() {
    local name=$1 exec_line differing ours extra
    shift
    step "$name: apt-get install $* ./$(basename "$deb")"
    in_root "$clean" sh -c "cd /tmp && apt-get install -y $* ./$(basename "$deb")" \
        >"$work/$name-install.log" 2>&1 ||
        { tail -n 20 "$work/$name-install.log"; fail "the package does not install"; }
    comm -13 "$work/packages-before.list" <(in_root "$clean" dpkg-query -W -f='${Package}\n' |
        sort) >"$work/$name-packages.list"
    echo "$(wc -l <"$work/$name-packages.list") packages installed, among them the fonts:" \
        $(grep '^fonts-' "$work/$name-packages.list")
    exec_line=$(sed -n 's/^Exec=//p' "$clean/$desktop_entry" | sed 's/ *%[fFuUik]//g')
    [ -n "$exec_line" ] || fail "no Exec line in the desktop entry"
    capture_form1 "form1-$name" "$clean" sh -c "exec $exec_line"
    differing=$(in_display compare -metric AE "/tmp/form1-built.png" "/tmp/form1-$name.png" \
        null: 2>&1 || true)
    echo "Exec=$exec_line: $differing pixels of Form1 differ from the program built in step 2"
    [ "$differing" = 0 ] || fail "the installed program's window differs"

    in_root "$clean" apt-get purge -y quenlor >"$work/$name-remove.log" 2>&1 || fail "purge failed"
    in_root "$clean" apt-get autoremove --purge -y >>"$work/$name-remove.log" 2>&1 ||
        fail "autoremove failed"
    if in_root "$clean" dpkg-query -W quenlor >/dev/null 2>&1; then
        fail "dpkg still knows the package"
    fi
    list_root | comm -13 "$work/before.list" - >"$work/$name-left.list"
    ours=$(comm -12 "$work/$name-left.list" "$work/package-files.list"
        find "$clean" -xdev -iname '*quenlor*' -not -path "$clean/tmp/*" \
            -not -path "$clean/var/log/*")
    [ -z "$ours" ] || fail "left behind after the purge: $ours"
    extra=$(comm -13 "$work/packages-before.list" \
        <(in_root "$clean" dpkg-query -W -f='${Package}\n' | sort))
    check_packages_left "$name" $extra
    # Run-time directories, system users and the like that the dependencies' maintainer scripts
    # made stay after their purge, as on any Debian system; listed for the record.
    echo "purged: nothing of the package left;" \
        "$(wc -l <"$work/$name-left.list") paths left by dependencies ($name-left.list)"
}
try depends-only --no-install-recommends
try ordinary
step "passed on $release"
cat "$work/times.log"
