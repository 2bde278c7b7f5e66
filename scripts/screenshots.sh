#!/usr/bin/env bash
# Store pictures of every screen in every language at the store resolutions, from the release
# build, with one contact sheet per language and resolution to look them over.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh

usage() {
    cat <<'TEXT'
usage: bash scripts/screenshots.sh [OUT_DIR] [kestrova options...]

Saves the store pictures under OUT_DIR/pictures (default build/screenshots), one contact sheet
per language and resolution under OUT_DIR/sheets, and the program's log in OUT_DIR/run.log.
OUT_DIR must be missing, empty, or a folder this script made before (its earlier pictures are
replaced); any other folder is refused, so nothing of yours is deleted.
Options after OUT_DIR go to the program, for example:
  --screenshot-languages ENGLISH,POLISH   --screenshot-sizes 540x960   --screenshot-screens MainMenuScene
JOBS=N caps the build's jobs. Exits non-zero when a screen did not come or a picture was not saved.
TEXT
}

out=build/screenshots
if [ $# -gt 0 ]; then
    case $1 in
        -h | --help)
            usage
            exit 0
            ;;
        -*) ;;  # no folder given: the options go to the program
        *)
            out=$1
            shift
            ;;
    esac
fi
# Marks a folder as this script's, so a later run may replace what is in it.
marker="$out/.kestrova-screenshots"
if [ -e "$out" ] && [ ! -d "$out" ]; then
    echo "screenshots.sh: '$out' is not a folder" >&2
    exit 2
fi
if [ -d "$out" ] && [ ! -e "$marker" ] && [ -n "$(ls -A "$out")" ]; then
    echo "screenshots.sh: '$out' holds files this script did not make; give a new or empty folder" >&2
    exit 2
fi

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target kestrova kestrova_contact_sheet

mkdir -p "$out"
touch "$marker"
rm -rf "$out/pictures" "$out/sheets" "$out/run.log"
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
