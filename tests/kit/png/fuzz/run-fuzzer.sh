#!/usr/bin/env bash
# Builds the PNG loader's libFuzzer target with clang (ASan + UBSan) and runs it for a while on a
# corpus seeded with the test fixtures. Not part of CI: the replayed corpus test runs there.
#   tests/kit/png/fuzz/run-fuzzer.sh [seconds]   (default 300; needs clang and libclang-rt-14-dev)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../../.." && pwd)
out=${QUORVID_FUZZ_DIR:-$root/build-fuzz}
seconds=${1:-300}
mkdir -p "$out/corpus"
find "$here/../fixtures" -name '*.png' -exec cp {} "$out/corpus/" \;
sources=("$here/kit_png_fuzzer.cpp" "$root"/kit/png/*.cpp "$root/kit/core/kit_stream.cpp"
         "$root/kit/core/kit_graphic.cpp")
clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -I"$root" \
    $(pkg-config --cflags Qt6Gui) "${sources[@]}" $(pkg-config --libs Qt6Gui) -lz \
    -o "$out/kit_png_fuzzer"
cd "$out"
ASAN_OPTIONS=detect_leaks=0 ./kit_png_fuzzer -max_total_time="$seconds" -max_len=65536 \
    -rss_limit_mb=2048 corpus
