#!/usr/bin/env bash
# The pupil's placement across changes of screen, under a window manager (openbox) on a virtual
# display of 1280×1024: Form1, moved by the pupil, stays where it is when the screen shrinks by
# RandR to 1024×768 and it still fits there; moved lower right, it moves by the least distance
# that puts it whole on the smaller screen (its frame's right and bottom edges on the screen's),
# and goes back to the pupil's place once the screen is restored; on 640×480, where it is limited
# and scrolls, its whole frame stays on the screen, and back on 1280×1024 it is where the pupil
# left it.
# Usage: screen_placement_smoke_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual-display.sh"

sanitizer_options_for_system_libraries

trap stop_program_and_display EXIT

start_virtual_display 1280x1024
start_window_manager
start_program
form1=$(wait_for_window "$form1_title")
expect_frame_on_work_area "$form1" "Form1 on 1280x1024" || fail "Form1 leaves the screen"
sleep 1

# Xvfb names its one output "screen"; it is asked for here rather than assumed.
output=$(xrandr | awk '/ connected/ {print $1; exit}')
[ -n "$output" ] || fail "xrandr reports no connected output"
add_mode() {
    xrandr --newmode "quenlor$1" "${@:2}"
    xrandr --addmode "$output" "quenlor$1"
}
add_mode 1024x768 65.00 1024 1048 1184 1344 768 771 777 806
add_mode 640x480 25.175 640 656 752 800 480 490 492 525
add_mode 1280x1024 108.00 1280 1328 1440 1688 1024 1025 1028 1066
switch_to() {
    xrandr --output "$output" --mode "quenlor$1"
    # The program takes the new area once Qt has seen it; the window manager moves nothing.
    sleep 1.5
}

# The frame's left and top edges, and its width and height.
frame_of() {
    frame_geometry "$form1"
}

# The pupil puts the frame's top-left corner at X,Y, as a drag of its title bar would.
move_frame_to() {
    local left top
    read -r left _ top _ < <(xprop -id "$form1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    xdotool windowmove "$form1" "$(($1 + left))" "$(($2 + top))"
    sleep 1
    read -r x y _ < <(frame_of)
    [ "$x" -eq "$1" ] && [ "$y" -eq "$2" ] || fail "the frame went to $x,$y, not to $1,$2"
}

# Fails unless the frame is at X,Y, a pixel either way (rounding). Usage: expect_frame_at X Y WHAT
expect_frame_at() {
    read -r x y w h < <(frame_of)
    echo "$3: frame ${w}x$h at $x,$y, expected at $1,$2"
    [ $((x - $1)) -ge -1 ] && [ $((x - $1)) -le 1 ] && [ $((y - $2)) -ge -1 ] &&
        [ $((y - $2)) -le 1 ] || fail "$3: the frame is at $x,$y, not at $1,$2"
}

read -r _ _ frame_width frame_height < <(frame_of)

move_frame_to 100 80
switch_to 1024x768
expect_frame_at 100 80 "still fits on 1024x768"
switch_to 1280x1024
expect_frame_at 100 80 "back on 1280x1024"

move_frame_to 500 400
switch_to 1024x768
expect_frame_at $((1024 - frame_width)) $((768 - frame_height)) "least move onto 1024x768"
switch_to 1280x1024
expect_frame_at 500 400 "back on 1280x1024 at the pupil's place"

switch_to 640x480
expect_frame_on_work_area "$form1" "limited on 640x480" || fail "Form1 leaves the 640x480 screen"
switch_to 1280x1024
expect_frame_at 500 400 "back on 1280x1024 from 640x480"
read -r _ _ w h < <(frame_of)
[ "$w" -eq "$frame_width" ] && [ "$h" -eq "$frame_height" ] ||
    fail "the frame is ${w}x$h, not ${frame_width}x$frame_height as before"
