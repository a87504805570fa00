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

sanitizer_options_for_system_libraries

trap stop_program_and_display EXIT

press() {
    xdotool key --delay 60 "$@"
    sleep 0.4
}

# The first two lines on the clipboard.
copied_head() {
    xclip -selection clipboard -o 2>/dev/null | head -n2
}

# The first two lines of the length table for metres and inches.
table() {
    printf 'Метров\t%s\nДюймов\t%s' "$1" "$2"
}

start_virtual_display
start_window_manager
start_program
form1=$(wait_for_window "$form1_title")
xdotool windowactivate --sync "$form1"
sleep 0.5

# Text1 has the focus: typed, then Tab to List1 and Down, which picks "Метр".
xdotool type --delay 60 "2,5"
press Tab Down
printf 'прежнее' | xclip -selection clipboard
press ctrl+c
[ "$(copied_head)" = "$(table 2,5 98,425195)" ] || fail "Ctrl+C on the list: $(copied_head)"
[ "$(xclip -selection clipboard -o | wc -l)" -eq 8 ] || fail "Ctrl+C gave other than nine lines"
echo "Ctrl+C on the list: the nine results of 2,5 m"

# Back to the text box, "3" retyped and Enter.
press shift+Tab ctrl+a
xdotool type --delay 60 "3"
press Return Tab ctrl+c
[ "$(copied_head)" = "$(table 3 118,110234)" ] || fail "Enter in the text box: $(copied_head)"
echo "Enter in the text box recomputed for 3"

# "4", then Space on the list's selected entry.
press shift+Tab ctrl+a
xdotool type --delay 60 "4"
press Tab space ctrl+c
[ "$(copied_head)" = "$(table 4 157,480312)" ] || fail "Space on the list: $(copied_head)"
echo "Space on the list recomputed for 4"

# Pasted from a document: the printed minus sign (U+2212) and a no-break space (U+00A0), in UTF-8
# bytes, as printf's \u would write them only in a UTF-8 locale.
press shift+Tab ctrl+a
printf '\xe2\x88\x921\xc2\xa0000,5' | xclip -selection clipboard
sleep 0.2
press ctrl+v Return Tab ctrl+c
[ "$(copied_head)" = "$(table -1000,5 -39389,763039)" ] || fail "pasted number: $(copied_head)"
echo "the pasted −1 000,5 read as -1000.5"

# The list's menu by the menu key and by Shift+F10: one Return runs its highlighted item.
for opener in Menu shift+F10; do
    printf 'прежнее' | xclip -selection clipboard
    press "$opener"
    press Return
    [ "$(copied_head)" = "$(table -1000,5 -39389,763039)" ] ||
        fail "the list's menu by $opener: $(copied_head)"
    echo "the list's menu by $opener copied the results"
done

# The windows of the program on screen, one id a line.
program_windows() {
    xdotool search --onlyvisible --class quenlor 2>/dev/null | sort
}

# The top left corner, "X Y", of the one window that appeared since the list $1 was taken.
new_window_corner() {
    local opened
    opened=$(comm -13 <(printf '%s\n' "$1") <(program_windows))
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
press Escape Down Menu
read -r next_x next_y <<<"$(new_window_corner "$shown")"
press Escape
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
sleep 0.2
shown=$(program_windows)
xdotool click 3
sleep 0.4
corner=$(new_window_corner "$shown")
press Escape
[ "$corner" = "$pointer_x $pointer_y" ] ||
    fail "the result's menu opened at $corner, the pointer at $pointer_x $pointer_y"
echo "the result's menu from the mouse opened at the pointer, $corner"

# The list now has "Дюйм" picked, for -1000,5 inches. A double click on the digits after the comma
# of "-25,4127", the metres (box at 136,96): the whole number is selected, in the selection that a
# middle click pastes.
printf 'прежнее' | xclip -selection primary
xdotool mousemove --sync $((form1_x + 136 + 32)) $((form1_y + menu_bar + 96 + 8))
xdotool click --repeat 2 --delay 80 1
sleep 0.4
selected=$(xclip -selection primary -o 2>/dev/null)
[ "$selected" = "-25,4127" ] || fail "a double click on the metres selected \"$selected\""
echo "a double click selected the whole result, $selected"
