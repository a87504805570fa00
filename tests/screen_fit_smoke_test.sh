#!/usr/bin/env bash
# Whole windows on a screen too small for them, under a window manager (openbox) on a virtual
# display. Every window the menus and the "?" button open must keep its whole frame, as the
# window manager reports it, on the work area. Then the angle strip's results row of Form1, below
# the first view where the window is limited to the screen, must come into view once the wheel
# has scrolled the window's client area down: the row, as the window draws it on a display large
# enough for the whole window, is looked for in a picture of the scrolled window. Scrolled back
# up, it must come into view again when Tab takes the focus to the sine's list.
# Usage: screen_fit_smoke_test.sh PROGRAM SCREEN SCALE [focus]
set -euo pipefail
program=$1
screen=$2
scale=$3
source "$(dirname "$0")/../scripts/virtual-display.sh"

sanitizer_options_for_system_libraries

make_scratch_dir
pictures=$scratch_dir
trap stop_program_and_display EXIT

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

# The row as the whole window draws it, on a display with room for it and no window manager.
start_virtual_display "$(scaled 1400)x$(scaled 1200)"
start_program
form1=$(wait_for_window "$form1_title")
sleep 1
import -window "$form1" "$pictures/whole.png"
whole_height=$(identify -format '%h' "$pictures/whole.png")
convert "$pictures/whole.png" \
    -crop "${row_width}x${row_height}+${row_left}+$((whole_height - row_from_bottom))" +repage \
    "$pictures/row.png"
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

# Looks for the row in a picture of Form1's client area, in its own column: prints how far the
# best match is from the row (0 the same, 1 nothing alike).
row_match() {
    import -window "$form1" "$pictures/shown.png"
    convert "$pictures/shown.png" -crop "${row_width}x100000+${row_left}+0" +repage \
        "$pictures/column.png"
    # compare's status tells only whether the pictures differ.
    { compare -metric RMSE -subimage-search "$pictures/column.png" "$pictures/row.png" null: 2>&1 ||
        true; } | sed -n 's/.*(\([0-9.e+-]*\)).*/\1/p' | head -n1
}

echo "angle results row before scrolling: $(row_match)"
# The wheel turned down over the caption "Метров" (twips 720, 1440), which leaves it to the
# client area's scroll bars.
xdotool mousemove --window "$form1" "$(scaled 60)" "$(scaled 125)"
sleep 0.2
for _ in $(seq 30); do xdotool click 5; done
sleep 0.5
after=$(row_match)
echo "angle results row after scrolling down: $after"
awk -v after="$after" 'BEGIN {exit !(after < 0.02)}' ||
    fail "the angle strip's results do not come into view"

# Back up, then with the keyboard alone from the first text box to the sine's list: its results
# row comes into view with it. Only where the window is limited in height (FOCUS given).
[ "${4:-}" = focus ] || exit 0
for _ in $(seq 30); do xdotool click 4; done
sleep 0.5
before=$(row_match)
echo "angle results row scrolled back up: $before"
awk -v before="$before" 'BEGIN {exit !(before >= 0.02)}' ||
    fail "the angle strip's results are in view before the focus reaches them"
xdotool key --window "$form1" --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab
sleep 0.5
focused=$(row_match)
echo "angle results row with the sine's list focused: $focused"
awk -v focused="$focused" 'BEGIN {exit !(focused < 0.02)}' ||
    fail "the angle strip's results do not come into view with the focus"
