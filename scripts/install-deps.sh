#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with; skips what is present.
set -euo pipefail
packages=(
    cmake ninja-build g++ clang clang-format ccache
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libsqlite3-dev sqlite3 libpugixml-dev libicu-dev
    fonts-noto-core fonts-noto-cjk
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool
    desktop-file-utils appstream
    xdg-utils
    python3-pil
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"
fi
