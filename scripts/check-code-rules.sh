#!/usr/bin/env bash
# Checks the tree's code rules that clang-format cannot apply, as .clang-tidy writes them: the
# body of every if, else, for, while and do is a braced block, even a single statement, and a
# class's non-public data members end in "_". clang-tidy reads each of the project's sources as
# the build compiles it (the build's compile_commands.json), and every header of the tree it
# includes. Prints each breach; exits non-zero on any.
# Usage: check-code-rules.sh BUILD_DIRECTORY [REPOSITORY_ROOT]
set -euo pipefail
build=$(realpath "$1")
root=$(realpath "${2:-$(dirname "$0")/..}")
cd "$root"

# The tree's own sources, as the build compiles them: not Qt's generated code in the build.
sources=$(python3 - "$build/compile_commands.json" "$root" "$build" <<'PY'
import json, os, sys
commands, root, build = sys.argv[1:]
files = sorted({os.path.realpath(os.path.join(c["directory"], c["file"]))
                for c in json.load(open(commands))})
ours = [f for f in files if f.startswith(root + "/") and not f.startswith(build + "/")]
print("\n".join(ours))
# A platform's own files are read by the build for that platform.
tracked = os.popen(f"git -C {root} ls-files '*.cpp'").read().split()
for f in tracked:
    if os.path.join(root, f) not in ours:
        print(f"not compiled by this build, so read by another platform's: {f}", file=sys.stderr)
PY
)
[ -n "$sources" ] || { echo "no sources in $build/compile_commands.json"; exit 1; }

# Headers from the tree only, wherever the build directory is.
folders=$(git ls-files '*.h' | cut -d/ -f1 | sort -u | paste -sd'|')
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# A cross build's compiler names another target: clang reads for that target, with that
# compiler's C++ library and system headers (not its own intrinsics, which clang has).
cross=()
compiler=$(python3 -c 'import json, sys; c = json.load(open(sys.argv[1]))[0]
print((c.get("command") or " ".join(c["arguments"])).split()[0])' "$build/compile_commands.json")
target=$("$compiler" -dumpmachine)
if [ "$target" != "$(gcc -dumpmachine)" ]; then
    cross+=(--extra-arg=--target="$target")
    while IFS= read -r folder; do
        cross+=(--extra-arg=-isystem"$folder")
    done < <(echo | "$compiler" -xc++ -E -v - 2>&1 |
        sed -n '/#include <...> search starts here:/,/End of search list./p' | sed '1d;$d' |
        sed 's/^ *//' | grep -E "/c\+\+(/|$)|/$target/include$")
fi

# The compile commands may hold GCC's options, which clang does not know.
status=0
xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --config-file="$root/.clang-tidy" \
    --header-filter="^$root/($folders)/" \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-unused-command-line-argument \
    "${cross[@]}" <<<"$sources" >"$report" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
    breaches=$(grep -E '^/.*: (warning|error):' "$report" | sort -u || true)
    if [ -n "$breaches" ]; then
        echo "$breaches"
        echo "$(wc -l <<<"$breaches") place(s) break the code rules, or do not compile"
    else
        cat "$report"
        echo "clang-tidy failed with status $status"
    fi
    exit 1
fi
echo "every body is braced and every non-public member ends in _, in $(wc -l <<<"$sources") sources"
