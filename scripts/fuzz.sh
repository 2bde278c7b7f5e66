#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for SECONDS each (or, with FUZZ_RUNS=N in
# the environment, for N executions each), one after another. The seeds in tools/fuzz/corpus/
# are read, never written: what a run learns goes to build/fuzz/corpus/<target>/. A crash
# leaves its input in build/fuzz/artefacts/<target>/ and makes the script fail. FUZZ_NO_BUILD=1
# skips the build (for runs side by side on one build).
#   scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
if [ -z "${FUZZ_NO_BUILD:-}" ]; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$jobs" >/dev/null
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in tools/fuzz/corpus/*/; do
        targets+=("$(basename "$dir")")
    done
fi
limit=(-max_total_time="$seconds")
if [ -n "${FUZZ_RUNS:-}" ]; then
    limit=(-runs="$FUZZ_RUNS")
fi
failed=0
for target in "${targets[@]}"; do
    binary=build/fuzz/tools/fuzz/$target
    work=build/fuzz/corpus/$target
    artefacts=build/fuzz/artefacts/$target
    mkdir -p "$work" "$artefacts"
    log=build/fuzz/$target.log
    # Inputs longer than a real one of its kind add time, not coverage.
    case $target in
        fuzz_address | fuzz_format | fuzz_script_parser) max_len=256 ;;
        fuzz_preferences) max_len=1024 ;;
        *) max_len=768 ;;
    esac
    if "$binary" "${limit[@]}" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artefacts/" "$work" "tools/fuzz/corpus/$target" >"$log" 2>&1; then
        runs=$(grep -o '^stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
        echo "$target: ok, $runs executions"
    else
        echo "$target: FAILED (see $log and $artefacts/)"
        grep -m 5 -E 'ERROR|runtime error|SUMMARY' "$log" || true
        failed=1
    fi
done
exit $failed
