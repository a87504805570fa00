#!/usr/bin/env bash
# Builds Quenlor and runs the whole test suite: once in a normal build, once under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer. Exits non-zero on any failure.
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
