#!/usr/bin/env bash
# Builds the program alone (not the tests, benchmarks and tools) and starts it. On a machine
# without a display it runs the program on a virtual display instead, saves a screenshot of each
# of its five windows and ends the program, and succeeds only if the program ends with 0 before
# its display goes.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target quenlor

program=build/default/app/quenlor
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

screenshots=build/screenshots
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running Quenlor on a virtual display (Xvfb)."
bash scripts/screenshot.sh "$screenshots" "$program"
echo "Screenshots of the five windows saved in $screenshots; the program ended with 0"
