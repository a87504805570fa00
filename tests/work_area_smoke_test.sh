#!/usr/bin/env bash
# The work area changes while the screen keeps its size, under a window manager (openbox) on a
# virtual display of 1280×1024: a desktop panel appears, grows, moves to another edge and goes,
# reserving its edge of the screen as a taskbar does. A window the change leaves wholly on the
# work area keeps its place; one it leaves partly off moves by the least distance that puts it
# wholly on the new area; one the area is too small for is limited to it, and takes its own size
# again once there is room; each goes back to where it was before the first change once it fits
# there again. A question's box that the change leaves off the area comes back onto it and still
# takes its answer.
# Usage: work_area_smoke_test.sh PROGRAM DOCK_PANEL
set -euo pipefail
program=$1
dock_panel=$2
source "$(dirname "$0")/../scripts/virtual-display.sh"

panel_pid=
also_stop=(panel_pid)

# Puts a panel along an edge, reserving THICKNESS pixels there, in place of the one before; its
# window id goes into panel. Usage: show_panel EDGE THICKNESS
show_panel() {
    stop_background panel_pid
    coproc PANEL { exec "$dock_panel" "$1" "$2"; }
    panel_pid=$PANEL_PID
    read -r panel <&"${PANEL[0]}" || fail "the panel did not start"
}

# Gives the panel a new reservation, as a panel does that grows or moves to another edge: the
# twelve fields of _NET_WM_STRUT_PARTIAL. Usage: reserve FIELD...
reserve() {
    local fields
    fields=$(IFS=,; echo "$*")
    xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "$fields"
    xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "$(IFS=,; echo "${*:1:4}")"
}

# Waits at most five seconds for the window manager to report this work area: X Y W H.
expect_work_area() {
    poll_until 5 work_area_is "$1 $2 $3 $4" || fail "the work area is $(work_area), not $1 $2 $3 $4"
}

work_area_is() {
    [ "$(work_area)" = "$1" ]
}

# Succeeds when the window's frame lies on the work area centred to a pixel across and down,
# or, across or down, fills it exactly.
frame_centred_on_work_area() {
    local fx fy fw fh ax ay aw ah dx dy
    read -r fx fy fw fh < <(frame_geometry "$1")
    read -r ax ay aw ah < <(work_area)
    frame_on_work_area "$1" || return 1
    dx=$(((fx - ax) - (ax + aw - fx - fw)))
    dy=$(((fy - ay) - (ay + ah - fy - fh)))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

# Waits at most five seconds for the window's frame to be centred on the work area; says where
# it lies. Usage: expect_centred ID WHAT
expect_centred() {
    poll_until 5 frame_centred_on_work_area "$1" || true
    echo "$2: frame $(frame_geometry "$1" | awk '{print $3 "x" $4 " at " $1 "," $2}')," \
        "work area $(work_area | awk '{print $3 "x" $4 " at " $1 "," $2}')"
    frame_centred_on_work_area "$1" || fail "$2: the window is not centred on the work area"
}

start_smoke_test 1280x1024
start_program_and_wait
expect_centred "$form1" "Form1 on the whole screen"
read -r home_x home_y width height < <(frame_geometry "$form1")
placed=$(frame_geometry "$form1")

# A panel clear of the window: the window stays where it is.
show_panel bottom 100
expect_work_area 0 0 1280 924
expect_frame_at "$form1" "$home_x" "$home_y" "Form1 with a panel clear of it"
[ "$(frame_geometry "$form1")" = "$placed" ] ||
    fail "Form1 is at $(frame_geometry "$form1"), not at $placed, though it stayed on the work area"

# The panel grows over the window's lower edge: moved up just enough, and no further.
reserve 0 0 0 400 0 0 0 0 0 0 0 1279
expect_work_area 0 0 1280 624
expect_frame_at "$form1" "$home_x" $((624 - height)) "Form1 over a panel grown to 400"

# Grown further, it leaves less height than the window has: limited to the area's height.
reserve 0 0 0 500 0 0 0 0 0 0 0 1279
expect_work_area 0 0 1280 524
expect_frame_at "$form1" "$home_x" 0 "Form1 over a panel grown to 500"
read -r _ _ _ limited < <(frame_geometry "$form1")
[ "$limited" -eq 524 ] || fail "Form1's frame is $limited high on a work area 524 high"

# Shrunk back, it leaves room for the whole window again: the window takes its own size, as near
# its first place as the area allows.
reserve 0 0 0 400 0 0 0 0 0 0 0 1279
expect_work_area 0 0 1280 624
expect_frame_at "$form1" "$home_x" $((624 - height)) "Form1 over a panel shrunk back to 400"
read -r _ _ w h < <(frame_geometry "$form1")
[ "$w $h" = "$width $height" ] || fail "Form1's frame is ${w}x$h, not ${width}x$height as before"

# Moved to the left edge, it leaves less width than the window has (openbox lets a panel take
# half the screen at most): limited across instead, as high as before and at its first height.
reserve 639 0 0 0 0 1023 0 0 0 0 0 0
expect_work_area 639 0 641 1024
expect_frame_at "$form1" 639 "$home_y" "Form1 beside a panel moved to the left"
read -r _ _ limited _ < <(frame_geometry "$form1")
[ "$limited" -eq 641 ] || fail "Form1's frame is $limited wide on a work area 641 wide"

# The panel goes: the window takes its own size again, back at its first place, centred on the
# whole screen.
stop_background panel_pid
expect_work_area 0 0 1280 1024
expect_frame_at "$form1" "$home_x" "$home_y" "Form1 once the panel has gone"
expect_centred "$form1" "Form1 once the panel has gone"
read -r _ _ w h < <(frame_geometry "$form1")
[ "$w $h" = "$width $height" ] || fail "Form1's frame is ${w}x$h, not ${width}x$height as before"

# A panel appears over the self-check's question box: the box comes back on the work area, and
# Return still answers it.
choose_menu_item "$form1" 2 # "Самопроверка"
form4=$(wait_for_window "$form4_title")
xdotool windowactivate --sync "$form4" key space
box=$(wait_for_box) || fail "the first question's box did not open"
expect_frame_on_work_area "$box" "box on the whole screen" || fail "the box leaves the screen"
read -r box_x box_y _ _ < <(frame_geometry "$box")
expect_frame_at "$box" "$box_x" "$box_y" "box placed"
show_panel bottom 500
expect_work_area 0 0 1280 524
expect_frame_on_work_area "$form4" "Form4 over a panel of 500" || fail "Form4 stays off the work area"
expect_frame_on_work_area "$box" "box over a panel of 500" || fail "the box stays off the work area"
xdotool windowactivate --sync "$box" key Return
next=$(wait_for_box "$box") || fail "the box did not take its answer after the panel appeared"
expect_frame_on_work_area "$next" "next box over a panel of 500" ||
    fail "the next box leaves the work area"
