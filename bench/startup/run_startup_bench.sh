#!/usr/bin/env bash
# Start-up benchmark of the built program against its floor, on a virtual X display (Xvfb) and on
# the offscreen platform, in one run. Usage: run_startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}
runs=${2:-21}
source "$root/scripts/virtual-display.sh"

bench=("$build/bench/startup/quenlor_startup_bench"
       "$build/bench/startup/libquenlor_first_paint_probe.so"
       "$build/app/quenlor" Form1
       "$build/bench/startup/quenlor_startup_floor" "$runs")
export LANG=ru_RU.UTF-8

trap stop_virtual_display EXIT
start_virtual_display
QT_QPA_PLATFORM=xcb "${bench[@]}"
stop_virtual_display
QT_QPA_PLATFORM=offscreen "${bench[@]}"
