#!/usr/bin/env bash
# Smoke test of the built program on a virtual display: the conversion window appears with its
# client area of 641 x 522 pixels plus the menu bar, each times SCALE (QT_SCALE_FACTOR, 1 unless
# given), and closing it ends the program with 0. The screenshot is kept in SCREENSHOT if given.
# Usage: smoke_test.sh PROGRAM CLOSE_WINDOW_HELPER [SCALE [SCREENSHOT]]
set -euo pipefail
program=$1
close_window=$2
scale=${3:-1}
screenshot=${4:-}
source "$(dirname "$0")/../scripts/virtual-display.sh"

# The screen is large enough for the window at twice the scale.
start_smoke_test 2600x1800 bare
work=$scratch_dir
start_program_and_wait
window=$form1

wait_until_still "$window" "$work/form1.png"
read -r width height < <(identify -format '%w %h\n' "$work/form1.png")
[ -z "$screenshot" ] || cp "$work/form1.png" "$screenshot"
echo "screenshot: ${width} x ${height}"
if [ "$width" -ne $((641 * scale)) ] || [ "$height" -le $((522 * scale)) ] ||
    [ "$height" -gt $((562 * scale)) ]; then
    fail "expected $((641 * scale)) wide and $((522 * scale)) plus a menu bar high"
fi

"$close_window" "$window"
expect_program_ends "its window was closed" 10
