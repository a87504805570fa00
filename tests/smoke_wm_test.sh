#!/usr/bin/env bash
# Smoke tests of the built program on a virtual display under a window manager (openbox), driven
# through the window system as a user's hands would (xdotool). One scenario a run:
# - centred: all five windows are opened; each one's frame, as the window manager reports it
#   (_NET_FRAME_EXTENTS), must be centred on the work area to the pixel (at a scale, as near as
#   its pixels allow), or, where the window is larger than the screen, start at the work area's
#   top-left corner; its size hints must forbid resizing, and it must offer no maximise.
# - box_closed_with_form4: with all five windows opened, the self-check's input box of the
#   longest question must lie wholly on the screen. Then the box and Form4 are asked to close in
#   one flush of requests: the program must neither crash nor hang, and it ends with 0 once its
#   other windows are closed.
# - form4_closed_under_box: Form4's own close button works while its box is open, though Qt
#   refuses closes of windows behind a modal box.
# - session_end_with_box: a run answered to its end puts its message box on the screen; the
#   session ends (SIGTERM) while it is open: the program ends with 0.
# - box_title_whole: the message box at a run's end is wide enough for the window manager to
#   draw its whole title.
# Usage: smoke_wm_test.sh PROGRAM CLOSE_WINDOW_HELPER SCENARIO [SCREEN [SCALE]]
set -euo pipefail
program=$1
close_window=$2
scenario=$3
screen=${4:-1280x1024}
scale=${5:-1}
source "$(dirname "$0")/../scripts/virtual-display.sh"

start_smoke_test "$screen"
read -r area_x area_y area_w area_h < <(work_area)
# The frame's place is exact to the pixel. At a scale, the client lies on whole
# device-independent pixels while the frame's extents are screen pixels, so the frame can be off
# by less than one device-independent pixel.
tolerance=$((scale - 1))

# Prints the client's place and size and the frame's extents: x y w h left right top bottom.
window_geometry() {
    local id=$1 x y w h extents
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    echo "$x $y $w $h ${extents:-0 0 0 0}"
}

# Where the frame must start along one axis: centred, or at the area's start when larger.
expected_start() {
    local area_start=$1 area_size=$2 size=$3 centred
    centred=$((area_start + (area_size - size) / 2))
    echo $((centred > area_start ? centred : area_start))
}

# Succeeds when the window's frame starts where it is expected (expected_start); leaves its place,
# size and extents in x y w h left right top bottom, and frame_w frame_h want_x want_y.
placed_as_expected() {
    read -r x y w h left right top bottom < <(window_geometry "$1")
    [ "$top" -gt 0 ] || return 1
    frame_w=$((w + left + right))
    frame_h=$((h + top + bottom))
    want_x=$(expected_start "$area_x" "$area_w" "$frame_w")
    want_y=$(expected_start "$area_y" "$area_h" "$frame_h")
    [ $((x - left - want_x)) -le "$tolerance" ] && [ $((want_x - x + left)) -le "$tolerance" ] &&
        [ $((y - top - want_y)) -le "$tolerance" ] && [ $((want_y - y + top)) -le "$tolerance" ]
}

# Checks that the window with this title is centred, or at the work area's start, and cannot be
# resized; its id goes into window_id.
check_window() {
    local title=$1 id x y w h left right top bottom frame_w frame_h want_x want_y hints
    id=$(wait_for_window "$title")
    # The window is placed again once its frame is known; on a loaded machine that may take a
    # while, so the place is read until it is right, for at most five seconds.
    local placed=
    poll_until 5 placed_as_expected "$id" && placed=yes
    [ "$top" -gt 0 ] || fail "\"$title\" has no frame: is the window manager running?"
    echo "\"$title\": frame ${frame_w}x${frame_h} at $((x - left)),$((y - top)), expected $want_x,$want_y"
    [ -n "$placed" ] || fail "\"$title\" is not placed where expected"
    hints=$(xprop -id "$id" WM_NORMAL_HINTS)
    grep -q "minimum size: $w by $h" <<<"$hints" && grep -q "maximum size: $w by $h" <<<"$hints" ||
        fail "\"$title\" can be resized: $hints"
    check_no_maximise "$id" "$title"
    window_id=$id
}

# Fails if the window offers to be maximised: among the actions the window manager allows
# (_NET_WM_ALLOWED_ACTIONS), or in the functions and decorations it asks for (_MOTIF_WM_HINTS:
# flags, functions, decorations, ...; maximise is 0x10 among the functions, 0x40 among the
# decorations), which other window managers follow.
check_no_maximise() {
    local id=$1 title=$2 actions motif
    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    grep -q "_NET_WM_ACTION_CLOSE" <<<"$actions" || fail "\"$title\" has no allowed actions: $actions"
    ! grep -q "_NET_WM_ACTION_MAXIMIZE" <<<"$actions" || fail "\"$title\" may be maximised: $actions"
    read -r -a motif < <(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ',')
    [ "${#motif[@]}" -ge 3 ] || fail "\"$title\" has no _MOTIF_WM_HINTS"
    [ $((motif[1] & 0x10)) -eq 0 ] && [ $((motif[2] & 0x40)) -eq 0 ] ||
        fail "\"$title\" asks for a maximise function or button: _MOTIF_WM_HINTS ${motif[*]}"
}

has_frame() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =
}

# Waits for the window with this title and for its frame; its id goes into window_id.
framed_window() {
    local title=$1
    window_id=$(wait_for_window "$title")
    poll_until 5 has_frame "$window_id" && return 0
    fail "\"$title\" has no frame: is the window manager running?"
}

# Opens the five windows by the menus and the "?" button, ending at Form4; each one is taken by
# the command given (check_window or framed_window), and form1 to form5 hold their ids.
open_five_windows() {
    local take=$1
    "$take" "$form1_title"
    form1=$window_id
    choose_menu_item "$form1" 1 # "Физические константы"
    "$take" "$form2_title"
    form2=$window_id
    # The "?" button at the top right of the sheet, below the menu bar.
    xdotool mousemove --window "$form2" $((628 * scale)) $((38 * scale)) click 1
    "$take" "$form3_title"
    form3=$window_id
    choose_menu_item "$form2" 3 # "О программе"
    "$take" "$form5_title"
    form5=$window_id
    choose_menu_item "$form2" 2 # "Самопроверка"
    "$take" "$form4_title"
    form4=$window_id
}

# Succeeds when the box's whole frame, as far as the window manager has framed it, lies on the
# work area.
box_on_screen() {
    local x y w h left right top bottom
    read -r x y w h left right top bottom < <(window_geometry "$1")
    [ "$top" -gt 0 ] && [ $((x - left)) -ge "$area_x" ] && [ $((y - top)) -ge "$area_y" ] &&
        [ $((x + w + right)) -le $((area_x + area_w)) ] &&
        [ $((y + h + bottom)) -le $((area_y + area_h)) ]
}

# Fails unless the box's whole frame comes onto the work area within five seconds, as it does once
# the window manager has framed and placed it. Usage: check_box_on_screen ID WHAT
check_box_on_screen() {
    local id=$1 what=$2 x y w h left right top bottom status=0
    poll_until 5 box_on_screen "$id" || status=$?
    read -r x y w h left right top bottom < <(window_geometry "$id")
    echo "$what: frame $((w + left + right))x$((h + top + bottom)) at $((x - left)),$((y - top))"
    [ "$status" -eq 0 ] || fail "the $what leaves the screen"
}

# Answers the open box (box) with Return once it has the focus, which the pupil gives it.
answer_box() {
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    wait_for_focus "$box"
    xdotool key Return
}

# Answers the open box with Return until the box of question LAST is open; box holds its id.
answer_until_question() {
    local last=$1 question
    for question in $(seq 2 "$last"); do
        answer_box
        box=$(wait_for_box "$box") || fail "question $question's box did not open"
    done
}

# Succeeds when none of the windows is on screen.
all_gone() {
    local id
    for id in "$@"; do
        ! xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable" || return 1
    done
}

# Waits at most five seconds for the windows to leave the screen.
wait_until_gone() {
    poll_until 5 all_gone "$@"
}

# Starts the program afresh, moves to Form4 by the menu and starts a test: form4 and box hold
# the window and the first question's box.
start_test_run() {
    start_program_and_wait
    choose_menu_item "$form1" 2 # "Самопроверка"
    form4=$(wait_for_window "$form4_title")
    start_test
}

# "Начать тест" has the focus; the first question's box opens and box holds its id.
start_test() {
    xdotool windowactivate --sync "$form4" key space
    box=$(wait_for_box) || fail "the first question's box did not open"
}

# Starts a test run and answers every question with Return: box holds the message box at its
# end once it is on screen.
run_to_message_box() {
    start_test_run
    answer_until_question 12
    answer_box
    box=$(wait_for_window "$message_box_title") || fail "the message box did not open"
}

# Prints the width in pixels of the widest run of the window's title text in its frame's title
# bar, as the window manager draws it for the active window (in white, #FFFFFF); runs of text
# closer than 8 pixels are one run, so that the title's blanks do not split it, while the
# buttons' white marks at the bar's end stay apart from it.
title_ink_width() {
    local id=$1 fx fy fw fh left right top bottom
    read -r fx fy fw fh < <(frame_geometry "$id")
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' |
        tr -d ',')
    import -window root -crop "${fw}x${top}+${fx}+${fy}" "$scratch_dir/title.png"
    convert "$scratch_dir/title.png" txt:- | awk -F'[,:]' '/#FFFFFF/ {white[$1] = 1}
        END {
            widest = 0; start = -1; last = -100
            for (x = 0; x <= 4000; x++) {
                if (!(x in white)) continue
                if (x - last > 8) start = x
                last = x
                if (last - start + 1 > widest) widest = last - start + 1
            }
            print widest
        }'
}

# Prints the title's ink width (title_ink_width) once the window has the focus and the window
# manager has drawn its title: the same in two pictures 0.3 s apart and not empty; fails after
# window_wait_seconds, since on a loaded machine a picture alone can take seconds.
settled_title_ink_width() {
    local id=$1 before= now deadline
    wait_for_focus "$id"
    deadline=$((${EPOCHREALTIME//[.,]/} + window_wait_seconds * 1000000))
    while [ "${EPOCHREALTIME//[.,]/}" -lt "$deadline" ]; do
        now=$(title_ink_width "$id")
        if [ "$now" = "$before" ] && [ "$now" -gt 0 ]; then
            echo "$now"
            return 0
        fi
        before=$now
        sleep 0.3
    done
    fail "the title bar of $id did not settle: $now px of title"
}

case $scenario in
centred)
    start_program
    open_five_windows check_window
    ;;
box_closed_with_form4)
    start_program
    open_five_windows framed_window
    # Questions 1 and 2 are answered with Return; the third has the longest prompt.
    start_test
    answer_until_question 3
    check_box_on_screen "$box" "box of question 3"

    "$close_window" "$box" "$form4"
    # The program still answers: the box and Form4 go, and closing its last windows ends it
    # with 0.
    wait_until_gone "$box" "$form4" || fail "the box or Form4 stays on screen"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended when the box and Form4 were closed"
    [ -z "$(xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null || true)" ] ||
        fail "a box opened after the self-check window was closed"
    "$close_window" "$form3" "$form5"
    expect_program_ends "its last windows were closed"
    ;;
form4_closed_under_box)
    # The frame's close button of Form4 while a question's box is open, alone and with the box's
    # request after it: the run stops, the box goes with Form4, and the program, with no window
    # left on screen, ends with 0.
    for requests in form4 "form4 box"; do
        start_test_run
        wait_for_focus "$box"
        ids=()
        for request in $requests; do
            [ "$request" = form4 ] && ids+=("$form4") || ids+=("$box")
        done
        "$close_window" "${ids[@]}"
        expect_program_ends "Form4 was closed ($requests) under its box"
    done
    ;;
session_end_with_box)
    # A run answered to its end: the message box lies on the screen too. The desktop session
    # ends (SIGTERM to the session's processes) while it is open: the program ends with 0.
    run_to_message_box
    check_box_on_screen "$box" "message box"
    kill -TERM "$program_pid"
    expect_program_ends "the session ended"
    ;;
box_title_whole)
    # The message box's title as the window manager draws it must be as wide as the same title
    # drawn on a window with room to spare, Form4 given that title once the box is closed: a
    # title cut short with an ellipsis is narrower.
    run_to_message_box
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    box_width=$(settled_title_ink_width "$box")
    xdotool windowactivate --sync "$box" key Return
    wait_until_gone "$box" || fail "the message box stays on screen"
    xprop -id "$form4" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$message_box_title"
    xdotool windowactivate --sync "$form4" 2>/dev/null || true
    whole_width=$(settled_title_ink_width "$form4")
    echo "title \"$message_box_title\": ${box_width} px on the box, ${whole_width} px whole"
    [ "$whole_width" -gt 20 ] || fail "no title found on Form4's frame"
    [ "$box_width" -eq "$whole_width" ] || fail "the message box cuts its title"
    ;;
*)
    fail "no scenario \"$scenario\""
    ;;
esac
