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

sanitizer_options_for_system_libraries

trap stop_program_and_display EXIT

# Keys go to whichever window has the focus, as a user's keyboard does.
press() {
    xdotool key --delay 60 "$@"
    sleep 0.4
}

# Waits until the window manager has given the focus to the window with this title.
wait_for_focus() {
    local title=$1
    for _ in $(seq 50); do
        [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$title" ] && return 0
        sleep 0.1
    done
    echo "FAIL: \"$title\" did not get the focus; \"$(xdotool getwindowfocus getwindowname)\" has it" >&2
    exit 1
}

# Copies the text box that has the focus and checks what it holds.
expect_text() {
    local expected=$1 what=$2 got
    printf '' | xclip -selection clipboard
    press ctrl+a ctrl+c End
    got=$(xclip -selection clipboard -o 2>/dev/null || true)
    echo "$what: Text1 holds \"$got\""
    if [ "$got" != "$expected" ]; then
        echo "FAIL: $what: expected \"$expected\"" >&2
        exit 1
    fi
}

start_virtual_display 1280x1024
[ "$mode" = bare ] || start_window_manager
start_program
# Called in a command substitution, where a window not there yet does not end the script.
window=$(wait_for_window "$form1_title")
wait_for_focus "$form1_title"

press 1 2
expect_text 12 "typed at start"

# Menu round trip by the keyboard: F10 opens "Меню", its first item is the other window.
press F10 Down Return
window=$(wait_for_window "$form2_title")
wait_for_focus "$form2_title"
press F10 Down Return
window=$(wait_for_window "$form1_title")
wait_for_focus "$form1_title"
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
wait_for_focus "$form5_title"
press alt+F4
wait_for_focus "$form1_title"
press 5
expect_text 12345 "after the about window closed"
echo "every key reached Text1"
