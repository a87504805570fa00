#!/usr/bin/env bash
# Tests the Windows build under Wine, on this Debian machine. It first makes what
# scripts/build-windows.sh makes (Qt for Windows, the program, the installer and the zip), with
# the same steps (scripts/windows-build-lib.sh), then:
#  1. builds the core, self-check and window suites for Windows and runs them under Wine, the
#     window suites on Qt's offscreen platform (all but those that need fontconfig);
#  2. in a fresh Wine prefix on Xvfb under openbox: installs the installer silently, starts the
#     installed program, walks its five windows by their menus, compares their pictures with the
#     README's (docs/form*.png) within a tolerance, checks that an installer and an uninstaller
#     run while it is open change nothing, ends it by the session's end, uninstalls it, and
#     checks that no file or registry key is left but for Wine's own bookkeeping;
#     installs it again and uninstalls it through the uninstaller's pages, its last page left open
#     10 s, and checks that nothing is left, the uninstaller's copy in the temporary folder too;
#  3. runs the portable zip from a folder of its own and checks that it writes nothing;
#  4. checks that the user's own desktop menus and icons are as before: the prefixes write nothing
#     outside themselves.
# Wine is not Windows: what this shows and what it cannot, the README says.
#   bash scripts/test-windows.sh
set -euo pipefail

# shellcheck source=windows-build-lib.sh
source "$(dirname "$0")/windows-build-lib.sh"
# The build and the checks below take one SOURCE_DATE_EPOCH, which the library exports, and the
# variables that the build leaves (qt_prefix, render_picture, stage, installer, ...).
build_windows
# shellcheck source=virtual-display.sh
source "$source_dir/scripts/virtual-display.sh"

install_missing_packages wine wine64 xvfb xauth x11-utils xdotool wmctrl openbox imagemagick \
    locales clang-tidy
generate_locale ru_RU

work=$(mktemp -d)
failures=0
check() { # check WHAT COMMAND...: runs the command, counts a failure
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}
cleanup() {
    # Wine's own processes first: a display that goes before them makes each say that its X
    # connection broke, which would hide what failed.
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    stop_program_and_display
    rm -rf "$work"
}
trap cleanup EXIT
# Wine's menu builder (winemenubuilder.exe) would copy every shortcut and icon of a prefix into
# the user's own desktop menus; the prefixes are scratch, so it is off.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# What of the user's desktop Wine could write to: menus, their entries and icons, file types.
user_desktop_files() {
    local data=${XDG_DATA_HOME:-$HOME/.local/share} config=${XDG_CONFIG_HOME:-$HOME/.config}
    # Those that do not exist are left out.
    find "$data/applications" "$data/desktop-directories" "$data/icons" "$data/mime" \
        "$config/menus" "$HOME/Desktop" -printf '%p %s %T@\n' 2>/dev/null | sort || true
}
user_desktop_files >"$work/desktop-before"

# Makes a fresh prefix in the scratch folder, as a Windows installation of the locale given
# (C.UTF-8 unless given): Wine takes its regional settings from the locale it is made in.
new_prefix() {
    export WINEPREFIX=$work/prefix-$1
    LANG=${2:-C.UTF-8} LC_ALL=${2:-C.UTF-8} wineboot --init >/dev/null 2>&1
    wineserver --wait
}

# --- 1. The suites --------------------------------------------------------------------------
say "Building the suites for Windows"
tests_dir=$build_dir/tests
# Under Wine, on a machine that other builds keep busy, a suite takes several times as long.
cross_configure "$tests_dir" -DQUENLOR_BUILD_TESTS=ON -DQUENLOR_TEST_TIMEOUT_FACTOR=5 \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$source_dir/scripts/wine-emulator-windows.sh"
cmake --build "$tests_dir" --parallel "$jobs" >/dev/null
dialog_ready=$tests_dir/tests/wine/dialog_ready.exe
# The suites run in a prefix made in the C locale and, those run in ru_RU, in one made in ru_RU:
# a Russian Windows, with its decimal comma (see scripts/wine-emulator-windows.sh).
new_prefix suites-ru_RU ru_RU.UTF-8
new_prefix suites
export QUENLOR_WINE_PREFIX=$WINEPREFIX
# The suites find Qt and the compiler's libraries on WINEPATH, the offscreen platform among
# Qt's plugins, and on that platform the shipped faces in QT_QPA_FONTDIR.
runtime_dirs=$(for dll in libstdc++-6.dll libwinpthread-1.dll libssp-0.dll; do
    dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)"
done | sort -u | sed 's|^|Z:|' | paste -sd ';')
export WINEPATH="Z:$qt_prefix/bin;$runtime_dirs"
export QT_PLUGIN_PATH=Z:$qt_prefix/plugins
export QT_QPA_FONTDIR=Z:$build_dir/stage/Quenlor/fonts
say "Running the suites under Wine"
# Left out: FaceFallbackTest takes its faces from a fontconfig file; CommaLocaleTest and
# SelfCheckRealDialogsTest first check that the C library runs in the locale by its glibc name
# (Qt on Windows leaves the C library's locale alone, and the program reads none of it);
# include_layers is no program.
run_suites() {
    ctest --test-dir "$tests_dir" --output-on-failure -j "$jobs" --no-tests=error \
        -E '^(FaceFallbackTest|CommaLocaleTest|SelfCheckRealDialogsTest.*|include_layers)$' \
        >"$work/ctest.log" 2>&1
}
# Prints the lines that ctest's log gives each suite that failed (with --output-on-failure): from
# its verdict to the next suite's start or verdict.
failed_suites_output() {
    awk '/Test +#[0-9]+: / { shown = /\*\*\*|Not Run/ } /^ *Start +[0-9]+: / { shown = 0 }
         /^[0-9]+% tests passed/ { exit } shown' "$1"
}
start=$(date +%s)
# The suites' output goes to a log; check's own verdict stays on the console.
check "the core, self-check, fuzz-replay, window and plumbing suites under Wine" run_suites
# Kept for a look at what failed.
mkdir -p "$build_dir/logs"
cp "$work/ctest.log" "$build_dir/logs/suites-under-wine.log"
grep -E 'tests passed|tests failed' "$work/ctest.log" || true
grep -E '^\s*[0-9]+ - ' "$work/ctest.log" | head -40 || true
# What each suite that failed wrote, kept with the run's own output, since the next run writes
# the log anew.
failed_suites_output "$work/ctest.log" | head -400
echo "suites took $(($(date +%s) - start)) s"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_FONTDIR
wineserver -k 2>/dev/null || true

# --- 2. Install, the five windows, the session's end, uninstall -----------------------------
# What a prefix holds: its files, and its registry without the times Wine writes into it.
snapshot() {
    (cd "$WINEPREFIX" && find drive_c -printf '%y %p\n' | sort) >"$1.files"
    for hive in system.reg user.reg userdef.reg; do
        sed -e '/^#time=/d' -e 's/^\(\[.*\]\) [0-9]*$/\1/' "$WINEPREFIX/$hive"
    done >"$1.registry"
}
# What changed from one snapshot to another, but for Wine's own bookkeeping, which any Windows
# program run under Wine brings (the same for the portable program, which writes nothing): its
# display's settings (Avalon.Graphics), its list of fonts and of network cards, the programs it
# starts with the session (Run), the record of the programs run (MUI cache, Explorer), its log
# and temporary folders of the system, and the settings of its console windows (Console, which
# Windows always has).
bookkeeping='^> \[Console\]$|MuiCache|\\Explorer\\|Volatile Environment|Avalon\.Graphics|CurrentVersion..Fonts\]|CurrentVersion..NetworkCards\]|CurrentVersion..Run\]|drive_c/windows/(logs|temp|Installer)|\\DynData|PerfData'
changes() {
    diff "$1.files" "$2.files" | grep -E '^[<>]' | grep -Ev "$bookkeeping" || true
    diff "$1.registry" "$2.registry" | grep -E '^[<>] \[' | grep -Ev "$bookkeeping" || true
}

start_virtual_display
start_window_manager
new_prefix install ru_RU.UTF-8
snapshot "$work/before"
say "Installing silently"
check "the silent install ends with 0" wine "$installer" /S
# Wine writes its registry to the prefix's files when its server ends.
wineserver --wait
program_dir=$(find "$WINEPREFIX/drive_c/users" -type d -path '*/AppData/Local/Programs/Quenlor' | head -n1)
check "the program lies in the user's programs folder" test -f "$program_dir/quenlor.exe"
check "the Start menu has its shortcut" \
    test -n "$(find "$WINEPREFIX/drive_c/users" -name Quenlor.lnk -path '*Start Menu*')"
check "Apps and features lists it" grep -q 'Uninstall\\\\Quenlor\]' "$WINEPREFIX/user.reg"
check "with its uninstaller" grep -q 'uninstall.exe\\" /S' "$WINEPREFIX/user.reg"

# The installed program, run as a user starts it, in Wine's Russian locale (from LANG).
program=$work/quenlor-under-wine
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$program_dir/quenlor.exe" >"$program"
chmod +x "$program"

# The windows' pictures against the README's (on Debian 13, the Linux test's pictures of that
# release), which scripts/screenshot.sh took on Linux. Both come from the same code, faces and
# style, both drawn by FreeType, so no pixel below the title bar may differ: a text cut, moved or
# drawn in another face shows. But Qt 6.4 on Windows spaces Fantasque Sans Mono's lines by other
# metrics of the face than on Linux, so there the headings lie higher in their labels (measured: 2
# rows in Form1, 1 in the others; with Qt 6.8, 0). So each heading's box is also tried with its
# picture moved down by 1 or 2 rows: the heading moved back by that much must then match to the
# pixel, and nothing outside its box may differ. (The text cursor in Form1's focused Text1
# blinks, so its column is left out, as in the Linux test.)
compare_with_readme() {
    local shots=$1 form expected seen box x y w h rows moved differ least ok=0 references
    # Each release's pictures, as the Linux test takes them (tests/screenshots_test.sh).
    case $(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}") in
    bookworm) references=$source_dir/docs ;;
    *) references=$source_dir/tests/screenshots/$(. /etc/os-release && echo "$VERSION_CODENAME") ;;
    esac
    for form in form1 form2 form3 form4 form5; do
        expected=$references/$form.png
        seen=$shots/$form.png
        # Each heading's box below the title bar, which is openbox's (20 rows in the references):
        # its ink, as Wine draws it with Qt 6.4, the highest, and on Linux.
        case $form in
        form1) box="87x82+474+30" ;;
        form2) box="285x18+171+28" ;;
        form3) box="49x14+81+11" ;;
        form4) box="117x20+39+18" ;;
        form5) box="" ;;
        esac
        rows=$(($(identify -format %h "$expected") - 20))
        if [ ! -f "$seen" ] || [ "$(identify -format %w "$seen")" != "$(identify -format %w "$expected")" ] ||
            [ "$(identify -format %h "$seen")" -lt "$rows" ]; then
            echo "FAIL: $form: no picture of the width of ${expected#"$source_dir/"}"
            ok=1
            continue
        fi
        convert "$expected" -gravity South -crop "x$rows+0+0" +repage \
            -fill black -draw "rectangle 36,57 36,68" "$work/expected.png"
        convert "$seen" -gravity South -crop "x$rows+0+0" +repage \
            -fill black -draw "rectangle 36,57 36,68" "$work/seen.png"
        least=
        for moved in 0 1 2; do
            cp "$work/seen.png" "$work/moved.png"
            if [ "$moved" -gt 0 ]; then
                # The box's picture moved down by that many rows, which it leaves free at the
                # box's top: those are taken from the expected picture.
                IFS='x+' read -r w h x y <<<"$box"
                convert "$work/seen.png" \
                    \( +clone -crop "${w}x$((h - moved))+$x+$y" +repage \) -geometry "+$x+$((y + moved))" -composite \
                    \( "$work/expected.png" -crop "${w}x$moved+$x+$y" +repage \) -geometry "+$x+$y" -composite \
                    "$work/moved.png"
            fi
            differ=$(compare -metric AE "$work/expected.png" "$work/moved.png" null: 2>&1 || true)
            if [ -z "$least" ] || [ "$differ" -lt "$least" ]; then
                least=$differ
            fi
            if [ "$differ" = 0 ] || [ -z "$box" ]; then
                break
            fi
        done
        if [ "$differ" != 0 ]; then
            echo "$form: $least pixels differ at the least${box:+, the heading moved down by 0 to 2} (0 allowed)"
            ok=1
        else
            echo "$form: 0 pixels differ${box:+, the heading moved down by $moved}"
        fi
    done
    # Kept for a look at what differed.
    [ "$ok" = 0 ] || cp -r "$shots" "$build_dir/logs/"
    return "$ok"
}

is_active_window() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]; }
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# Succeeds if every window given stays viewable for SECONDS; fails as soon as one is not.
# Usage: stay_shown_for SECONDS WINDOW...
stay_shown_for() {
    local tries=$(($1 * 10)) window
    shift
    for _ in $(seq "$tries"); do
        for window in "$@"; do
            is_viewable "$window" || return 1
        done
        sleep 0.1
    done
}

# Presses Return in the uninstaller's window once its page takes keys (tests/wine/DialogReady.cpp)
# with the default button labelled as given: a key sent before that can be lost.
# Usage: press_return_on UNINSTALLER BUTTON-TEXT
press_return_on() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    LC_ALL=C.UTF-8 wine "$dialog_ready" Quenlor "$2" 60 || return 1
    xdotool key Return
}

# Waits for every process of the prefix to end, at most 5 minutes.
wait_for_prefix() { timeout 300 wineserver --wait; }

# Prints the id of a shown window whose title holds the text, once there is one; fails after 60 s.
wait_for_window_named() {
    local id
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -z "$id" ] || { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# The least mean error between the left-hand side of a window's welcome or finish page and the
# picture given, over the heights the page may give it: 193 dialog units, 314 pixels at 96 DPI
# on Windows, fewer with Wine's own faces. Usage: panel_error WINDOW PICTURE
panel_error() {
    local height error best=1
    import -window "$1" "$work/page.png" 2>/dev/null || { echo 1; return; }
    for height in $(seq 250 330); do
        error=$(convert "$work/page.png" -crop "164x$height+0+0" +repage \
            \( "$2" -resize "164x$height!" \) -metric RMSE -compare -format '%[distortion]' \
            info: 2>/dev/null)
        if awk -v e="$error" -v b="$best" 'BEGIN { exit !(e < b) }'; then best=$error; fi
    done
    echo "$best"
}

# Waits at most 60 s for the window's page to show the picture given, within a small mean error
# (the page stretches it to its height); says how far it lies from it and from NSIS's own.
wait_for_panel() {
    local window=$1 panel=$2 ours generic
    for _ in $(seq 12); do
        ours=$(panel_error "$window" "$panel")
        awk -v e="$ours" 'BEGIN { exit !(e < 0.03) }' && break
        sleep 2
    done
    generic=$(panel_error "$window" /usr/share/nsis/Contrib/Graphics/Wizard/win.bmp)
    echo "the page's side: mean error $ours from Quenlor's picture, $generic from NSIS's"
    awk -v e="$ours" 'BEGIN { exit !(e < 0.03) }'
}

say "Walking the five windows"
stop_window_manager
stop_virtual_display
wait_for_prefix
shots=$work/shots
bash "$source_dir/scripts/screenshot.sh" "$shots" "$program" >/dev/null 2>&1 ||
    echo "FAIL: the walk through the windows"
wait_for_prefix
check "the five windows as the README shows them" compare_with_readme "$shots"

say "The program open: a close behind its box, an installer, an uninstaller, the session's end"
start_virtual_display
start_window_manager
start_program
form1=$(wait_for_window "$form1_title")
choose_menu_item "$form1" 2 # "Самопроверка"
form4=$(wait_for_window "$form4_title")
xdotool windowactivate --sync "$form4" key space
box=$(wait_for_box) || echo "FAIL: the first question's box did not open"
# The box holds the window behind it once it has the focus.
check "the box has the focus" poll_until 60 is_active_window "$box"
# The close button of the window behind the box: the window stays, the box stays. A close that
# is refused sends nothing to wait for, so both are watched for 3 s, and the check fails as soon
# as either goes.
wmctrl -i -c "$form4"
check "a close of the window behind the box leaves both open" \
    stay_shown_for 3 "$form4" "$box"
before_md5=$(md5sum "$program_dir/quenlor.exe")
status=0
wine "$installer" /S || status=$?
check "an installer run while the program is open ends with 2 (it was $status)" test "$status" = 2
status=0
wine "$program_dir/uninstall.exe" /S "_?=$(winepath -w "$program_dir")" || status=$?
check "an uninstaller run while it is open ends with 2 (it was $status)" test "$status" = 2
check "and neither changed the program" test "$(md5sum "$program_dir/quenlor.exe")" = "$before_md5"
check "nor removed a file" test -f "$program_dir/plugins/platforms/qwindows.dll"
# The session ends with the box open: the program ends at once with 0.
wineboot --end-session >/dev/null 2>&1 &
session_end=$!
status=0
# Bounded by wall time, as long as a window may take to come on a loaded machine.
if ! poll_until "$window_wait_seconds" program_ended; then
    status=running
else
    wait "$program_pid" || status=$?
fi
program_pid=
wait "$session_end" || true
check "the session's end with a box open ends the program with 0 (it was $status)" test "$status" = 0
wait_for_prefix
stop_window_manager
stop_virtual_display

say "Uninstalling silently"
check "the silent uninstall ends with 0" wine "$program_dir/uninstall.exe" /S
wait_for_prefix
snapshot "$work/after"
left=$(changes "$work/before" "$work/after")
[ -z "$left" ] || printf 'left behind:\n%s\n' "$left"
check "the uninstall left nothing but Wine's bookkeeping" test -z "$left"

say "Installing again, and uninstalling through the uninstaller's pages"
check "the second silent install ends with 0" wine "$installer" /S
wait_for_prefix
start_virtual_display
start_window_manager
# The uninstaller that the user starts: it starts its copy in the temporary folder and ends.
wine "$program_dir/uninstall.exe" >/dev/null 2>&1
uninstaller=$(wait_for_window_named 'Quenlor') || echo "FAIL: no uninstaller window"
check "the uninstaller's first page takes Return" press_return_on "$uninstaller" "Удалить"
check "the uninstaller's pages removed the program" \
    poll_until 60 test ! -e "$program_dir/quenlor.exe"
# The last page, once drawn, in Quenlor's picture; left open 10 s, then closed ("Готово").
check "the uninstaller's last page shows Quenlor's picture" \
    wait_for_panel "$uninstaller" "$build_dir/installer/panel.bmp"
# The time a user may leave the last page open: the uninstaller's copy must go however long.
sleep 10
check "the uninstaller's last page takes Return" press_return_on "$uninstaller" "Готово"
wait_for_prefix
stop_window_manager
stop_virtual_display
snapshot "$work/after-pages"
left=$(changes "$work/before" "$work/after-pages")
[ -z "$left" ] || printf 'left behind:\n%s\n' "$left"
check "the uninstall through its pages left nothing but Wine's bookkeeping" test -z "$left"
check "nor its copy in the temporary folder" \
    test -z "$(find "$WINEPREFIX/drive_c/users" -path '*/Temp/*' -iname '~nsu*')"

# --- 3. The portable zip ---------------------------------------------------------------------
say "Running the portable zip from a folder of its own"
stop_window_manager
stop_virtual_display
new_prefix portable ru_RU.UTF-8
stick=$work/stick
mkdir -p "$stick"
unzip -q "$portable_zip" -d "$stick"
(cd "$stick" && find . -printf '%p %s %T@\n' | sort) >"$work/stick-before"
snapshot "$work/portable-before"
program=$work/portable-under-wine
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$stick/Quenlor/quenlor.exe" >"$program"
chmod +x "$program"
bash "$source_dir/scripts/screenshot.sh" "$work/portable-shots" "$program" >/dev/null 2>&1 ||
    echo "FAIL: the walk through the portable program's windows"
wait_for_prefix
check "the portable program's windows as the README shows them" \
    compare_with_readme "$work/portable-shots"
snapshot "$work/portable-after"
(cd "$stick" && find . -printf '%p %s %T@\n' | sort) >"$work/stick-after"
left=$(changes "$work/portable-before" "$work/portable-after")
[ -z "$left" ] || printf 'written:\n%s\n' "$left"
check "the portable program wrote nothing in the prefix" test -z "$left"
check "nor in its own folder" cmp -s "$work/stick-before" "$work/stick-after"

# --- 5. The same bytes once more ---------------------------------------------------------------
say "Making quenlor.exe, the installer and the zip once more"
# The suites' build of the program, in another folder, stripped as the program's folder is.
x86_64-w64-mingw32-strip -o "$work/quenlor.exe" "$tests_dir/app/quenlor.exe"
stage=$build_dir/stage/Quenlor
check "quenlor.exe built in another folder has the same bytes" \
    cmp "$work/quenlor.exe" "$stage/quenlor.exe"
make_installer "$work/again-setup.exe" >/dev/null 2>&1
check "the installer made again has the same bytes" cmp "$work/again-setup.exe" "$installer"
make_zip "$work/again.zip" >/dev/null
check "the zip made again has the same bytes" cmp "$work/again.zip" "$portable_zip"

# --- 4. The user's own desktop -------------------------------------------------------------------
user_desktop_files >"$work/desktop-after"
diff "$work/desktop-before" "$work/desktop-after" || true
check "the user's desktop menus and icons are as before" \
    cmp -s "$work/desktop-before" "$work/desktop-after"

echo "Windows under Wine: $failures failed"
[ "$failures" = 0 ]
