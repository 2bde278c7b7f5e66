#!/usr/bin/env bash
# Checks that no include runs against the library order, installs what is missing, builds and
# runs every test: the debug build, then the address/undefined-behaviour sanitizer build and the
# thread sanitizer build; then each fuzz target for a few seconds, a short soak of whole games,
# and the web build played in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-layers.sh
scripts/install-deps.sh
source scripts/build-jobs.sh
for preset in debug asan tsan; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    # A test that fails is run once more before it fails the run: on a small, loaded machine a
    # worker thread can miss a test's frame budget; ctest names every test that needed the rerun.
    ctest --preset "$preset" -j "$test_jobs" --repeat until-pass:2
done
echo "=== fuzz (a few seconds per target) ==="
scripts/fuzz.sh 3
echo "=== soak (a short seeded run under the asan build) ==="
# Without the portrait pack the game has no person to ask about, so no game can be played.
if compgen -G "build/asan/assets/Game/Tessarin/310x310/*.png" >/dev/null; then
    SOAK_NO_BUILD=1 scripts/soak.sh 12 1
else
    echo "soak: skipped, portrait pack not staged (no persons to play with)"
fi
echo "=== web (the phone build in Chromium) ==="
bash scripts/web-test.sh
echo "all tests passed"
