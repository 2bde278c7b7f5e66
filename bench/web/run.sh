#!/usr/bin/env bash
# The web rows of scripts/bench.sh: builds the site (scripts/web.sh build), the floor page and
# the game linked with a symbol map, weighs the .wasm per library and measures both pages in
# Debian's Chromium (web_bench.mjs).
#   bash bench/web/run.sh ROWS RATIOS_PROGRAM
# ROWS gets the rows, tab-separated; without emscripten or chromium, one row saying why the web
# part was skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."
rows=$1
ratios=$2
mkdir -p "$(dirname "$rows")"
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
skip() {
    printf 'web rows: skipped\t-1\t-1\t\t0\t%s\n' "$1" >"$rows"
    echo "web bench: skipped, $1" >&2
    exit 0
}

for package in emscripten chromium; do
    installed "$package" || as_root apt-get install -y -qq "$package" >/dev/null 2>&1 ||
        { as_root apt-get update -qq >/dev/null 2>&1 || true
          as_root apt-get install -y -qq "$package" >/dev/null 2>&1; } ||
        skip "the Debian package $package cannot be installed on this machine"
done
command -v npm >/dev/null || as_root apt-get install -y -qq npm >/dev/null
node_dir=${KESTROVA_WEB_NODE:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrova-web/node}
[ -d "$node_dir/node_modules/playwright-core" ] ||
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$node_dir" --no-audit --no-fund \
        --silent playwright-core@1 >/dev/null

bash scripts/web.sh build >&2
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
cmake --build --preset web -j"${KESTROVA_WEB_JOBS:-6}" --target kestrova_floor_site kestrova_symbols >&2
# The libraries the build just configured with.
web_libs=$(sed -n 's/^KESTROVA_WEB_LIBS:[A-Z]*=//p' build/web/CMakeCache.txt)
libraries=build/web/bench/libraries.tsv
python3 bench/web/wasm_libraries.py build/web/bench/symbols/kestrova_symbols.wasm \
    build/web/bench/symbols/kestrova_symbols.js.symbols build/web "$web_libs" \
    "$(em-config CACHE)/sysroot/lib/wasm32-emscripten" >"$libraries"
KESTROVA_WEB_NODE=$node_dir node bench/web/web_bench.mjs build/web/site build/web/bench/floor-site \
    bench/web/to-game.txt "$ratios" "$libraries" "$rows"
