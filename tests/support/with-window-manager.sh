#!/usr/bin/env bash
# with-window-manager.sh [--size WIDTHxHEIGHT] COMMAND [ARG...]: runs COMMAND on a virtual X
# display (1400 x 900 unless --size gives another) with a window manager (openbox) that frames,
# places and moves the windows as a desktop does, for the checks that the offscreen platform cannot
# make. Exits 77, which CTest counts as skipped, when Xvfb or openbox is not installed.
set -u
size=1400x900
if [ "${1:-}" = "--size" ]; then
    size=$2
    shift 2
fi
for program in Xvfb openbox; do
    if ! command -v "$program" >/dev/null; then
        echo "$program is not installed: nothing to run under a window manager"
        exit 77
    fi
done
scratch=$(mktemp -d)
xvfb=
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
# Xvfb writes the number of the display it chose once it takes connections.
Xvfb -displayfd 3 -screen 0 ${size}x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
wait_for() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    echo "$2"
    exit 1
}
wait_for "$scratch/display" "Xvfb did not start"
export DISPLAY=":$(head -n1 "$scratch/display")"
# openbox runs its start-up command once it manages the screen.
openbox --startup "sh -c 'echo ready > $scratch/managing'" >/dev/null 2>&1 &
wm=$!
wait_for "$scratch/managing" "openbox did not start"
QT_QPA_PLATFORM=xcb "$@"
