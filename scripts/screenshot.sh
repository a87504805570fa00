#!/usr/bin/env bash
# Starts the built program on a virtual display under a window manager (openbox), walks through
# its five windows by their menus and buttons, as a user does with the keyboard and the mouse,
# and saves one picture of each window with its frame: the self-check with its formula sheet
# shown. Usage: screenshot.sh [OUTPUT_DIR] [PROGRAM]
# Without arguments it refreshes the README's pictures, docs/form1.png to docs/form5.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-display.sh

output=${1:-docs}
program=${2:-build/default/ui/quenlor}
mkdir -p "$output"

cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
    stop_window_manager
    stop_virtual_display
}
trap cleanup EXIT
start_virtual_display
start_window_manager
LANG=ru_RU.UTF-8 "$program" &
program_pid=$!

# Saves the window with its frame once its first paint is done.
shoot() {
    sleep 0.5
    import -frame -window "$1" "$output/$2.png"
    echo "$output/$2.png"
}

# Chooses the n-th item of the menu "Меню" of a window: F10 opens it, Down walks to the item.
choose_menu_item() {
    local window=$1 item=$2
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key F10
    sleep 0.3
    for _ in $(seq "$item"); do xdotool key Down; done
    xdotool key Return
}

click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

form1=$(wait_for_window "Перевод единиц измерения")
shoot "$form1" form1

choose_menu_item "$form1" 3 # "О программе"
shoot "$(wait_for_window "О программе")" form5

choose_menu_item "$form1" 1 # "Физические константы"
form2=$(wait_for_window "Физические константы")
shoot "$form2" form2

# The "?" button at 9240,120 twips, 375 twips square, below the menu bar.
menu_bar_height=$(($(xwininfo -id "$form2" | awk '/Height:/ {print $2}') - 358))
click "$form2" 628 $((8 + 12 + menu_bar_height))
shoot "$(wait_for_window "Помощь")" form3

choose_menu_item "$form2" 2 # "Самопроверка"
form4=$(wait_for_window "Самопроверка")
# "Показать формулы" at 5160,2520 twips, 1575 × 495.
click "$form4" $((344 + 52)) $((168 + 16 + menu_bar_height))
shoot "$form4" form4
