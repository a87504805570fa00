#!/usr/bin/env bash
# Starts the built program on a virtual display under a window manager (openbox), walks through
# its five windows by their menus and buttons, as a user does with the keyboard and the mouse,
# and saves one picture of each window with its frame: the self-check with its formula sheet
# shown. Usage: screenshot.sh [OUTPUT_DIR] [PROGRAM]
# Without arguments it refreshes the README's pictures, docs/form1.png to docs/form5.png.
# The windows are drawn in the Russian locale, ru_RU.UTF-8 (its decimal comma in the results),
# which scripts/install-deps.sh generates; any LC_ALL or LC_* of the caller's is set aside.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-display.sh

output=${1:-docs}
program=${2:-build/default/app/quenlor}
mkdir -p "$output"

# Asked of the C library itself, which also finds a locale in LOCPATH (as a package build has it).
if [ "$(LC_ALL=$program_locale locale charmap 2>/dev/null)" != UTF-8 ]; then
    fail "the locale $program_locale is missing: run scripts/install-deps.sh"
fi
while read -r variable; do unset "$variable"; done < <(env | sed -n 's/^\(LC_[A-Z_]*\)=.*/\1/p')
start_smoke_test
start_program_and_wait

# Saves the window with its frame once its first paint is done.
shoot() {
    wait_until_still "$1"
    import -frame -window "$1" "$output/$2.png"
    echo "$output/$2.png"
}

click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

picture_differs() {
    [ "$(import -window "$1" rgb:- | md5sum)" != "$2" ]
}

# Clicks at X,Y in the window and waits until it has drawn what the click changes and then stays
# the same for a while, however long a slow build (the sanitizer's) takes to get to the click.
# Usage: click_and_wait WINDOW X Y
click_and_wait() {
    local before
    before=$(import -window "$1" rgb:- | md5sum)
    click "$@"
    poll_until 30 picture_differs "$1" "$before" ||
        fail "the window $1 did not change after a click at $2,$3"
    wait_until_still "$1"
}

shoot "$form1" form1

choose_menu_item "$form1" 3 # "О программе"
shoot "$(wait_for_window "$form5_title")" form5

choose_menu_item "$form1" 1 # "Физические константы"
form2=$(wait_for_window "$form2_title")
shoot "$form2" form2

# The "?" button at 9240,120 twips, 375 twips square, below the menu bar.
menu_bar_height=$(($(xwininfo -id "$form2" | awk '/Height:/ {print $2}') - 358))
click "$form2" 628 $((8 + 12 + menu_bar_height))
shoot "$(wait_for_window "$form3_title")" form3

choose_menu_item "$form2" 2 # "Самопроверка"
form4=$(wait_for_window "$form4_title")
# "Показать формулы" at 5160,2520 twips, 1575 × 495.
click_and_wait "$form4" $((344 + 52)) $((168 + 16 + menu_bar_height))
shoot "$form4" form4

# The pupil closes the windows left open, one by one with Alt+F4 as the window manager takes it,
# and the program ends by itself; its own exit status is the script's. A signal would not do: a
# Windows program under Wine is not told of one, and its loader dies by it.
close_front_window() {
    local window
    window=$(program_windows | head -n 1)
    [ -z "$window" ] || xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null || true
    program_ended
}
poll_until 30 close_front_window || fail "the program still runs 30 s after its windows were closed"
expect_program_ends "its windows were closed" 5
