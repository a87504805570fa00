#!/usr/bin/env bash
# Builds Quenlor's Debian source package as a distribution builds it, in fresh roots of a Debian
# release, and checks it. Usage: sudo bash scripts/package-test.sh SUITE [--faults]
# (SUITE: bookworm, trixie, ...).
#
# 1. Makes a root of SUITE with debootstrap's buildd variant (build-essential and no more) from
#    this machine's own Debian mirror, as apt knows it, and copies it for each step below.
# 2. In the first copy, as a user without root: the source package from the committed tree
#    (dpkg-source), then, once apt has installed its Build-Depends, source and binary packages
#    with dpkg-buildpackage, the test suite running under dh_auto_test.
# 3. lintian --pedantic of the suite on the .dsc, the .changes and the .deb files: any tag fails.
# 4. autopkgtest of the suite (null runner) in a second, untouched copy: debian/tests/control's
#    tests against the installed package.
# 5. The binary packages again from the .dsc in a third copy: in another folder, later, with
#    umask 0002, another locale and time zone and another number of jobs, without the tests.
#    Both builds' .deb files must be the same bytes; where not, diffoscope says how they differ.
# 6. With --faults, three builds that must fail, each with its message: a changelog whose version
#    is not the program's, a Build-Depends left out (qt6-svg-dev) and a factor's last digit
#    changed, which the test suite under dh_auto_test catches.
#
# Needs root (debootstrap, chroot, mounts) and the network, and takes several minutes, so it is
# not part of scripts/test.sh. Leaves its logs and packages in build/package-test/SUITE/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-display.sh
source scripts/debian-root.sh
source scripts/debian-packages.sh

suite=${1:-}
faults=${2:-}
[ -n "$suite" ] || fail "usage: package-test.sh SUITE [--faults]"
[ -z "$faults" ] || [ "$faults" = --faults ] || fail "usage: package-test.sh SUITE [--faults]"
[ "$(id -u)" -eq 0 ] || fail "package-test.sh needs root (debootstrap, chroot, mounts)"
install_missing_packages debootstrap diffoscope-minimal git

work=$PWD/build/package-test/$suite
roots=$work/roots
user=builder
started=$SECONDS
step() { echo "== $suite, $((SECONDS - started)) s: $*"; }

cleanup() {
    local root
    for root in "$roots"/*; do
        [ -d "$root" ] && remove_root "$root"
    done
    return 0
}
trap cleanup EXIT
cleanup
rm -rf "$work"
mkdir -p "$roots"

# A fresh copy of the suite's root, mounted, with a user who builds. Usage: new_root NAME
new_root() {
    local root=$roots/$1
    mkdir -p "$root"
    tar -C "$root" -xf "$work/base.tar"
    mount_root "$root"
    in_root "$root" useradd --create-home --shell /bin/bash "$user"
}
# Runs a shell command as the user in a root, from the folder given, with the environment given
# before it, under as_user_prefix if set. Usage: as_user ROOT FOLDER COMMAND
as_user() {
    ${as_user_prefix:-} chroot "$1" /usr/bin/env -i PATH=/usr/bin:/bin HOME="/home/$user" LANG=C.UTF-8 \
        setpriv --reuid="$user" --regid="$user" --init-groups bash -c "cd $2 && $3"
}
# Installs the Build-Depends of the .dsc given (a path in the root). Usage: build_deps ROOT DSC
build_deps() {
    in_root "$1" apt-get build-dep -y --no-install-recommends "$2" >"$work/$(basename "$1")-deps.log" 2>&1 ||
        { tail -n 20 "$work/$(basename "$1")-deps.log"; fail "apt-get build-dep $2 failed"; }
}
# Runs a command without the network, in a network namespace of its own with only loopback, as
# Debian's build daemons build. That also keeps the X servers of the tests in a root apart from
# the machine's own: a root shares the machine's /tmp/.X11-unix nowhere, but its abstract socket
# names, which live in the network namespace. Usage: offline COMMAND...
offline() {
    unshare --net -- sh -c 'ip link set lo up && exec "$@"' offline "$@"
}
# Runs dpkg-buildpackage as the user in ROOT's FOLDER with the OPTIONS, offline, its output in
# LOG, the environment settings ENV before it. Usage: build ROOT FOLDER LOG ENV OPTIONS...
build() {
    local root=$1 folder=$2 log=$3 env=$4
    shift 4
    as_user_prefix=offline as_user "$root" "$folder" "$env dpkg-buildpackage -us -uc $*" \
        >"$log" 2>&1
}

step "a root of $suite with build-essential, from $(site_of Debian)"
make_root "$suite" "$roots/base" buildd "" "$work/debootstrap.log"
tar -C "$roots/base" -cf "$work/base.tar" .
remove_root "$roots/base"
in_base() { tar -xOf "$work/base.tar" "$1"; }
release=$(in_base ./usr/lib/os-release | sed -n 's/^PRETTY_NAME="\(.*\)"/\1/p')
echo "$release"

# The committed tree, as the source package's folder.
version=$(git show HEAD:debian/changelog | head -n1 | sed 's/.*(\(.*\)).*/\1/')
source_dir=quenlor-$version
git archive --format=tar --prefix="$source_dir/" HEAD >"$work/tree.tar"
echo "commit $(git log -1 --format='%h %s'), version $version"

step "first build: the source package, its Build-Depends, dpkg-buildpackage"
new_root first
first=$roots/first
mkdir -p "$first/build/first"
tar -C "$first/build/first" -xf "$work/tree.tar"
in_root "$first" chown -R "$user:$user" /build
as_user "$first" /build/first "dpkg-source --build $source_dir" >"$work/source.log" 2>&1 ||
    { cat "$work/source.log"; fail "dpkg-source failed"; }
dsc=quenlor_$version.dsc
in_root "$first" apt-get update -qq
build_deps "$first" "/build/first/$dsc"
begun=$SECONDS
build "$first" "/build/first/$source_dir" "$work/first-build.log" "DEB_BUILD_OPTIONS=parallel=5" ||
    { tail -n 40 "$work/first-build.log"; fail "the first build failed, see $work/first-build.log"; }
echo "dpkg-buildpackage: $((SECONDS - begun)) s" | tee "$work/times.log"
grep -E '^[0-9]+% tests passed' "$work/first-build.log" || fail "no test summary in the build log"
arch=$(in_root "$first" dpkg-architecture -qDEB_HOST_ARCH)
debs=("quenlor_${version}_$arch.deb" "quenlor-dbgsym_${version}_$arch.deb")
mkdir -p "$work/first"
for file in "$dsc" "quenlor_$version.tar.xz" "quenlor_${version}_$arch.changes" \
    "quenlor_${version}_$arch.buildinfo" "${debs[@]}"; do
    cp "$first/build/first/$file" "$work/first/"
done

step "lintian --pedantic"
in_root "$first" apt-get install -y --no-install-recommends lintian >"$work/lintian-install.log" 2>&1 ||
    fail "lintian does not install"
# The package follows trixie's Policy, which a release's lintian may not know yet: then it
# reports only that it does not, which says nothing of the package.
standards=$(sed -n 's/^Standards-Version: //p' "$first/build/first/$source_dir/debian/control")
suppress=()
if ! grep -qE "\"${standards//./\\.}(\\.[0-9]+)?\"" \
    "$first/usr/share/lintian/data/debian-policy/releases.json"; then
    suppress=(--suppress-tags newer-standards-version)
    echo "this lintian knows no Policy $standards: newer-standards-version is not shown"
fi
as_user "$first" /build/first "lintian --pedantic -I --show-overrides ${suppress[*]} \
    quenlor_${version}_$arch.changes" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^[EWIPX]:' "$work/lintian.log"; then
    fail "lintian reports tags"
fi
echo "(no tags on the .dsc, the .changes and the .deb files but the overrides shown)"

step "autopkgtest, null runner, in an untouched root"
new_root tests
tests_root=$roots/tests
in_root "$tests_root" apt-get update -qq
in_root "$tests_root" apt-get install -y --no-install-recommends autopkgtest \
    >"$work/autopkgtest-install.log" 2>&1 || fail "autopkgtest does not install"
mkdir -p "$tests_root/build"
cp "$work/first/"* "$tests_root/build/"
# The tests start X servers, which must not meet the machine's (see offline), so they run
# offline, and what they install is installed first: the package, with the tests' Depends.
test_depends=$(sed -n 's/^Depends: @, //p' "$first/build/first/$source_dir/debian/tests/control" |
    tr -d ',' | tr '\n' ' ')
in_root "$tests_root" sh -c "cd /build && apt-get install -y --no-install-recommends \
    ./${debs[0]} $test_depends" >"$work/autopkgtest-depends.log" 2>&1 ||
    { tail -n 20 "$work/autopkgtest-depends.log"; fail "the package does not install"; }
begun=$SECONDS
offline chroot "$tests_root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive sh -c "cd /build && autopkgtest \
    --output-dir /build/autopkgtest $dsc ${debs[0]} -- null" >"$work/autopkgtest.log" 2>&1 ||
    { tail -n 40 "$work/autopkgtest.log"; fail "autopkgtest failed, see $work/autopkgtest.log"; }
echo "autopkgtest: $((SECONDS - begun)) s" | tee -a "$work/times.log"
grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$work/autopkgtest.log"

step "second build: another folder, later, umask 0002, another locale, time zone and jobs"
new_root second
second=$roots/second
mkdir -p "$second/var/tmp/elsewhere"
cp "$work/first/$dsc" "$work/first/quenlor_$version.tar.xz" "$second/var/tmp/elsewhere/"
in_root "$second" chown -R "$user:$user" /var/tmp/elsewhere
in_root "$second" apt-get update -qq
build_deps "$second" "/var/tmp/elsewhere/$dsc"
as_user "$second" /var/tmp/elsewhere "dpkg-source --extract $dsc unpacked" >/dev/null
in_root "$second" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
begun=$SECONDS
build "$second" /var/tmp/elsewhere/unpacked "$work/second-build.log" \
    "umask 0002 && LC_ALL=ru_RU.UTF-8 TZ=UTC-11 DEB_BUILD_OPTIONS='nocheck parallel=3'" -b ||
    { tail -n 40 "$work/second-build.log"; fail "the second build failed"; }
echo "second dpkg-buildpackage -b: $((SECONDS - begun)) s" | tee -a "$work/times.log"
mkdir -p "$work/second"
different=0
for deb in "${debs[@]}"; do
    cp "$second/var/tmp/elsewhere/$deb" "$work/second/"
    if cmp -s "$work/first/$deb" "$work/second/$deb"; then
        echo "$deb: the same bytes ($(sha256sum <"$work/first/$deb" | cut -c1-16)…)"
    else
        different=1
        diffoscope --text "$work/$deb.diffoscope.txt" "$work/first/$deb" "$work/second/$deb" ||
            true
        head -n 60 "$work/$deb.diffoscope.txt"
        echo "$deb differs between the builds, see $work/$deb.diffoscope.txt"
    fi
done
[ "$different" -eq 0 ] || fail "the two builds differ"

if [ "$faults" = --faults ]; then
    # Each planted fault in a copy of the unpacked source: the build must fail with MESSAGE.
    # Usage: expect_failure NAME MESSAGE COMMAND (run in the copy as the user) [BUILD OPTIONS]
    expect_failure() {
        local name=$1 message=$2 plant=$3 options=${4:-} root=${5:-$second} folder
        folder=/var/tmp/fault-$name
        step "planted fault, $name: the build must stop with \"$message\""
        as_user "$root" /var/tmp "rm -rf $folder && cp -r /var/tmp/elsewhere/unpacked $folder"
        as_user "$root" "$folder" "$plant"
        if build "$root" "$folder" "$work/fault-$name.log" "DEB_BUILD_OPTIONS='parallel=5 $options'" -b; then
            fail "the build with the planted fault $name succeeded"
        fi
        grep -F -m 3 -- "$message" "$work/fault-$name.log" ||
            { tail -n 30 "$work/fault-$name.log"; fail "the build failed otherwise than expected"; }
    }
    newer=$(awk -v v="$version" 'BEGIN { split(v, p, "."); printf "%s.%02d", p[1], p[2] + 1 }')
    expect_failure changelog-version "not the program's $version" \
        "sed -i '1s/($version)/($newer)/' debian/changelog" nocheck
    # A root with every Build-Depends but one, for the missing one.
    new_root lacking
    lacking=$roots/lacking
    in_root "$lacking" apt-get update -qq
    mkdir -p "$lacking/var/tmp/elsewhere"
    cp -r "$second/var/tmp/elsewhere/unpacked" "$lacking/var/tmp/elsewhere/"
    in_root "$lacking" chown -R "$user:$user" /var/tmp/elsewhere
    as_user "$lacking" /var/tmp/elsewhere/unpacked "sed -i '/^ *qt6-svg-dev,$/d' debian/control"
    in_root "$lacking" apt-get build-dep -y --no-install-recommends /var/tmp/elsewhere/unpacked \
        >"$work/lacking-deps.log" 2>&1 || fail "apt-get build-dep failed"
    expect_failure build-depends "Qt6Svg" "true" nocheck "$lacking"
    expect_failure failing-test "tests failed out of" \
        "sed -i '0,/0\.035714,/s//0.035715,/' core/FactorTables.h"
fi

step "passed on $release"
cat "$work/times.log"
echo "the whole package test: $((SECONDS - started)) s"
