#!/usr/bin/env bash
# Runs a window test where a screen reader would find it: on X11 (a virtual display), with a
# session bus and its accessibility bus switched on, as a screen reader switches it on, so that Qt
# reports to assistive technology. The offscreen platform has no such bridge.
# Usage: accessibility_bus_test.sh TEST [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/../scripts/virtual-display.sh"

if [ -z "${QUENLOR_ACCESSIBILITY_SESSION:-}" ]; then
    QUENLOR_ACCESSIBILITY_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

start_smoke_test 1280x1024 bare
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
QT_QPA_PLATFORM=xcb "$@"
