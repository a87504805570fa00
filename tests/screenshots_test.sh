#!/usr/bin/env bash
# The five windows on an unthemed desktop look, pixel for pixel, as the README's pictures show
# them: scripts/screenshot.sh takes them again under openbox on Xvfb, and ImageMagick counts the
# pixels that differ. Usage: screenshots_test.sh PROGRAM
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$root/scripts/screenshot.sh" "$work" "$program" >/dev/null
status=0
for form in form1 form2 form3 form4 form5; do
    differing=$(compare -metric AE "$root/docs/$form.png" "$work/$form.png" null: 2>&1 || true)
    echo "$form: $differing pixels differ from docs/$form.png"
    [ "$differing" = 0 ] || status=1
done
exit "$status"
