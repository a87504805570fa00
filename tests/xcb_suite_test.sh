#!/usr/bin/env bash
# Runs a Qt Test suite on Qt's X11 platform, on a virtual display under openbox, as the program
# runs on a desktop: with the X server's fonts, resolution and window manager rather than the
# offscreen platform's. Usage: xcb_suite_test.sh SCREEN SUITE [VARIABLE=value...]
set -euo pipefail
screen=$1
suite=$2
shift 2
source "$(dirname "$0")/../scripts/virtual-display.sh"
start_smoke_test "$screen"
env "$@" QT_QPA_PLATFORM=xcb "$suite"
