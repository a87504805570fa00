#!/usr/bin/env bash
# The pupil at the keyboard in ru_RU, under a window manager (openbox) on a virtual display, with
# real keys: "2,5" typed, Tab to the length list, Down picks "Метр"; Ctrl+C there copies the nine
# results as a table. "3" retyped and Enter in the text box recomputes; Space on the list after
# "4" recomputes. A number pasted from a document, "−1 000,5" with the printed minus sign and a
# no-break space, reads as it is meant. The list's menu, opened by the menu key and by Shift+F10,
# copies the results too. Only the first two rows are compared, Метров and Дюймов.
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

# The list's menu by the menu key and by Shift+F10: its one item, then Return.
for opener in Menu shift+F10; do
    printf 'прежнее' | xclip -selection clipboard
    press "$opener"
    press Down Return
    [ "$(copied_head)" = "$(table -1000,5 -39389,763039)" ] ||
        fail "the list's menu by $opener: $(copied_head)"
    echo "the list's menu by $opener copied the results"
done
