#!/usr/bin/env bash
# Smoke test on Wayland: Debian's weston with its headless backend, in a runtime directory of its
# own, serves first the program itself and then the window walk of wayland_session.
# The program must come up on the Wayland platform and ask for Form1 at its fixed size; the walk
# moves between the windows by their menus and ends with 0 when its last window is closed.
# Weston's headless backend has no input devices, so the walk's clicks on the menu bar and the
# menus are Qt Test events given to the real widgets inside the process; menus still open as
# popups of the compositor. Usage: wayland_smoke_test.sh PROGRAM WAYLAND_SESSION
set -euo pipefail
program=$1
session=$2
source "$(dirname "$0")/../scripts/virtual-display.sh"

sanitizer_options_for_system_libraries

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
cleanup() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

export WAYLAND_DISPLAY=wayland-quenlor-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1600 --height=1200 \
    --no-config --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; then
    cat "$XDG_RUNTIME_DIR/weston.log" >&2
    echo "FAIL: weston did not start" >&2
    exit 1
fi
unset DISPLAY
export QT_QPA_PLATFORM=wayland LANG=$program_locale

# The program itself, as the protocol log shows its requests: its first window is titled, its
# least and largest sizes are both the client area of 641 x 522 plus the menu bar, and its app id
# is the desktop entry's.
log=$XDG_RUNTIME_DIR/protocol.log
WAYLAND_DEBUG=client "$program" 2>"$log" &
program_pid=$!
for _ in $(seq 150); do
    grep -q 'xdg_surface[@#][0-9]*\.set_window_geometry' "$log" && break
    sleep 0.1
done
# A session's end on Wayland ends the program with 0, its toolkit's teardown left out.
kill "$program_pid" 2>/dev/null || true
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL: the program still runs 10 s after SIGTERM" >&2
    exit 1
fi
program_status=0
wait "$program_pid" || program_status=$?
program_pid=
if [ "$program_status" -ne 0 ]; then
    echo "FAIL: the program ended with $program_status after SIGTERM" >&2
    exit 1
fi
# Objects are written "xdg_toplevel@16" by libwayland 1.21, "xdg_toplevel#16" by 1.23. The first
# sizes asked for are the window's own; Qt 6.8 asks again once it has drawn its own title bar
# around it (weston leaves that to the client), with the bar's height added.
toplevel='xdg_toplevel[@#][0-9]*'
title=$(grep -o "$toplevel"'\.set_title("[^"]*")' "$log" | head -n1 || true)
min_size=$(grep -o "$toplevel"'\.set_min_size([0-9, ]*)' "$log" | head -n1 | sed 's/.*(//')
max_size=$(grep -o "$toplevel"'\.set_max_size([0-9, ]*)' "$log" | head -n1 | sed 's/.*(//')
echo "program: $title, least size ($min_size, largest size ($max_size"
if [[ "$title" != *"\"$form1_title\""* ]] || [ "$min_size" != "$max_size" ] ||
    [[ "$min_size" != "641, "* ]]; then
    echo "FAIL: Form1 did not ask for its fixed size" >&2
    exit 1
fi
framed_min=$(grep -o "$toplevel"'\.set_min_size([0-9, ]*)' "$log" | tail -n1 | sed 's/.*(//')
framed_max=$(grep -o "$toplevel"'\.set_max_size([0-9, ]*)' "$log" | tail -n1 | sed 's/.*(//')
if [ "$framed_min" != "$framed_max" ]; then
    echo "FAIL: with its title bar, Form1 asked for ($framed_min to ($framed_max" >&2
    exit 1
fi
# The app id names the desktop entry, so that a dock finds the entry's name and icon.
app_id=$(grep -o "$toplevel"'\.set_app_id("[^"]*")' "$log" | head -n1 || true)
echo "program: $app_id"
if [[ "$app_id" != *'("org.quenlor.quenlor")' ]]; then
    echo "FAIL: the app id is not the desktop entry's org.quenlor.quenlor" >&2
    exit 1
fi
height=${min_size#641, }
height=${height%)}
if [ "$height" -le 522 ] || [ "$height" -gt 562 ]; then
    echo "FAIL: Form1 is $height high, not 522 plus a menu bar" >&2
    exit 1
fi

# Qt 6.4's Wayland platform can hang in its own teardown after the event loop has ended: the
# display's destructor waits for its event thread, which waits in wl_display_read_events for a
# read that never comes (seen in 2 of 20 runs on two loaded cores). The walk's result is the
# status its event loop ended with; a teardown hung after a clean end is reported and cut short.
walk_log=$XDG_RUNTIME_DIR/walk.log
"$session" >"$walk_log" &
walk_pid=$!
# At most 60 s for the walk, then 10 s for the teardown.
for _ in $(seq 600); do
    kill -0 "$walk_pid" 2>/dev/null || break
    grep -q '^event loop ended with' "$walk_log" && break
    sleep 0.1
done
for _ in $(seq 100); do
    kill -0 "$walk_pid" 2>/dev/null || break
    grep -q '^event loop ended with' "$walk_log" || break
    sleep 0.1
done
cat "$walk_log"
if kill -0 "$walk_pid" 2>/dev/null; then
    kill -KILL "$walk_pid" 2>/dev/null || true
    wait "$walk_pid" 2>/dev/null || true
    if ! grep -qx 'event loop ended with 0' "$walk_log"; then
        echo "FAIL: the window walk did not end within 60 s" >&2
        exit 1
    fi
    echo "the Wayland platform's teardown hung after the event loop ended with 0; ended it"
else
    status=0
    wait "$walk_pid" || status=$?
    echo "window walk ended with status $status"
    [ "$status" -eq 0 ]
fi
