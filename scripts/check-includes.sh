#!/usr/bin/env bash
# Checks the project's includes against its layers: every quoted include names a file of the
# tree from the repository root ("core/Units.h"), and every folder includes only its own files
# and those of the layers beneath it, so no folder includes one that includes it back.
# Prints the folders each folder includes; exits non-zero on any breach.
# Usage: check-includes.sh [REPOSITORY_ROOT]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# What each folder may include besides itself. A tests/ folder inside a layer is the layer's own
# tests: it may use what the layer uses, and the layer. The self-check is two layers, a folder
# each: its bank and scoring on the core, its window on the forms.
declare -A may_use=(
    [core]=""
    [core/tests]="core"
    [selfcheck/quiz]="core"
    [selfcheck/quiz/tests]="selfcheck/quiz core"
    [forms]="core"
    [selfcheck/window]="selfcheck/quiz forms core"
    [selfcheck/window/tests]="selfcheck/window selfcheck/quiz forms core tests/helpers"
    [ui]="selfcheck/window selfcheck/quiz forms core"
    [app]="ui selfcheck/window selfcheck/quiz forms core"
    [app/tests]="app ui selfcheck/window selfcheck/quiz forms core tests/helpers"
    [tests/helpers]="ui selfcheck/window selfcheck/quiz forms core"
    [tests]="app ui selfcheck/window selfcheck/quiz forms core tests/helpers"
    [fuzz]="core"
    [bench]="core"
    [bench/startup]=""
    [tools]=""
)

folder_of() {
    case $1 in
    */tests/* | tests/helpers/* | bench/startup/*) dirname "$1" ;;
    selfcheck/*) echo "${1%/*}" ;;
    *) echo "${1%%/*}" ;;
    esac
}

# The tree's sources: those git tracks, or in an export without git every one outside the builds
# (build/, and obj-* of the Debian package's).
source_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files '*.h' '*.cpp'
    else
        find . \( -path ./build -o -path './obj-*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) \
            -print | sed 's|^\./||'
    fi
}

failures=0
declare -A uses=()
while IFS= read -r file; do
    from=$(folder_of "$file")
    if [ -z "${may_use[$from]+set}" ]; then
        echo "$file: folder $from has no place among the layers"
        failures=$((failures + 1))
        continue
    fi
    while IFS= read -r included; do
        # Qt's generated meta-object code of a test's own classes.
        [[ $included == *.moc ]] && continue
        if [ ! -f "$included" ]; then
            echo "$file: \"$included\" does not name a file from the repository root"
            failures=$((failures + 1))
            continue
        fi
        to=$(folder_of "$included")
        [ "$to" = "$from" ] && continue
        uses[$from]+=" $to"
        if [[ " ${may_use[$from]} " != *" $to "* ]]; then
            echo "$file: $from may not include $included"
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(source_files)

for folder in $(printf '%s\n' "${!may_use[@]}" | sort); do
    used=$(tr ' ' '\n' <<<"${uses[$folder]:-}" | sed '/^$/d' | sort -u | tr '\n' ' ')
    echo "$folder includes: ${used:-nothing else}"
done
if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) break the layers"
    exit 1
fi
echo "every include is folder-qualified and within its layers"
