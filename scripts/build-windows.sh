#!/usr/bin/env bash
# Builds Quenlor for 64-bit Windows on a Debian machine and writes two artefacts to
# build/windows/dist: a Russian installer (quenlor-<version>-setup.exe) and a portable zip
# (quenlor-<version>-windows.zip). The steps are in scripts/windows-build-lib.sh.
#
#   bash scripts/build-windows.sh            everything
#   bash scripts/build-windows.sh --qt-only  only the packages and Qt for Windows
set -euo pipefail

# shellcheck source=windows-build-lib.sh
source "$(dirname "$0")/windows-build-lib.sh"
build_windows "$@"
