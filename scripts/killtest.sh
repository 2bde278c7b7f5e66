#!/usr/bin/env bash
# Kills the game N times with SIGKILL at random moments while a random player plays whole
# headless games on one data folder (store saves, level unlocks, game-over bookkeeping). After
# each kill the store must load whole (nothing set aside as damaged), the stored progress must
# add up (all games = clear wins + normal wins + losses ...) and no counter may go back.
#   scripts/killtest.sh N [PRESET]     (PRESET: debug by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-jobs.sh
kills=${1:?usage: scripts/killtest.sh N [PRESET]}
preset=${2:-debug}
if [ -z "${KILLTEST_NO_BUILD:-}" ]; then
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" --target kestrova >/dev/null
fi
game=${KILLTEST_GAME:-build/$preset/app/kestrova}
data=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-kill.XXXXXX")
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
last_games=0
mid_game=0
for ((i = 1; i <= kills; i++)); do
    # Every other run starts in a free game, so more kills land in games and their ends.
    start=()
    ((i % 2 == 0)) && start=(--game free)
    "$game" --headless --data-dir "$data" "${start[@]}" --soak 1000000 --seed "$i" >/dev/null 2>"$data/run.err" &
    pid=$!
    # Somewhere between start-up and a few games in.
    sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", 0.2 + 2.6 * r / 32767 }')"
    if ! kill -KILL "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        echo "killtest: kill $i: the game had already ended (exit status $status):"
        grep -vE '^(INFO|WARNING):' "$data/run.err" | tail -n 20
        mkdir -p "build/$preset/artefacts"
        cp -r "$data" "build/$preset/artefacts/killtest-failed"
        exit 1
    fi
    wait "$pid" 2>/dev/null || true
    if ls "$data" | grep -q 'damaged-'; then
        echo "killtest: kill $i: the store was set aside as damaged:"
        ls "$data"
        exit 1
    fi
    if ! summary=$("$game" --check-progress --data-dir "$data" 2>"$data/check.err"); then
        echo "killtest: kill $i: the stored progress does not add up: $summary"
        cat "$data/check.err"
        exit 1
    fi
    games=$(echo "$summary" | sed -n 's/^games \([0-9]*\) = .*/\1/p')
    if [ -z "$games" ] || [ "$games" -lt "$last_games" ]; then
        echo "killtest: kill $i: the game count went from $last_games to '${games}'"
        exit 1
    fi
    [ "$games" -eq "$last_games" ] && mid_game=$((mid_game + 1))
    last_games=$games
    if ((i % 50 == 0)); then
        echo "killtest: $i kills, $summary"
    fi
done
echo "killtest: $kills kills survived ($mid_game of them before a game more was counted); $summary"
