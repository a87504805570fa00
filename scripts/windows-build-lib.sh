# Shell functions that build Quenlor for 64-bit Windows on a Debian machine, sourced by
# scripts/build-windows.sh, which runs them, and scripts/test-windows.sh, which runs them and then
# tests what they made. build_windows runs every step once and leaves the variables that the
# tests take from it: qt_prefix, qt_toolchain, render_picture, stage, installer, portable_zip.
#
# The steps install the Debian packages they need (MinGW-w64, NSIS, the host Qt, ...), build Qt's
# base module for MinGW once from Debian's own source package of the host's Qt version, and keep
# it in ${XDG_CACHE_HOME:-~/.cache}/quenlor-windows, outside the work tree, so later runs take
# seconds. They use sudo when not run as root. The caller sets bash's errexit, nounset and
# pipefail.

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache_dir=${XDG_CACHE_HOME:-$HOME/.cache}/quenlor-windows
build_dir=$source_dir/build/windows
jobs=${QUENLOR_WINDOWS_JOBS:-8}
# Two builds of the same tree give the same files: every time written into them is the last
# commit's (rcc's, the zip's, the installer's), unless the caller sets one.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null ||
        stat -c %Y "$source_dir/CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH

# shellcheck source=debian-packages.sh
source "$source_dir/scripts/debian-packages.sh"

say() { printf '== %s\n' "$*"; }
stop() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
    exit 1
}

# The releases and Qt versions whose Qt these steps have built for Windows: Qt's configure
# options and Debian's source package differ from one to the next, so any other stops it at
# once rather than after a long build.
supported_releases="12 13"
supported_qt_versions="6.4 6.8"

check_release() {
    local id version
    id=$(. /etc/os-release && echo "${ID:-}")
    version=$(. /etc/os-release && echo "${VERSION_ID:-}")
    if [ "$id" != debian ] || [[ " $supported_releases " != *" $version "* ]]; then
        stop "this is $(. /etc/os-release && echo "${PRETTY_NAME:-an unknown system}");" \
            "the Windows build is made on Debian ${supported_releases// / or }"
    fi
}

install_packages() {
    local packages=(
        # The cross compiler, its threads variant with std::thread, and Windows' resource compiler.
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
        cmake ninja-build perl python3 dpkg-dev
        # The host compiler, for the picture renderer that runs during the build.
        g++
        # The host Qt: its tools (moc, rcc, uic) drive the Windows build, and the build-time
        # picture renderer runs with it.
        qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libxcb1-dev
        # The face of the self-check picture's lettering, which the renderer draws.
        fonts-dejavu-core
        # Qt's own Russian texts (box buttons, context menus): the .qm files are the same on
        # every system.
        qt6-translations-l10n
        # The faces that ship with the program, with their licences.
        fonts-liberation fonts-fantasque-sans
        # The icon file, the installer and its pages' picture, the zip.
        icoutils nsis imagemagick zip unzip
        # The source of GoogleTest, built for Windows with the test suites.
        googletest
    )
    install_missing_packages "${packages[@]}"
    check_tools
}

# What the build runs, checked before the long Qt build: each tool, and the Qt version.
check_tools() {
    local tool missing=()
    for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres \
        x86_64-w64-mingw32-strip g++ cmake ninja perl python3 dpkg-source dpkg-architecture \
        apt-get icotool makensis convert zip unzip; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || stop "missing tools: ${missing[*]}"
    local qt
    qt=$(host_qt_version)
    [[ " $supported_qt_versions " == *" ${qt%.*} "* ]] ||
        stop "the host Qt is $qt; the Windows build makes Qt ${supported_qt_versions// / or } for Windows"
    [ -f "$(qt_copyright)" ] || stop "no copyright file of Qt's libraries at $(qt_copyright)"
}

# Debian's copyright file of Qt's libraries: that of the package holding libQt6Core, whose
# name differs by release (libqt6core6, libqt6core6t64).
qt_copyright() {
    local package
    package=$(dpkg-query -S "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/libQt6Core.so.6" \
        2>/dev/null | cut -d: -f1)
    echo "/usr/share/doc/${package:-libqt6core6}/copyright"
}

# apt-get source needs deb-src entries. They are made from the machine's own deb entries (its
# own mirror, suites and keys), so that the source matches the installed host Qt.
add_source_entries() {
    if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
        return
    fi
    local list=/etc/apt/sources.list.d/quenlor-windows-deb-src
    say "Adding deb-src entries made from the machine's deb entries ($list.*)"
    local file
    local deb822=() oneline=()
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] && [ "$file" != "$list.sources" ] && deb822+=("$file")
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$file" ] && [ "$file" != "$list.list" ] && oneline+=("$file")
    done
    if [ ${#deb822[@]} -gt 0 ]; then
        # Stanzas are separated by blank lines; only those of Types deb are copied.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[ \t]*deb([ \t]|\n|$)/ && !/(^|\n)Enabled:[ \t]*no/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
            "${deb822[@]}" | "${sudo_cmd[@]}" tee "$list.sources" >/dev/null
    fi
    if [ ${#oneline[@]} -gt 0 ]; then
        grep -h '^[[:space:]]*deb[[:space:]]' "${oneline[@]}" | sed 's/^[[:space:]]*deb[[:space:]]/deb-src /' |
            "${sudo_cmd[@]}" tee "$list.list" >/dev/null || true
    fi
    "${sudo_cmd[@]}" apt-get update -qq
}

host_qt_debian_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }
host_qt_version() { local v; v=$(host_qt_debian_version); v=${v#*:}; echo "${v%%[+~-]*}"; }

# The parts of Qt that Quenlor uses (Core, Gui, Widgets; Test for the window suites), with
# their third-party libraries compiled in, so that the program needs nothing of the system.
# Debian's +dfsg source has no src/3rdparty/wintab, so tablet events are off.
qt_configure_options() {
    cat <<OPTIONS
-release -opensource -confirm-license -nomake examples -nomake tests -shared
-no-opengl -no-dbus -no-fontconfig -no-icu -no-glib
-qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
-no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-tabletevent
-no-feature-concurrent -no-feature-xml -no-feature-opengl -no-feature-vulkan
OPTIONS
}

# Two runs at once (from two work trees, say) share the cache: while one builds Qt there, which
# starts by removing what is there, the other waits for it, and then finds it ready.
build_qt() {
    local lock
    mkdir -p "$cache_dir"
    exec {lock}>"$cache_dir/qt.lock"
    flock "$lock"
    build_qt_into_cache
    exec {lock}>&-
}

build_qt_into_cache() {
    local version debian_version
    version=$(host_qt_version)
    debian_version=$(host_qt_debian_version)
    qt_prefix=$cache_dir/qt-$version
    qt_toolchain=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake
    local stamp=$qt_prefix/.quenlor-windows-qt
    local wanted
    wanted=$(printf '%s\n%s\n%s\n' "$debian_version" "$qt_prefix" "$(qt_configure_options)" |
        cat - "$source_dir/cmake/MinGW-w64-x86_64.cmake" | sha256sum | cut -d' ' -f1)
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
        say "Qt $version for Windows is ready in $qt_prefix"
        return
    fi
    add_source_entries
    local work=$cache_dir/qt-$version-work
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work" "$qt_prefix"
    # Qt's own toolchain file, which later builds use, loads this one: it is kept with Qt.
    cp "$source_dir/cmake/MinGW-w64-x86_64.cmake" "$qt_prefix/mingw-w64.cmake"
    # Debian's patches serve its own Linux packages; its +dfsg upstream source is what is built.
    say "Getting Debian's source of qt6-base $debian_version"
    (cd "$work" && apt-get source -qq --download-only "qt6-base=$debian_version" &&
        dpkg-source -x --skip-patches ./*.dsc source >/dev/null)
    say "Configuring Qt $version for win32-g++ (host Qt in /usr)"
    mkdir -p "$work/build"
    local multiarch
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    # shellcheck disable=SC2046 # the options are words
    (cd "$work/build" && nice "$work/source/configure" -prefix "$qt_prefix" -xplatform win32-g++ \
        -qt-host-path /usr $(qt_configure_options) -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF) >"$work/configure.log" 2>&1 || {
        tail -40 "$work/configure.log"
        exit 1
    }
    say "Building Qt $version for Windows with $jobs jobs (log: $work/build.log)"
    (cd "$work/build" && nice cmake --build . --parallel "$jobs" &&
        cmake --install .) >"$work/build.log" 2>&1 || {
        tail -40 "$work/build.log"
        exit 1
    }
    echo "$wanted" >"$stamp"
    rm -rf "$work"
}

# The picture renderer runs while the program is built, so it is built for this machine.
build_host_tools() {
    say "Building the picture renderer for this machine"
    cmake -S "$source_dir" -B "$build_dir/host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQUENLOR_BUILD_TESTS=OFF -DQUENLOR_BUILD_BENCH=OFF >/dev/null
    cmake --build "$build_dir/host" --target quenlor_render_picture --parallel "$jobs" >/dev/null
    render_picture=$build_dir/host/tools/quenlor_render_picture
}

# cross_configure BUILD_DIR [CMAKE_OPTION...]: a build of the tree for Windows, optimised as the
# Linux builds are (-O2: GCC 12's -O3 warns of overlapping copies inside std::string that cannot
# happen), with no build folder's path in what it writes.
cross_configure() {
    local dir=$1
    shift
    local flags="-O2 -DNDEBUG -ffile-prefix-map=$source_dir=. -ffile-prefix-map=$dir=build"
    # rcc writes SOURCE_DATE_EPOCH into the resources, and a build does not run it again when
    # only that changes: a build made at another commit starts afresh.
    if [ "$(cat "$dir/source-date-epoch" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
        rm -rf "$dir"
        mkdir -p "$dir"
        echo "$SOURCE_DATE_EPOCH" >"$dir/source-date-epoch"
    fi
    cmake -S "$source_dir" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="$flags" \
        -DQUENLOR_WERROR=ON -DQUENLOR_BUILD_BENCH=OFF \
        -DQUENLOR_HOST_RENDER_PICTURE="$render_picture" -DQUENLOR_QT_COPYRIGHT="$(qt_copyright)" \
        "$@" >/dev/null
}

build_program() {
    say "Building Quenlor for Windows"
    cross_configure "$build_dir/release" -DQUENLOR_BUILD_TESTS=OFF
    cmake --build "$build_dir/release" --parallel "$jobs"
    stage=$build_dir/stage/Quenlor
    rm -rf "$build_dir/stage"
    cmake --install "$build_dir/release" --prefix "$stage" --strip >/dev/null
    # Qt's libraries come with their symbol tables; the program needs none of them.
    find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
    # The installer and the zip keep each file's time, and the zip its mode, whatever the
    # builder's umask.
    chmod -R u=rwX,go=rX "$stage"
    find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    local resources
    resources=$(python3 "$source_dir/packaging/windows/check-exe-resources.py" \
        "$stage/quenlor.exe" "$source_dir/debian/copyright") || {
        echo "$resources"
        stop "quenlor.exe lacks what Windows reads from it"
    }
}

version() { sed -n 's/^project(Quenlor VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt"; }
dist=$build_dir/dist
installer=$dist/quenlor-$(version)-setup.exe
portable_zip=$dist/quenlor-$(version)-windows.zip

# The installer's lists of what it installs and what its uninstaller removes: exactly the files
# of the program's folder, so that the uninstaller leaves nothing and removes nothing else.
write_file_lists() {
    local installs=$1 removes=$2 file dir
    : >"$installs"
    : >"$removes"
    while IFS= read -r dir; do
        printf 'SetOutPath "$INSTDIR%s"\n' "${dir:+\\${dir//\//\\}}" >>"$installs"
        while IFS= read -r file; do
            printf 'File "%s"\n' "$stage/${dir:+$dir/}$file" >>"$installs"
            printf 'Delete "$INSTDIR\\%s"\n' "$(echo "${dir:+$dir/}$file" | sed 's|/|\\|g')" >>"$removes"
        done < <(cd "$stage/$dir" && find . -maxdepth 1 -type f -printf '%P\n' | sort)
    done < <(cd "$stage" && find . -type d -printf '%P\n' | sort)
    # Folders deepest first, each only once it is empty.
    while IFS= read -r dir; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}" >>"$removes"
    done < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r)
}

# The picture of the installer's welcome and finish pages, 164 x 314 as NSIS wants it: the
# program's icon and its name on the colours of the icon, above the conversion window's picture.
make_panel() {
    local out=$1 work=$build_dir/installer
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$render_picture" "$source_dir/assets/conversion.svg" \
        144 113 1 "$work/panel-conversion.png"
    convert -size 164x314 gradient:'#000080-#e0e0e0' \
        "$source_dir/packaging/icons/org.quenlor.quenlor-128.png" -geometry +18+28 -composite \
        -font /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf -pointsize 24 \
        -fill white -annotate +30+190 Quenlor \
        "$work/panel-conversion.png" -geometry +10+195 -composite \
        -alpha off -type TrueColor "BMP3:$out"
    # The installer keeps its time, as of every file it unpacks.
    touch -d "@$SOURCE_DATE_EPOCH" "$out"
}

make_installer() {
    local out=$1
    say "Making the installer $(basename "$out")"
    local lists=$build_dir/installer
    mkdir -p "$lists"
    write_file_lists "$lists/install-files.nsh" "$lists/remove-files.nsh"
    make_panel "$lists/panel.bmp"
    local size_kb copyright
    # Apparent sizes: the blocks a file system gives vary from one build to the next.
    size_kb=$(du -s --apparent-size --block-size=1K "$stage" | cut -f1)
    copyright=$(sed -n 's/^QUENLOR_LEGAL_COPYRIGHT:INTERNAL=//p' "$build_dir/release/CMakeCache.txt")
    # makensis reads its arguments in the locale's character set: the copyright sign needs UTF-8.
    LC_ALL=C.UTF-8 makensis -V2 -DVERSION="$(version)" -DOUTFILE="$out" -DFILES="$lists" \
        -DICON="$build_dir/release/app/quenlor.ico" -DSIZE_KB="$size_kb" \
        -DPANEL="$lists/panel.bmp" -DCOPYRIGHT="$copyright" \
        "$source_dir/packaging/windows/quenlor.nsi"
}

make_zip() {
    local out=$1
    say "Making the portable zip $(basename "$out")"
    rm -f "$out"
    # In one order whatever the file system's, with times in UTC (a zip's are local).
    (cd "$build_dir/stage" && find Quenlor | LC_ALL=C sort | TZ=UTC zip -q -9 -X -@ "$out")
}

# Every step, in order, each once. Usage: build_windows [--qt-only]
build_windows() {
    check_release
    install_packages
    # The host part first: a fault there shows at once, not after the Qt build.
    build_host_tools
    build_qt
    if [ "${1:-}" = --qt-only ]; then
        return 0
    fi
    build_program
    mkdir -p "$dist"
    make_installer "$installer"
    make_zip "$portable_zip"
    say "Done: $(cd "$dist" && ls -l --block-size=K quenlor-* | awk '{print $9, $5}' | paste -sd ' ')"
}
