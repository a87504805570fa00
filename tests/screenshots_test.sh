#!/usr/bin/env bash
# The five windows on an unthemed desktop look, pixel for pixel, as the README's pictures show
# them: scripts/screenshot.sh takes them again under openbox on Xvfb, and ImageMagick counts the
# pixels that differ. The text cursor in Form1's focused, empty Text1 blinks, so its one column
# of pixels is left out of that window's count. Usage: screenshots_test.sh PROGRAM
#
# The README's pictures are Debian 12's. Debian 13 draws the same windows with other versions of
# the fonts, FreeType, HarfBuzz, Qt SVG (the pictures drawn at build time) and Qt's style (the
# scroll bars' arrows): thousands of pixels differ, though nothing moved. A tolerance wide enough
# for that would let a changed word through, so each release has its own pictures, taken as the
# README's were and compared as exactly.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/virtual-display.sh"
sanitizer_options_for_system_libraries
make_scratch_dir
work=$scratch_dir
trap stop_program_and_display EXIT

# The cursor's place in the framed picture of Form1: 1 x 12 pixels from 36,77.
cursor_mask="rectangle 36,77 36,88"

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
case $release in
    bookworm) references=$root/docs ;;
    *) references=$root/tests/screenshots/$release ;;
esac
if [ ! -f "$references/form1.png" ]; then
    echo "FAIL: no pictures of the windows for Debian $release in $references: take them with" \
        "scripts/screenshot.sh and check them by eye against docs/" >&2
    exit 1
fi
echo "comparing with the pictures for Debian $release in ${references#"$root/"}"

bash "$root/scripts/screenshot.sh" "$work" "$program" >/dev/null
status=0
for form in form1 form2 form3 form4 form5; do
    expected=$references/$form.png
    seen=$work/$form.png
    if [ "$form" = form1 ]; then
        convert "$expected" -fill black -draw "$cursor_mask" "$work/expected-$form.png"
        convert "$seen" -fill black -draw "$cursor_mask" "$work/seen-$form.png"
        expected=$work/expected-$form.png
        seen=$work/seen-$form.png
    fi
    differing=$(compare -metric AE "$expected" "$seen" null: 2>&1 || true)
    echo "$form: $differing pixels differ from ${references#"$root/"}/$form.png"
    [ "$differing" = 0 ] || status=1
done
exit "$status"
