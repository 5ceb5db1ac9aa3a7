#!/usr/bin/env bash
# Builds Velmaro with warnings as errors and AddressSanitizer/UBSan, then runs every test. The
# folders' libraries are shared: each test executable and tool linking its own copy of them
# made the build too large for a small disk.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DVELMARO_WERROR=ON -DVELMARO_SANITIZE=ON -DVELMARO_BENCHMARKS=ON -DBUILD_SHARED_LIBS=ON
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 1200
