#!/usr/bin/env bash
# Smoke test of the keyboard focus under a real window manager (openbox) on a virtual display:
# keys typed into Text1 of the conversion window still reach it after a menu round trip through
# the constants window, and after the about window opened beside it has been closed through its
# frame. What Text1 holds is read back through the clipboard (Ctrl+A, Ctrl+C). With "bare" there
# is no window manager, so the program itself must give its windows the focus; the about step,
# which needs a frame, is left out.
# Usage: focus_smoke_test.sh PROGRAM [bare]
set -euo pipefail
program=$1
mode=${2:-}
source "$(dirname "$0")/../scripts/virtual-display.sh"

# Copies the text box that has the focus and checks what it holds, once the copy has reached the
# clipboard.
expect_text() {
    local expected=$1 what=$2
    printf '' | xclip -selection clipboard
    press ctrl+a ctrl+c End
    expect_selection clipboard "$expected" "" "$what"
    echo "$what: Text1 holds \"$expected\""
}

start_smoke_test 1280x1024 "$mode"
start_program_and_wait
wait_for_focus "$form1"

press 1 2
expect_text 12 "typed at start"

# Menu round trip by the keyboard: F10 opens "Меню", its first item is the other window.
press F10 Down Return
window=$(wait_for_window "$form2_title")
wait_for_focus "$window"
press F10 Down Return
form1=$(wait_for_window "$form1_title")
wait_for_focus "$form1"
press 3 4
expect_text 1234 "after Form1 -> Form2 -> Form1"
if [ "$mode" = bare ]; then
    echo "every key reached Text1"
    exit 0
fi

# The about window opens beside Form1; closed through its frame (openbox closes the active
# window on Alt+F4), it leaves the focus to Form1 again.
press F10 Down Down Down Return
window=$(wait_for_window "$form5_title")
wait_for_focus "$window"
press alt+F4
wait_for_focus "$form1"
press 5
expect_text 12345 "after the about window closed"
echo "every key reached Text1"
