#!/usr/bin/env bash
# Runs a Windows program under Wine with the caller's Qt settings and locale: the emulator of the
# Windows test build (scripts/test-windows.sh). Wine keeps variables named QT_* from Windows
# programs (they are meant for the Linux Qt), but passes WINEQT_* on as QT_*. A prefix keeps the
# regional settings (the decimal mark) of the locale it was made in, as a Windows installation
# does: a program run in ru_RU runs in the prefix made in ru_RU, QUENLOR_WINE_PREFIX-ru_RU.
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep '^QT_[A-Z_]*=')
locale=${LC_ALL:-${LANG:-C}}
case $locale in
ru_RU*) export WINEPREFIX=$QUENLOR_WINE_PREFIX-ru_RU ;;
*) export WINEPREFIX=$QUENLOR_WINE_PREFIX ;;
esac
exec wine "$@"
