#!/usr/bin/env bash
# Fails when a file of a library folder includes a folder that stands later in the library order:
# engine -> look -> core -> database, localisation, progress -> game -> screens -> menus ->
# services -> app. Folders on one step may include each other; tools/, tests/ and bench/ may
# include anything, so they are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

# One step of the order per entry; folders on one step are separated by commas.
order="engine look core database,localisation,progress game screens menus services app"

folders=()
for step in $order; do
    for folder in ${step//,/ }; do
        [[ -d $folder ]] && folders+=("$folder")
    done
done

# Lines like core/Foo.cpp:12:#include "database/Bar.h"; the first folder of the path decides.
{ grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "${folders[@]}" \
    --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inc' \
    --include='*.def' || true; } |
    awk -v order="$order" '
        BEGIN {
            steps = split(order, step, " ")
            for (i = 1; i <= steps; i++) {
                n = split(step[i], names, ",")
                for (j = 1; j <= n; j++) rank[names[j]] = i
            }
        }
        {
            file = $0; sub(/:.*/, "", file)
            line = $0; sub(/^[^:]*:/, "", line); sub(/:.*/, "", line)
            folder = file; sub(/\/.*/, "", folder)
            target = $0; sub(/^[^"]*"/, "", target); sub(/\/.*/, "", target)
            if ((target in rank) && rank[target] > rank[folder]) {
                printf "%s:%s: %s/ must not include %s/ (it stands later in the library order)\n",
                    file, line, folder, target
                bad = 1
            }
        }
        END {
            if (bad) exit 1
            print "layers: no include runs against the library order"
        }'
