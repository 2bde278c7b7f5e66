#!/usr/bin/env bash
# Store pictures of every screen in every language at the store resolutions, from the release
# build, with one contact sheet per language and resolution to look them over:
#
#   bash scripts/screenshots.sh [OUT_DIR] [more kestrova options, e.g. --screenshot-languages ENGLISH]
#
# Exits non-zero when a screen did not come or a picture was not saved.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-build/screenshots}
shift || true
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target kestrova kestrova_contact_sheet

rm -rf "$out"
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/release/app/kestrova --screenshots "$out/pictures" --data-dir "$data" "$@" \
    2>"$out/run.log"

# One sheet per folder of pictures (language/device, or the save folder itself).
mkdir -p "$out/sheets"
while IFS= read -r folder; do
    name=$(realpath --relative-to="$out/pictures" "$folder" | tr '/' '_')
    [[ $name == . ]] && name=all
    mapfile -t pictures < <(find "$folder" -maxdepth 1 -name '*.png' | sort)
    build/release/tools/screenshots/kestrova_contact_sheet "$out/sheets/$name.png" 6 640 \
        "${pictures[@]}"
done < <(find "$out/pictures" -name '*.png' -printf '%h\n' | sort -u)
echo "pictures in $out/pictures, contact sheets in $out/sheets"
