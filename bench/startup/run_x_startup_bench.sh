#!/usr/bin/env bash
# Start-up and first window switch of the built program against its floor, as the X server sees
# them: on a virtual X display without a window manager, interleaved rounds, medians.
# Usage: run_x_startup_bench.sh [BUILD_DIR] [ROUNDS] [OTHER_PROGRAM...]
# Other programs (an earlier build, say) run in the same rounds, for a before/after figure.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}
rounds=${2:-21}
source "$root/scripts/virtual-display.sh"

export LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb
trap stop_virtual_display EXIT
start_virtual_display
"$build/bench/startup/quenlor_x_startup_bench" --rounds "$rounds" --switch \
    "$build/bench/startup/quenlor_startup_floor" "$build/app/quenlor" "${@:3}"
