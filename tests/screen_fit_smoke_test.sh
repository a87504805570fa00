#!/usr/bin/env bash
# Whole windows on a screen too small for them, under a window manager (openbox) on a virtual
# display. Every window the menus and the "?" button open must keep its whole frame, as the
# window manager reports it, on the work area. Then the angle strip's results row of Form1, below
# the first view where the window is limited to the screen, must come into view once the wheel
# has scrolled the window's client area down: the row, as the window draws it on a display large
# enough for the whole window, is looked for in a picture of the scrolled window. Scrolled back
# up, it must come into view again when Tab takes the focus to the sine's list; and when Tab comes
# round from the bottom to the first text box, so must its panel's title "Длина" with the top of
# the list beside it.
# Usage: screen_fit_smoke_test.sh PROGRAM SCREEN SCALE [focus]
set -euo pipefail
program=$1
screen=$2
scale=$3
source "$(dirname "$0")/../scripts/virtual-display.sh"

# Device pixels of a length in device-independent pixels, at the scale.
scaled() {
    awk -v size="$1" -v scale="$scale" 'BEGIN {printf "%d", size * scale + 0.5}'
}

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

# The results row of the angle strip, its caption "Результат:" and the label sino: 96 to 289
# across, 17 to 34 above the client area's bottom edge (twips 1440 to 4335 across, 7320 to 7575
# down, on a client area 7830 high).
row_left=$(scaled 96)
row_width=$(($(scaled 289) - row_left))
row_from_bottom=$(scaled 34)
row_height=$((row_from_bottom - $(scaled 17)))
# The length panel's title and the top of its list, the first row's text included, but neither
# the list's scroll bar, whose handle may stand elsewhere, nor the text box below: 32 to 260
# across, 491 to 506 above the bottom edge (twips 480 to 3900 across, 240 to 465 down).
title_left=$(scaled 32)
title_width=$(($(scaled 260) - title_left))
title_from_bottom=$(scaled 506)
title_height=$((title_from_bottom - $(scaled 491)))

# The row as the whole window draws it, on a display with room for it and no window manager.
start_smoke_test "$(scaled 1400)x$(scaled 1200)" bare
pictures=$scratch_dir
start_program_and_wait
wait_until_still "$form1" "$pictures/whole.png"
whole_height=$(identify -format '%h' "$pictures/whole.png")
convert "$pictures/whole.png" \
    -crop "${row_width}x${row_height}+${row_left}+$((whole_height - row_from_bottom))" +repage \
    "$pictures/row.png"
convert "$pictures/whole.png" \
    -crop "${title_width}x${title_height}+${title_left}+$((whole_height - title_from_bottom))" \
    +repage "$pictures/title.png"
stop_program
stop_virtual_display

start_virtual_display "$screen"
start_window_manager
start_program

# Waits for the window with this title and fails unless its whole frame comes onto the work
# area; its id goes into window_id. Usage: window_on_work_area TITLE WHAT
window_on_work_area() {
    window_id=$(wait_for_window "$1")
    expect_frame_on_work_area "$window_id" "$2" || fail "$2 leaves the screen"
}

window_on_work_area "$form1_title" Form1
form1=$window_id
choose_menu_item "$form1" 3 # "О программе"
window_on_work_area "$form5_title" Form5
choose_menu_item "$form1" 1 # "Физические константы"
window_on_work_area "$form2_title" Form2
form2=$window_id
# The "?" button at the top right of the sheet, below the menu bar, in the first view.
xdotool mousemove --window "$form2" "$(scaled 628)" "$(scaled 38)" click 1
window_on_work_area "$form3_title" Form3
choose_menu_item "$form2" 2 # "Самопроверка"
window_on_work_area "$form4_title" Form4
choose_menu_item "$window_id" 1 # "Перевод единиц измерения"
window_on_work_area "$form1_title" "Form1 shown again"
form1=$window_id

# Looks for a part of the whole window (a picture made above) in a picture of Form1, in its own
# column: prints how far the best match is from it (0 the same, 1 nothing alike) and how far
# down the window it is. Usage: part_match PICTURE LEFT WIDTH
part_match() {
    import -window "$form1" "$pictures/shown.png"
    convert "$pictures/shown.png" -crop "${3}x100000+${2}+0" +repage "$pictures/column.png"
    # compare's status tells only whether the pictures differ; its line has no end.
    { compare -metric RMSE -subimage-search "$pictures/column.png" "$1" null: 2>&1 || true
        echo; } | sed -n 's/.*(\([0-9.e+-]*\)) @ [0-9]*,\([0-9]*\).*/\1 \2/p' | head -n1
}

# The angle strip's results row: how far the best match is from it.
row_match() {
    part_match "$pictures/row.png" "$row_left" "$row_width" | cut -d' ' -f1
}

# Succeeds when the row is in view (IN) or not (OUT), its distance kept in row_distance.
# Usage: row_is in|out
row_is() {
    row_distance=$(row_match)
    awk -v distance="$row_distance" -v want="$1" \
        'BEGIN {exit !((want == "in") == (distance < 0.02))}'
}

# Waits at most ten seconds for the row to be in view or out of it, however long the window takes
# to scroll and draw; says where it was, as WHAT. Usage: expect_row in|out WHAT
expect_row() {
    local status=0
    poll_until 10 row_is "$1" || status=$?
    echo "angle results row $2: $row_distance"
    return "$status"
}

echo "angle results row before scrolling: $(row_match)"
# The wheel turned down over the caption "Метров" (twips 720, 1440), which leaves it to the
# client area's scroll bars.
xdotool mousemove --sync --window "$form1" "$(scaled 60)" "$(scaled 125)"
for _ in $(seq 30); do xdotool click 5; done
expect_row in "after scrolling down" || fail "the angle strip's results do not come into view"

# Back up, then with the keyboard alone from the first text box to the sine's list: its results
# row comes into view with it. Only where the window is limited in height (FOCUS given).
[ "${4:-}" = focus ] || exit 0
for _ in $(seq 30); do xdotool click 4; done
expect_row out "scrolled back up" ||
    fail "the angle strip's results are in view before the focus reaches them"
xdotool key --window "$form1" --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab
expect_row in "with the sine's list focused" ||
    fail "the angle strip's results do not come into view with the focus"

# On round to the first text box: its panel's title comes into view with it, wholly below the
# menu bar (as high as the whole window is higher than its client area). The window draws the
# new view once it has taken the focus: looked for until it is found, for 5 s at most. Where the
# view has scrolled by a fraction of a device pixel, the title is drawn a little otherwise than
# in the whole window: 0.13 tells that apart from a title cut by the menu bar.
menu_height=$((whole_height - $(scaled 522)))
title_shown() {
    awk -v distance="$1" -v down="$2" -v menu="$menu_height" \
        'BEGIN {exit !(distance < 0.13 && down >= menu)}'
}
xdotool key --window "$form1" --delay 50 Tab Tab Tab
title_in_view() {
    read -r distance down < <(part_match "$pictures/title.png" "$title_left" "$title_width")
    title_shown "$distance" "$down"
}
poll_until 5 title_in_view || true
echo "length panel's title with the first text box focused: $distance, $down down" \
    "(the menu bar $menu_height high)"
title_shown "$distance" "$down" ||
    fail "the length panel's title does not come into view with the first text box"
