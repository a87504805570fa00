#!/usr/bin/env bash
# Builds the libFuzzer targets of the conversion core (fuzz preset) and runs them one after the
# other, each single-process. Exits non-zero if any target finds a fault.
#
#   scripts/fuzz.sh                 bounded: a fixed number of runs per target (docs/building.md
#                                   says how long each takes)
#   scripts/fuzz.sh --long SECONDS  SECONDS per target, random seed, corpus kept between runs
#   scripts/fuzz.sh ... TARGET...   only the named targets (e.g. strict_number)
#
# Every run works on a copy of fuzz/corpus/<target> under fuzz/corpus-run/, so the committed
# seeds are never rewritten. A failing input is saved as fuzz/corpus-run/<target>-crash-<sha1>;
# replay it with build/fuzz/fuzz/fuzz_<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

# The targets with their bounded runs and input lengths, from the one list of them.
declare -A boundedRuns=() maxLength=()
allTargets=()
while read -r name _source runs length _; do
    case "$name" in '' | '#'*) continue ;; esac
    allTargets+=("$name")
    boundedRuns[$name]=$runs
    maxLength[$name]=$length
done <fuzz/targets.txt

longSeconds=
if [ "${1:-}" = --long ]; then
    longSeconds=${2:?"--long needs a number of seconds per target"}
    shift 2
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${allTargets[@]}")
for target in "${targets[@]}"; do
    [ -n "${boundedRuns[$target]:-}" ] || { echo "unknown fuzz target: $target" >&2; exit 2; }
done

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

workDir=fuzz/corpus-run
mkdir -p "$workDir"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for target in "${targets[@]}"; do
    if [ -n "$longSeconds" ]; then
        corpus="$workDir/long-$target"
        mode=(-max_total_time="$longSeconds")
    else
        # A fresh copy and a fixed seed make the bounded run the same every time.
        corpus="$workDir/$target"
        rm -rf "$corpus"
        mode=(-runs="${boundedRuns[$target]}" -seed=1)
    fi
    mkdir -p "$corpus"
    cp -n fuzz/corpus/"$target"/* "$corpus"/
    log="$workDir/$target.log"
    start=$SECONDS
    status=0
    "build/fuzz/fuzz/fuzz_$target" "$corpus" "${mode[@]}" -max_len="${maxLength[$target]}" \
        -timeout=10 -print_final_stats=1 -artifact_prefix="$workDir/$target-" >"$log" 2>&1 ||
        status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} runs in $((SECONDS - start)) s (${rate:-?} exec/s)"
    if [ "$status" -ne 0 ]; then
        echo "fuzz_$target FAILED (exit $status), log $log:"
        grep -E -A1 'check failed|runtime error|ERROR: (Address|Leak)Sanitizer' "$log" | head -20 || true
        grep -E 'ERROR: libFuzzer: (timeout|out-of-memory)|Test unit written' "$log" || true
        failed+=("$target")
    fi
done

echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzz targets that failed: ${failed[*]}"
    exit 1
fi
