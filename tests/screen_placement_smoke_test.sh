#!/usr/bin/env bash
# The pupil's placement across changes of screen, under a window manager (openbox) on a laptop's
# virtual display of 1366×768: Form1, moved by the pupil, stays where it is when the screen
# shrinks by RandR to 1024×768 and it still fits there; moved further right, it moves by the
# least distance that puts it whole on the smaller screen (its frame's right edge on the
# screen's). On 640×480, where it is limited and scrolls, its whole frame stays on the screen.
# Whatever the change, back on 1366×768 it is exactly where the pupil left it, from any place:
# the window manager's own moves while the screen changes are not the pupil's.
# Usage: screen_placement_smoke_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual-display.sh"

start_smoke_test 1366x768
start_program_and_wait
expect_frame_on_work_area "$form1" "Form1 on 1366x768" || fail "Form1 leaves the screen"
read -r home_x home_y frame_width frame_height < <(frame_geometry "$form1")
expect_frame_at "$form1" "$home_x" "$home_y" "Form1 placed"

# The frame's own size, as first placed. Usage: expect_own_size WHAT
expect_own_size() {
    local w h
    read -r _ _ w h < <(frame_geometry "$form1")
    [ "$w" -eq "$frame_width" ] && [ "$h" -eq "$frame_height" ] ||
        fail "$1: the frame is ${w}x$h, not ${frame_width}x$frame_height as before"
}

# From a place the pupil gives it, to a smaller screen, where it is expected at X Y, and back.
# Usage: round_trip HOME_X HOME_Y SCREEN X Y
round_trip() {
    move_frame_to "$form1" "$1" "$2"
    switch_screen_to "$3"
    expect_frame_at "$form1" "$4" "$5" "from $1,$2 on $3"
    expect_frame_on_work_area "$form1" "from $1,$2 on $3" || fail "Form1 leaves the $3 screen"
    switch_screen_to 1366x768
    expect_frame_at "$form1" "$1" "$2" "from $1,$2 back on 1366x768"
    expect_own_size "from $1,$2 back on 1366x768"
}

round_trip 100 80 1024x768 100 80
round_trip 600 150 1024x768 $((1024 - frame_width)) 150
# Limited to 640×480, the frame fills the screen.
round_trip 100 80 640x480 0 0
round_trip 577 150 640x480 0 0
round_trip 600 150 640x480 0 0
# The frame's right and bottom edges on the screen's.
round_trip $((1366 - frame_width)) $((768 - frame_height)) 640x480 0 0
