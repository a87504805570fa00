#!/usr/bin/env bash
# A QT_SCALE_FACTOR that cannot work, on a virtual display under a window manager (openbox): 0, a
# negative one and a word are dropped, 0.5 is raised to 1 and 100 lowered to 4, each with a line
# on stderr that names it. The conversion window then comes on screen at the scale used, 641
# pixels wide times it, and at 0.5 looks as it does at scale 1, pixel for pixel but for the text
# cursor, which blinks; closing it ends the program with 0. Factors that work (1 and 2) say
# nothing. Usage: scale_factor_smoke_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../scripts/virtual-display.sh"

# Large enough for Form1 at scale 4, so that its width shows the scale.
start_smoke_test 2700x2400
program_errors=$scratch_dir/stderr

# The text cursor in the empty, focused Text1: one column of 12 pixels, which may differ.
cursor_pixels=12

# Starts the program at the factor given, waits for Form1 and checks its width at the scale it
# should have been given, and the line on stderr; keeps Form1's picture in $scratch_dir/FACTOR.png
# and closes it. Usage: check_factor GIVEN SCALE_USED SAYING (empty: nothing is to be said)
check_factor() {
    local given=$1 used=$2 saying=$3 width
    scale=$given start_program_and_wait
    width=$(xwininfo -id "$form1" | awk '/Width:/ {print $2}')
    echo "QT_SCALE_FACTOR=$given: Form1 $width pixels wide; said: $(grep '^quenlor:' \
        "$program_errors" || echo nothing)"
    [ "$width" -eq $((641 * used)) ] ||
        fail "QT_SCALE_FACTOR=$given: Form1 is $width wide, not $((641 * used)) (scale $used)"
    if [ -n "$saying" ]; then
        grep -q "^quenlor: QT_SCALE_FACTOR=$given .*$saying" "$program_errors" ||
            fail "QT_SCALE_FACTOR=$given: no line that says it is $saying"
    else
        ! grep -q '^quenlor:' "$program_errors" || fail "QT_SCALE_FACTOR=$given: a line about it"
    fi
    wait_until_still "$form1" "$scratch_dir/$given.png"
    xdotool windowactivate --sync "$form1" key alt+F4 2>/dev/null || true
    expect_program_ends "Form1 was closed at QT_SCALE_FACTOR=$given" 15
}

check_factor 1 1 ""
check_factor 2 2 ""
check_factor 0 1 "not a positive number"
check_factor -1 1 "not a positive number"
check_factor big 1 "not a positive number"
check_factor 0.5 1 "too small"
check_factor 100 4 "larger than a screen can show"

differing=$(compare -metric AE "$scratch_dir/1.png" "$scratch_dir/0.5.png" null: 2>&1 || true)
echo "Form1 at QT_SCALE_FACTOR=0.5: $differing pixels differ from scale 1"
[ "$differing" -le "$cursor_pixels" ] || fail "Form1 at 0.5 does not look as at scale 1"
