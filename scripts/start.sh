#!/usr/bin/env bash
# Installs what is missing, builds the release game with its assets (no tests, no benchmarks)
# and starts it in a window (the main menu). The build shows one progress line; its full
# output (compiler warnings, the content report of the database) goes to build/start.log.
# JOBS=N caps the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh
mkdir -p build
log=$PWD/build/start.log
: >"$log"
if ! scripts/install-deps.sh >>"$log" 2>&1; then
    echo "start.sh: installing the packages failed; see $log" >&2
    exit 1
fi
# Ninja's "[done/all]" lines become one line that updates in place; everything goes to the log.
progress() {
    local line shown=""
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
            shown="building the game: ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]} steps"
            [ -t 1 ] && printf '\r%s' "$shown"
        fi
    done
    [ -t 1 ] && [ -n "$shown" ] && printf '\n'
    return 0
}
if ! { cmake --preset release && cmake --build --preset release -j "$jobs" --target kestrova; } \
    2>&1 | progress; then
    echo "start.sh: the build failed; the end of $log:" >&2
    grep -E 'error|FAILED' "$log" | tail -n 20 >&2 || tail -n 20 "$log" >&2
    exit 1
fi
warnings=$(grep -c 'warning:' "$log" || true)
echo "built; the build's output (${warnings} warnings, the content report) is in $log"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display is available. Run headless instead, for example:"
    echo "  build/release/app/kestrova --headless --size 540x960 --script FILE"
    exit 1
fi
exec build/release/app/kestrova "$@"
