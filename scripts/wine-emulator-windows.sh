#!/usr/bin/env bash
# Runs a Windows program under Wine with the caller's Qt settings: Wine keeps variables named
# QT_* from Windows programs (they are meant for the Linux Qt), but passes WINEQT_* on as QT_*.
# The emulator of the Windows test build (scripts/test-windows.sh).
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep '^QT_[A-Z_]*=')
exec wine "$@"
