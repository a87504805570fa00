#!/usr/bin/env bash
# Builds Quenlor and runs the whole test suite: once in a normal build, once under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer; then runs the fuzz targets for a
# bounded number of runs. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== Normal build"
cmake --preset default
cmake --build --preset default
ctest --preset default

echo "== Sanitizer build"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

echo "== Fuzz targets, bounded runs"
bash scripts/fuzz.sh
