#!/usr/bin/env bash
# A screen that shrinks while the program runs, under a window manager (openbox) on a virtual
# display: with Form4 and a question's box open on 1280×1024, the screen is switched by RandR to
# a 640×480 mode, as when a projector is plugged in. Both must come back wholly onto the new work
# area, and the box must still take its answer: the program goes on to the next question.
# Usage: screen_change_smoke_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual-display.sh"

start_smoke_test 1280x1024
start_program_and_wait
choose_menu_item "$form1" 2 # "Самопроверка"
form4=$(wait_for_window "$form4_title")
expect_frame_on_work_area "$form4" "Form4 on 1280x1024" || fail "Form4 leaves the screen"
# "Начать тест" has the focus: the first question's box opens.
xdotool windowactivate --sync "$form4" key space
box=$(wait_for_box) || fail "the first question's box did not open"
expect_frame_on_work_area "$box" "box on 1280x1024" || fail "the box leaves the screen"
read -r box_x box_y _ _ < <(frame_geometry "$box")
expect_frame_at "$box" "$box_x" "$box_y" "box placed"

switch_screen_to 640x480

expect_frame_on_work_area "$form4" "Form4 on 640x480" || fail "Form4 stays off the shrunk screen"
expect_frame_on_work_area "$box" "box on 640x480" || fail "the box stays off the shrunk screen"

# Its OK button is within reach: Return answers the question, and the next one's box opens.
xdotool windowactivate --sync "$box" key Return
next=$(wait_for_box "$box") || fail "the box did not take its answer after the screen shrank"
expect_frame_on_work_area "$next" "next box on 640x480" || fail "the next box leaves the screen"
