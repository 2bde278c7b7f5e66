#!/usr/bin/env bash
# Builds the release game and installs it under PREFIX (default ~/.local): the program in
# PREFIX/bin, its assets in PREFIX/share/kestrova, the launcher entry, the icons and the AppStream
# metainfo. The portrait pack comes from KESTROVA_PORTRAITS_DIR (default ../shared/portraits)
# when that folder exists; without it the game starts but has no persons to show.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh
prefix=${1:-"$HOME/.local"}
scripts/install-deps.sh
configure=(--preset release)
if [ -n "${KESTROVA_PORTRAITS_DIR:-}" ]; then
    configure+=("-DKESTROVA_PORTRAITS_DIR=$KESTROVA_PORTRAITS_DIR")
fi
cmake "${configure[@]}" >/dev/null
cmake --build --preset release -j "$jobs"
cmake --install build/release --prefix "$prefix"
if [ -z "$(ls -A build/release/assets/Game/Tessarin/310x310 2>/dev/null)" ]; then
    echo "warning: no portrait pack was found, so the game has no portraits." >&2
    echo "  Put the pack in ../shared/portraits or set KESTROVA_PORTRAITS_DIR, then run again." >&2
fi
# Let the desktop see the new entry and icons at once, where the tools are present.
command -v update-desktop-database >/dev/null &&
    update-desktop-database -q "$prefix/share/applications" 2>/dev/null || true
command -v gtk-update-icon-cache >/dev/null &&
    gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor" 2>/dev/null || true
echo "installed: $prefix/bin/kestrova"
case ":$PATH:" in
    *":$prefix/bin:"*) ;;
    *) echo "note: $prefix/bin is not in PATH" ;;
esac
