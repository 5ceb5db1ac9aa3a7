#!/usr/bin/env bash
# Builds Velmaro and its tools (release with debug information, without the tests) and starts it;
# arguments go to the program. A start with nothing to do stays quick: the package database is
# asked once, CMake configures a new build folder only (the build configures again by itself when
# a CMake file changed), and the desktop entry is installed again only when it changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
build="$root/build/release"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMARO_TESTS=OFF
fi
cmake --build "$build"
"$root/scripts/install-desktop.sh" "$build/velmaro"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # xvfb-run picks the display; the program names it once it is there.
    exec xvfb-run -a bash -c 'echo "No display: Velmaro runs on the virtual display $DISPLAY of xvfb-run, where a screenshot tool reaches it with DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY (see README). Ctrl+C ends it."
                              exec "$0" "$@"' "$build/velmaro" "$@"
fi
exec "$build/velmaro" "$@"
