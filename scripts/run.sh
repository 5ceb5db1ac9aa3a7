#!/usr/bin/env bash
# Builds Velmaro and its tools (release with debug information, without the tests) and starts it;
# arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMARO_TESTS=OFF
cmake --build "$build"
if [ -x "$root/scripts/install-desktop.sh" ]; then "$root/scripts/install-desktop.sh" "$build/velmaro"; fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting under xvfb-run (see README)."
    exec xvfb-run -a "$build/velmaro" "$@"
fi
exec "$build/velmaro" "$@"
