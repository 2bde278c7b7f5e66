#!/usr/bin/env bash
# The web build's browser test: builds the site (scripts/web.sh build) and plays it in Debian's
# Chromium in phone emulation through Playwright (tests/web/phone_test.mjs), screenshots in
# build/web/shots/. Skips, saying why, only when emscripten or chromium cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

for package in emscripten chromium; do
    if ! have "$package" && ! as_root apt-get install -y -qq "$package" >/dev/null 2>&1; then
        as_root apt-get update -qq >/dev/null 2>&1 || true
        if ! as_root apt-get install -y -qq "$package" >/dev/null 2>&1; then
            echo "web: skipped, the Debian package $package cannot be installed on this machine"
            exit 0
        fi
    fi
done
command -v npm >/dev/null || as_root apt-get install -y -qq npm >/dev/null

# Playwright's own library only, kept outside the checkout; it drives /usr/bin/chromium and never
# downloads a browser.
node_dir=${KESTROVA_WEB_NODE:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrova-web/node}
if [ ! -d "$node_dir/node_modules/playwright-core" ]; then
    mkdir -p "$node_dir"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$node_dir" --no-audit --no-fund \
        --silent playwright-core@1 >/dev/null
fi

bash scripts/web.sh build
rm -rf build/web/shots
# The site packs the portraits the desktop build staged; without the pack no game can be played.
if ! compgen -G "build/debug/assets/Game/Tessarin/310x310/*.png" >/dev/null; then
    echo "web: portrait pack not staged: the game steps are skipped (no persons to play with)"
    export KESTROVA_WEB_NO_PORTRAITS=1
fi
KESTROVA_WEB_NODE=$node_dir node tests/web/phone_test.mjs build/web/site build/web/shots
