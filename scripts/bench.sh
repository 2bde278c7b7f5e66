#!/usr/bin/env bash
# Builds the release preset and prints the table of the game's costs against their floors
# (bench/ratios). A window figure needs a display; without one the program starts Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target ratios kestrova bare_sdl_program
exec build/release/bench/ratios/ratios
