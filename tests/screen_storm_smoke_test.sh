#!/usr/bin/env bash
# A storm of changes under a window manager (openbox) on a virtual display: with Form2, the help
# window and the about window open, the screen is switched by RandR between sizes, and a desktop
# panel appears along an edge, grows, moves and goes, in quick bursts, as a projector plugged in
# and out and a taskbar that changes would. After each burst every frame comes wholly onto the
# work area; after the last, on the first screen with no panel, each window is back exactly where
# it was before the storm. The bursts follow a seed (SEED, 1 unless given), printed for a replay.
# Usage: screen_storm_smoke_test.sh PROGRAM DOCK_PANEL [SEED]
set -euo pipefail
program=$1
dock_panel=$2
RANDOM=${3:-1}
source "$(dirname "$0")/../scripts/virtual-display.sh"

panel_pid=
also_stop=(panel_pid)

first_screen=1366x1024
screens=(1366x1024 1366x768 1280x1024 1024x768 800x600 640x480)
edges=(top bottom left right)
thicknesses=(40 200 450) # below the smallest screen's height

start_smoke_test "$first_screen"
start_program_and_wait
choose_menu_item "$form1" 3 # "О программе"
form5=$(wait_for_window "$form5_title")
choose_menu_item "$form1" 1 # "Физические константы"
form2=$(wait_for_window "$form2_title")
# The "?" button at the top right of the sheet, below the menu bar.
xdotool mousemove --window "$form2" 628 38 click 1
form3=$(wait_for_window "$form3_title")
windows=("$form2" "$form3" "$form5")
names=(Form2 Form3 Form5)
declare -A homes
for i in "${!windows[@]}"; do
    expect_frame_on_work_area "${windows[$i]}" "${names[$i]} first" ||
        fail "${names[$i]} leaves the screen"
    read -r x y _ _ < <(frame_geometry "${windows[$i]}")
    expect_frame_at "${windows[$i]}" "$x" "$y" "${names[$i]} placed"
    homes[$i]="$x $y"
done

# Waits for the window's whole frame to lie on the work area and stay there (holds_steadily);
# says where it lies. Fails if it does not. Usage: expect_frame_stays_on_work_area ID WHAT
expect_frame_stays_on_work_area() {
    local status=0
    holds_steadily frame_on_work_area "$1" || status=$?
    echo "$2: frame $(frame_geometry "$1" | awk '{print $3 "x" $4 " at " $1 "," $2}')," \
        "work area $(work_area | awk '{print $3 "x" $4 " at " $1 "," $2}')"
    [ "$status" -eq 0 ] || fail "$2: the frame stays off the work area"
}

# One change at random: another screen size, a panel along an edge, or no panel.
random_change() {
    local size edge thickness
    case $((RANDOM % 3)) in
    0)
        size=${screens[$((RANDOM % ${#screens[@]}))]}
        echo "  screen $size"
        xrandr --output "$(randr_output)" --mode "quenlor$size"
        ;;
    1)
        edge=${edges[$((RANDOM % ${#edges[@]}))]}
        thickness=${thicknesses[$((RANDOM % ${#thicknesses[@]}))]}
        echo "  panel $edge $thickness"
        stop_background panel_pid
        coproc PANEL { exec "$dock_panel" "$edge" "$thickness"; }
        panel_pid=$PANEL_PID
        read -r _ <&"${PANEL[0]}" || fail "the panel did not start"
        ;;
    2)
        echo "  no panel"
        stop_background panel_pid
        ;;
    esac
}

# Every mode the storm takes, added before it starts.
for size in "${screens[@]}"; do
    switch_screen_to "$size"
done
switch_screen_to "$first_screen"

echo "seed ${3:-1}"
for burst in $(seq 6); do
    echo "burst $burst:"
    for _ in $(seq 6); do
        random_change
        sleep "0.0$((RANDOM % 10))" # the changes come at uneven moments, some at once
    done
    for i in "${!windows[@]}"; do
        expect_frame_stays_on_work_area "${windows[$i]}" "${names[$i]} after burst $burst"
    done
done

stop_background panel_pid
switch_screen_to "$first_screen"
for i in "${!windows[@]}"; do
    read -r x y <<<"${homes[$i]}"
    expect_frame_at "${windows[$i]}" "$x" "$y" "${names[$i]} after the storm"
done
