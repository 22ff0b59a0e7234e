#!/usr/bin/env bash
# What CI runs: the layer and format checks, then a build with AddressSanitizer and
# UndefinedBehaviorSanitizer in which warnings are errors, then every test with leak detection on.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

bash scripts/install-deps.sh
python3 scripts/check-layers.py
bash scripts/check-format.sh

build=${QUORVID_TEST_BUILD_DIR:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVID_SANITIZE=ON \
    -DQUORVID_WERROR=ON -DQUORVID_BUILD_BENCH=OFF > "$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j "${QUORVID_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
# Leaks fail a test; what Qt and the libraries under it keep for the life of the process (fonts,
# the platform plugin, caches) is suppressed by name in scripts/lsan.supp.
# The sanitizer's tracking of dynamic TLS blocks (a dlopen'd plugin's library, libjpeg under Qt's
# JPEG plugin) guesses their size from glibc's heap layout, which ASan's allocator does not have;
# at exit the leak check then reads a made-up range and dies ("Tracer caught signal 11"),
# depending on where the block happened to land. Static TLS and the heap are still scanned.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
cd "$build"
ctest --output-on-failure -j "${QUORVID_JOBS:-$(nproc)}" --timeout 300
