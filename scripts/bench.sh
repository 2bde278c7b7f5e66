#!/usr/bin/env bash
# Builds the release preset and prints the table of the game's costs against their floors
# (bench/ratios). A window figure needs a display; without one the program starts Xvfb. The web
# build's rows (bench/web) are measured in Chromium; without emscripten or chromium a row says
# the web part was skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target ratios kestrova bare_sdl_program
# The web build's rows first, so the two parts do not measure at the same time.
web_rows=build/web/bench/rows.tsv
KESTROVA_WEB_JOBS=${KESTROVA_WEB_JOBS:-$jobs} bash bench/web/run.sh "$web_rows" build/release/bench/ratios/ratios ||
    printf 'web rows\t-1\t-1\t\t0\tthe web measurement failed (its output is above)\n' >"$web_rows"
exec build/release/bench/ratios/ratios --web-rows "$web_rows"
