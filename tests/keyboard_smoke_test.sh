#!/usr/bin/env bash
# The pupil at the keyboard in ru_RU, under a window manager (openbox) on a virtual display, with
# real keys: "2,5" typed, Tab to the length list, Down picks "Метр"; Ctrl+C there copies the nine
# results as a table. "3" retyped and Enter in the text box recomputes; Space on the list after
# "4" recomputes. A number pasted from a document, "−1 000,5" with the printed minus sign and a
# no-break space, reads as it is meant. The list's menu, opened by the menu key and by Shift+F10,
# copies the results too, with one Return, as its item is highlighted; it opens below the current
# entry wherever the pointer is, and a result's menu opened by a right click opens at the pointer.
# A double click on a result selects it whole, sign and decimal comma included.
# Only the first two rows are compared, Метров and Дюймов.
# Usage: keyboard_smoke_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual-display.sh"

# The first two lines of the length table for metres and inches.
table() {
    printf 'Метров\t%s\nДюймов\t%s' "$1" "$2"
}

# Waits for the first two lines on the clipboard to be the table's for metres and inches; fails
# saying WHAT if they do not come. Usage: expect_copied METRES INCHES WHAT
expect_copied() {
    expect_selection clipboard "$(table "$1" "$2")" 2 "$3"
}

start_smoke_test
start_program_and_wait
xdotool windowactivate --sync "$form1"
wait_for_focus "$form1"

# Text1 has the focus: typed, then Tab to List1 and Down, which picks "Метр".
xdotool type --delay 60 "2,5"
press Tab Down
printf 'прежнее' | xclip -selection clipboard
press ctrl+c
expect_copied 2,5 98,425195 "Ctrl+C on the list"
[ "$(xclip -selection clipboard -o | wc -l)" -eq 8 ] || fail "Ctrl+C gave other than nine lines"
echo "Ctrl+C on the list: the nine results of 2,5 m"

# Back to the text box, "3" retyped and Enter.
press shift+Tab ctrl+a
xdotool type --delay 60 "3"
press Return Tab ctrl+c
expect_copied 3 118,110234 "Enter in the text box"
echo "Enter in the text box recomputed for 3"

# "4", then Space on the list's selected entry.
press shift+Tab ctrl+a
xdotool type --delay 60 "4"
press Tab space ctrl+c
expect_copied 4 157,480312 "Space on the list"
echo "Space on the list recomputed for 4"

# Pasted from a document: the printed minus sign (U+2212) and a no-break space (U+00A0), in UTF-8
# bytes, as printf's \u would write them only in a UTF-8 locale.
press shift+Tab ctrl+a
pasted=$(printf '\xe2\x88\x921\xc2\xa0000,5')
printf '%s' "$pasted" | xclip -selection clipboard
expect_selection clipboard "$pasted" "" "the number to paste"
press ctrl+v Return Tab ctrl+c
expect_copied -1000,5 -39389,763039 "pasted number"
echo "the pasted −1 000,5 read as -1000.5"

# The list's menu by the menu key and by Shift+F10: one Return runs its highlighted item.
for opener in Menu shift+F10; do
    printf 'прежнее' | xclip -selection clipboard
    expect_selection clipboard 'прежнее' "" "the clipboard before the list's menu"
    shown=$(program_windows)
    press "$opener"
    wait_for_new_window "$shown" >/dev/null || fail "the list's menu by $opener did not open"
    press Return
    expect_copied -1000,5 -39389,763039 "the list's menu by $opener"
    wait_for_windows_back "$shown" || fail "the list's menu by $opener stays open"
    echo "the list's menu by $opener copied the results"
done

# The top left corner, "X Y", of the one window that appears, or has appeared, since the list $1
# was taken.
new_window_corner() {
    local opened
    opened=$(wait_for_new_window "$1") || fail "no menu opened"
    [ "$(printf '%s\n' "$opened" | grep -c .)" -eq 1 ] || fail "not one menu opened: $opened"
    eval "$(xdotool getwindowgeometry --shell "$opened")"
    echo "$X $Y"
}

# Where the list's menu opens from the keyboard, with the pointer in the screen's corner: below
# the current entry, so one entry further down for the next entry, not at the pointer.
# Form1's client window on the screen, without its frame.
read -r form1_x form1_y form1_width form1_height <<<"$(xwininfo -id "$form1" | awk '
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')"
xdotool mousemove --sync 3 3
shown=$(program_windows)
press Menu
read -r first_x first_y <<<"$(new_window_corner "$shown")"
press Escape
wait_for_windows_back "$shown" || fail "the list's menu stays open after Escape"
press Down Menu
read -r next_x next_y <<<"$(new_window_corner "$shown")"
press Escape
wait_for_windows_back "$shown" || fail "the list's menu stays open after Escape"
[ "$first_x" -eq "$next_x" ] && [ "$next_y" -gt "$first_y" ] ||
    fail "the keyboard's menu does not follow the entry: $first_x,$first_y then $next_x,$next_y"
[ "$first_x" -gt "$form1_x" ] && [ "$first_x" -lt $((form1_x + form1_width)) ] &&
    [ "$first_y" -gt "$form1_y" ] && [ "$first_y" -lt $((form1_y + form1_height)) ] ||
    fail "the keyboard's menu opened at $first_x,$first_y, outside Form1"
echo "the list's menu from the keyboard opened below the entry: $first_x,$first_y then $next_x,$next_y"

# A right click on the result "Metr" (its box at 136,96 in the client area, below the menu bar):
# its menu's corner is at the pointer.
menu_bar=$((form1_height - 7830 / 15))
pointer_x=$((form1_x + 150)) pointer_y=$((form1_y + menu_bar + 96 + 8))
xdotool mousemove --sync "$pointer_x" "$pointer_y"
shown=$(program_windows)
xdotool click 3
corner=$(new_window_corner "$shown")
press Escape
wait_for_windows_back "$shown" || fail "the result's menu stays open after Escape"
[ "$corner" = "$pointer_x $pointer_y" ] ||
    fail "the result's menu opened at $corner, the pointer at $pointer_x $pointer_y"
echo "the result's menu from the mouse opened at the pointer, $corner"

# The list now has "Дюйм" picked, for -1000,5 inches. A double click on the digits after the comma
# of "-25,4127", the metres (box at 136,96): the whole number is selected, in the selection that a
# middle click pastes.
printf 'прежнее' | xclip -selection primary
xdotool mousemove --sync $((form1_x + 136 + 32)) $((form1_y + menu_bar + 96 + 8))
xdotool click --repeat 2 --delay 80 1
expect_selection primary "-25,4127" "" "a double click on the metres"
echo "a double click selected the whole result, -25,4127"
