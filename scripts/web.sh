#!/usr/bin/env bash
# The web build for phones: installs what is missing, builds the WebAssembly libraries once (a
# cache outside the checkout), the desktop assets and the web preset into build/web/site/, and
# serves that folder on port 8080 of every interface, printing the address to open on a phone.
#
#   bash scripts/web.sh          # build and serve
#   bash scripts/web.sh build    # only build
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-serve}
jobs=${KESTROVA_WEB_JOBS:-6}

scripts/install-deps.sh
# The compiler, and fonttools for the CJK font subset.
for package in emscripten python3-fonttools; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" && continue
    if [ "$(id -u)" = 0 ]; then
        apt-get install -y -qq "$package" >/dev/null
    else
        sudo apt-get install -y -qq "$package" >/dev/null
    fi
done
# Debian keeps the node modules emcc runs (acorn) where a node from elsewhere does not look.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

KESTROVA_WEB_LIBS_PREFIX=$(bash scripts/web-libs.sh)
export KESTROVA_WEB_LIBS_PREFIX

# The generated assets (database, sounds, icons, staged portraits) come from a desktop build.
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$jobs" --target kestrova_database kestrova_sounds \
    kestrova_portraits kestrova_icons localisation_assets look_assets moregames_assets >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"
site=build/web/site
echo "web: the site is in $site"
[ "$mode" = build ] && exit 0

port=${KESTROVA_WEB_PORT:-8080}
address=$(hostname -I 2>/dev/null | awk '{print $1}')
echo "web: open http://${address:-localhost}:$port/ on a phone on the same network (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 0.0.0.0 --directory "$site"
