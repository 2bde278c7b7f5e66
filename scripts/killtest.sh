#!/usr/bin/env bash
# Kills the game N times with SIGKILL at random moments while a random player plays whole
# headless games on one data folder (store saves, level unlocks, game-over bookkeeping). After
# each kill the store must load whole (nothing set aside as damaged), the stored progress must
# add up (all games = clear wins + normal wins + losses ...) and no counter may go back.
# The player is told the right answer in KILLTEST_RIGHT_ANSWERS percent of its moves (95 by
# default; 0: a blind player), so kills land in wins, level unlocks and purchases too; once
# every level is open, or after KILLTEST_KILLS_PER_PLAYER kills (100), a new player starts on a
# fresh data folder (the later levels open slowly, the first ones quickly). Every kill also
# checks that the games won, levels unlocked and levels bought that the folder kept never go
# back; the end reports their totals over all players.
#   scripts/killtest.sh N [PRESET]     (PRESET: debug by default)
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:?usage: scripts/killtest.sh N [PRESET]}
preset=${2:-debug}
if [ -z "${KILLTEST_NO_BUILD:-}" ]; then
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "${KILLTEST_BUILD_JOBS:-6}" --target kestrova >/dev/null
fi
game=${KILLTEST_GAME:-build/$preset/app/kestrova}
right_answers=${KILLTEST_RIGHT_ANSWERS:-95}
data=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-kill.XXXXXX")
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
last_games=0
mid_game=0
players=1
# Totals of the players before the current one; "kept: wins W, unlocks U, purchases P".
done_wins=0 done_unlocks=0 done_purchases=0
wins=0 unlocks=0 purchases=0
last_kept="wins 0, unlocks 0, purchases 0"
all_levels_open=9
kills_per_player=${KILLTEST_KILLS_PER_PLAYER:-100}
player_kills=0
for ((i = 1; i <= kills; i++)); do
    # Every other run starts in a free game, so more kills land in games and their ends.
    start=()
    ((i % 2 == 0)) && start=(--game free)
    hint=()
    ((right_answers > 0)) && hint=(--right-answers "$right_answers")
    "$game" --headless --size 270x480 --data-dir "$data" "${start[@]}" --soak 1000000 --seed "$i" \
        "${hint[@]}" \
        >/dev/null 2>"$data/run.err" &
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
    if ! check=$("$game" --check-progress --data-dir "$data" 2>"$data/check.err"); then
        echo "killtest: kill $i: the stored progress does not add up: $check"
        cat "$data/check.err"
        exit 1
    fi
    summary=$(echo "$check" | head -n 1)
    games=$(echo "$summary" | sed -n 's/^games \([0-9]*\) = .*/\1/p')
    if [ -z "$games" ] || [ "$games" -lt "$last_games" ]; then
        echo "killtest: kill $i: the game count went from $last_games to '${games}'"
        exit 1
    fi
    kept=$(echo "$check" | sed -n 's/^kept: //p')
    read -r kept_wins kept_unlocks kept_purchases < <(echo "$kept" | grep -o '[0-9]\+' | xargs)
    read -r last_wins last_unlocks last_purchases < <(echo "$last_kept" | grep -o '[0-9]\+' | xargs)
    if [ -z "$kept_purchases" ] || [ "$kept_wins" -lt "$last_wins" ] ||
        [ "$kept_unlocks" -lt "$last_unlocks" ] || [ "$kept_purchases" -lt "$last_purchases" ]; then
        echo "killtest: kill $i: a kept count went back: from '$last_kept' to '$kept'"
        exit 1
    fi
    [ "$games" -eq "$last_games" ] && mid_game=$((mid_game + 1))
    last_games=$games
    last_kept=$kept
    wins=$((done_wins + kept_wins))
    unlocks=$((done_unlocks + kept_unlocks))
    purchases=$((done_purchases + kept_purchases))
    if ((i % 50 == 0)); then
        echo "killtest: $i kills, player $players: $summary; all players: wins $wins, unlocks $unlocks, purchases $purchases"
    fi
    player_kills=$((player_kills + 1))
    if (((kept_unlocks >= all_levels_open || player_kills >= kills_per_player) && i < kills)); then
        # Nothing more to unlock here: a new player on a fresh data folder.
        done_wins=$wins done_unlocks=$unlocks done_purchases=$purchases
        rm -rf "$data"
        data=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-kill.XXXXXX")
        players=$((players + 1)) player_kills=0 last_games=0
        last_kept="wins 0, unlocks 0, purchases 0"
    fi
done
echo "killtest: $kills kills survived ($mid_game of them before a game more was counted);" \
    "$players players; games won $wins, levels unlocked $unlocks, levels bought $purchases;" \
    "last player: $summary"
