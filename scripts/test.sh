#!/usr/bin/env bash
# Builds Quorvid with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

bash scripts/install-deps.sh

build=${QUORVID_TEST_BUILD_DIR:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVID_SANITIZE=ON \
    -DQUORVID_BUILD_BENCH=OFF > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j "${QUORVID_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
# Qt keeps some allocations for the life of the process; leak reports would only show those.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
cd "$build"
ctest --output-on-failure -j "${QUORVID_JOBS:-$(nproc)}" --timeout 300
