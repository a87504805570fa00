#!/usr/bin/env bash
# The desktop knows the windows as Quenlor's: on a virtual X display the conversion window's
# WM_CLASS names the class that the desktop entry gives as StartupWMClass, and its _NET_WM_ICON
# holds the installed icon's pictures, 16 to 128 pixels, pixel for pixel.
# Usage: identity_smoke_test.sh PROGRAM DESKTOP_ENTRY ICON_DIR
set -euo pipefail
program=$1
desktop_entry=$2
icon_dir=$3
source "$(dirname "$0")/../scripts/virtual-display.sh"

start_smoke_test 1280x1024 bare
work=$scratch_dir
start_program_and_wait
window=$form1

# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
echo "WM_CLASS class: $class, desktop entry's StartupWMClass: $entry_class"
if [ -z "$class" ] || [ "$class" != "$entry_class" ]; then
    echo "FAIL: the window's class is not the entry's StartupWMClass" >&2
    exit 1
fi

# _NET_WM_ICON: for each picture its width, its height and its pixels as the numbers 0xAARRGGBB,
# written here one picture a file. A pixel that is not opaque keeps only its alpha: Qt passes
# pictures through premultiplied alpha, which rounds the colour of a faint pixel.
# The program sets its icon once its first window is painted.
window_icon() {
    xprop -id "$window" -notype 32c _NET_WM_ICON | grep '='
}
icon=$(poll_until 5 window_icon || true)
echo "${icon#*= }" | tr -d ' ' | tr ',' '\n' | { grep . || true; } |
    awk -v dir="$work" '
        left == 0 && state == "" { width = $0 + 0; state = "height"; next }
        state == "height" { height = $0 + 0; left = width * height; state = "";
                            file = dir "/icon-" width "x" height ".txt"; next }
        { pixel = $0 + 0; if (pixel < 4278190080) pixel = int(pixel / 16777216) * 16777216
          printf "%.0f\n", pixel > file; left-- }'
sizes=$(cd "$work" && ls icon-*.txt 2>/dev/null | sed 's/icon-\(.*\)\.txt/\1/' | sort -n | xargs || true)
echo "_NET_WM_ICON pictures: ${sizes:-none}"
for size in 16 32 48 64 128; do
    seen=$work/icon-${size}x${size}.txt
    if [ ! -s "$seen" ]; then
        echo "FAIL: no ${size}x${size} picture in the window's icon" >&2
        exit 1
    fi
    convert "$icon_dir/org.quenlor.quenlor-$size.png" -depth 8 txt:- |
        sed -n 's/^[0-9]*,[0-9]*: (\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\4 \1 \2 \3/p' |
        awk '{ if ($1 < 255) printf "%.0f\n", $1 * 16777216
               else printf "%.0f\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4 }' \
            >"$work/installed-$size.txt"
    if ! cmp -s "$seen" "$work/installed-$size.txt"; then
        echo "FAIL: the ${size}x${size} picture is not the installed icon's" >&2
        exit 1
    fi
done
echo "the window carries the installed icon"
