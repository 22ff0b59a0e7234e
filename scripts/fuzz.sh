#!/usr/bin/env bash
# Builds one fuzz target as a libFuzzer program with clang (ASan and UBSan) and runs it on a copy
# of its kept corpus, with the limits the project keeps: 1 GB of memory, 10 s an input.
#   scripts/fuzz.sh <target> [libFuzzer option ...]
#   scripts/fuzz.sh kit_png -runs=1000000
#   scripts/fuzz.sh kit_png -max_total_time=600 -jobs=4
# Targets are the fuzz/<target>_fuzzer.cpp files. New inputs the run finds stay in
# build-fuzz/corpus/<target>; a crash is written to build-fuzz/ as crash-<hash>: minimise it
# (-minimize_crash=1 -runs=10000 <file>), mend the fault, and keep it in fuzz/corpus/<target>/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh <target> [libFuzzer option ...]}
shift
[ -f "$here/fuzz/${target}_fuzzer.cpp" ] || { echo "no fuzz target $target" >&2; exit 2; }

build=${QUORVID_FUZZ_BUILD_DIR:-$here/build-fuzz}
if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUORVID_FUZZ=ON -DQUORVID_BUILD_TESTS=OFF -DQUORVID_BUILD_BENCH=OFF > "$build.log" 2>&1 ||
        { cat "$build.log"; exit 1; }
fi
cmake --build "$build" -j "${QUORVID_JOBS:-$(nproc)}" --target "${target}_fuzzer"

corpus=$build/corpus/$target
mkdir -p "$corpus"
cp -n "$here/fuzz/corpus/$target"/* "$corpus/" 2>/dev/null || true
cd "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}
exec "./fuzz/${target}_fuzzer" -rss_limit_mb=1024 -timeout=10 "$@" "$corpus"
