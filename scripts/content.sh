#!/usr/bin/env bash
# Prints the content check of the quiz database: names and pages per language, the names
# waiting for review, the portrait pack's faults (pictures it cannot credit) and the active
# persons per category against what each level asks. Exits non-zero on a real fault of the
# sources. Usage: scripts/content.sh [PORTRAIT_PACK_DIR]   (default ../shared/portraits)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh
pack="${1:-../shared/portraits}"
if [ ! -d "$pack" ]; then
    echo "content.sh: no portrait pack at $pack" >&2
    exit 2
fi
cmake --preset debug >/dev/null
cmake --build --preset debug --target kestrova_dbgen -j "$jobs" >/dev/null
output="$(mktemp -d)"
trap 'rm -rf "$output"' EXIT
build/debug/tools/dbgen/kestrova_dbgen --source assets/database --output "$output/quiz.sqlite" \
    --portraits "$pack" --strict
