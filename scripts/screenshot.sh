#!/usr/bin/env bash
# Starts the built program on a virtual display, saves a screenshot of its start window (the
# conversion window) and ends the program. Usage: screenshot.sh [OUTPUT.png] [PROGRAM]
# Without arguments it refreshes the README's picture, docs/form1.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-display.sh

output=${1:-docs/form1.png}
program=${2:-build/default/ui/quenlor}
mkdir -p "$(dirname "$output")"

trap stop_virtual_display EXIT
start_virtual_display
LANG=ru_RU.UTF-8 "$program" &
program_pid=$!
window=$(wait_for_window "Перевод единиц измерения")
sleep 0.5 # let the first paint finish
import -window "$window" "$output"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
