#!/usr/bin/env bash
# Checks that no include runs against the library order, installs what is missing, builds and
# runs every test: the debug build, then the address/undefined-behaviour sanitizer build and the
# thread sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-layers.sh
scripts/install-deps.sh
jobs=$(nproc)
for preset in debug asan tsan; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
echo "all tests passed"
