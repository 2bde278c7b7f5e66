#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it in a window (the main menu).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available. Run headless instead, for example:"
    echo "  build/release/app/kestrova --headless --size 540x960 --script FILE"
    exit 1
fi
exec build/release/app/kestrova "$@"
