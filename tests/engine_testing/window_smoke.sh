#!/bin/bash
# Runs inside xvfb-run: starts the program's window on the demo scene, then
#   click: clicks its tap button with xdotool and waits for the scene's log line;
#   class: writes the window's WM_CLASS (as xprop prints it) to $data/wm-class.
# Exit codes: 0 done, 3 no reaction, 4 no window, 5 the scene never came up.
set -u
program=$1
data=$2
mode=${3:-click}
log="$data/kestrova.log"
touch "$data/x-started"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --scene DemoScene --data-dir "$data" \
    > "$data/program.out" 2>&1 &
pid=$!
finish() {
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit "$1"
}

wait_for_line() {
    for _ in $(seq 1 "${2:-300}"); do
        grep -q "$1" "$log" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

window=""
for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name '^Kestrova$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || finish 4
wait_for_line "DemoScene: language" || finish 5

if [ "$mode" = class ]; then
    window=$(xdotool search --onlyvisible --name '^Kestrova$' 2>/dev/null | tail -n 1)
    xprop -id "$window" WM_CLASS > "$data/wm-class" 2>&1
    finish 0
fi
sleep 0.5

# The tap button's centre: canvas (284, 790) in a 540 x 960 window is half of that. A busy
# machine may map the window late, so the click is tried a few times.
for _ in 1 2 3 4 5; do
    # SDL may replace its first window while it sets up the renderer: look it up each time.
    window=$(xdotool search --onlyvisible --name '^Kestrova$' 2>/dev/null | tail -n 1)
    xdotool mousemove --window "$window" 142 395
    sleep 0.2
    xdotool click 1
    wait_for_line "DemoScene: tap button clicked" 30 && finish 0
done
finish 3
