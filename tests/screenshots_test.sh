#!/usr/bin/env bash
# The five windows on an unthemed desktop look, pixel for pixel, as the README's pictures show
# them: scripts/screenshot.sh takes them again under openbox on Xvfb, and ImageMagick counts the
# pixels that differ. The text cursor in Form1's focused, empty Text1 blinks, so its one column
# of pixels is left out of that window's count. Usage: screenshots_test.sh PROGRAM
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/virtual-display.sh"
relax_sanitizer_string_checks
make_scratch_dir
work=$scratch_dir
trap stop_program_and_display EXIT

# The cursor's place in the framed picture of Form1: 1 x 12 pixels from 36,77.
cursor_mask="rectangle 36,77 36,88"

bash "$root/scripts/screenshot.sh" "$work" "$program" >/dev/null
status=0
for form in form1 form2 form3 form4 form5; do
    expected=$root/docs/$form.png
    seen=$work/$form.png
    if [ "$form" = form1 ]; then
        convert "$expected" -fill black -draw "$cursor_mask" "$work/expected-$form.png"
        convert "$seen" -fill black -draw "$cursor_mask" "$work/seen-$form.png"
        expected=$work/expected-$form.png
        seen=$work/seen-$form.png
    fi
    differing=$(compare -metric AE "$expected" "$seen" null: 2>&1 || true)
    echo "$form: $differing pixels differ from docs/$form.png"
    [ "$differing" = 0 ] || status=1
done
exit "$status"
