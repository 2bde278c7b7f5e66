#!/usr/bin/env bash
# A seeded random player plays GAMES whole games, tapping any control the driver's tree offers
# and pressing Back now and then, under the address/undefined-behaviour sanitizer build. Fails on
# a crash, a sanitizer report (leaks at exit included), an error log line not listed in
# scripts/soak-expected-errors.txt, broken statistics after a game, or growing memory. The
# player is told the right answer in SOAK_RIGHT_ANSWERS percent of its moves (75 by default;
# 0: a blind player), so games are won and levels unlocked and bought too; the run reports how
# many.
#   scripts/soak.sh GAMES SEED
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:?usage: scripts/soak.sh GAMES SEED}
seed=${2:?usage: scripts/soak.sh GAMES SEED}
if [ -z "${SOAK_NO_BUILD:-}" ]; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "${SOAK_BUILD_JOBS:-6}" --target kestrova >/dev/null
fi
data=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-soak.XXXXXX")
trap 'rm -rf "$data"' EXIT
out=${SOAK_OUTPUT:-$data/soak.out}
# A small quarantine, so the sanitizer's own holding of freed memory does not read as growth.
export ASAN_OPTIONS="quarantine_size_mb=16:detect_leaks=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
hint=()
((${SOAK_RIGHT_ANSWERS:-75} > 0)) && hint=(--right-answers "${SOAK_RIGHT_ANSWERS:-75}")
build/asan/app/kestrova --headless --data-dir "$data" --soak "$games" --seed "$seed" "${hint[@]}" \
    >"$out" 2>"$data/stderr" || status=$?
grep '^soak:' "$out" | tail -n 3 || true
failed=0
if [ "$status" -ne 0 ]; then
    echo "soak: the game exited with $status"
    failed=1
fi
if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$data/stderr"; then
    echo "soak: sanitizer report:"
    grep -m 20 -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|^    #[0-9]' "$data/stderr"
    failed=1
fi
grep -E '^soak:' "$data/stderr" || true
unexpected=$(grep ' ERROR: ' "$data/kestrova.log" | sed 's/^[0-9-]* [0-9:.]* //' |
    grep -vEf <(grep -v '^#' scripts/soak-expected-errors.txt) || true)
if [ -n "$unexpected" ]; then
    echo "soak: unexpected error lines in the log:"
    echo "$unexpected" | sort | uniq -c | sort -rn | head -20
    failed=1
fi
if [ "$failed" -ne 0 ]; then
    mkdir -p build/asan/artefacts
    cp -r "$data" build/asan/artefacts/soak-failed-$seed
    echo "soak: FAILED (seed $seed; files kept in build/asan/artefacts/soak-failed-$seed)"
    exit 1
fi
echo "soak: passed"
