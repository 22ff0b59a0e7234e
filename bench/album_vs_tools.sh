#!/usr/bin/env bash
# Makes an album of 500 generated 320 x 200 screenshots (thumbnails and 200% pictures as GIF, and
# the pages) with the album generator, and the same resizes and GIF conversions with ImageMagick's
# mogrify (Catmull-Rom, -dither FloydSteinberg -colors 256); the thumbnails also with libvips'
# vipsthumbnail, every file in one call. Prints the medians of several runs and their ratios: a
# single run swings with whatever else the machine is doing.
#
#   bench/album_vs_tools.sh [build-folder]    (QUORVID_BENCH_RUNS runs of each, default 3)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-bench}

for tool in /usr/bin/mogrify vipsthumbnail python3; do
    command -v "$tool" > /dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVID_BUILD_TESTS=OFF \
        > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
fi
cmake --build "$build" -j "${QUORVID_JOBS:-3}" --target quorvid_bench_album > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/quorvid_bench_album" --make-shots "$work/shots"
QUORVID_ALBUM_SHOTS="$work/shots" "$build/bench/quorvid_bench_album" \
    --benchmark_filter='Album|Thumbnails' --benchmark_repetitions="${QUORVID_BENCH_RUNS:-3}" \
    --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
    --benchmark_out="$work/out.json" \
    --benchmark_out_format=json > /dev/null

python3 - "$work/out.json" <<'PY'
import json, sys

result = json.load(open(sys.argv[1]))
runs = {r["run_name"]: r["real_time"] for r in result["benchmarks"]
        if r.get("aggregate_name", "median") == "median"}
repetitions = next(r.get("repetitions", 1) for r in result["benchmarks"])
def t(prefix):
    return next(v for k, v in runs.items() if k.startswith(prefix))

cores = result["context"]["num_cpus"]
ours, ours1, magick = t("AlbumOurs/threads:0"), t("AlbumOurs/threads:1"), t("AlbumImageMagick")
print(f"500 screenshots, milliseconds, medians of {repetitions} runs ({cores} cores)")
print(f"album (thumbnails + 200% GIF + pages)")
print(f"  ours, all cores      {ours:10.0f}   ours / ImageMagick {ours / magick:.3f}")
print(f"  ours, one thread     {ours1:10.0f}   ours / ImageMagick {ours1 / magick:.3f}")
print(f"  ImageMagick mogrify  {magick:10.0f}")
print(f"thumbnails 120 x 75 (time per call of 500 files)")
for fmt, arg in (("PNG", 0), ("GIF", 1)):
    o, v = t(f"ThumbnailsOurs/gif:{arg}"), t(f"ThumbnailsVips/gif:{arg}")
    print(f"  {fmt}: ours {o:8.0f}   vipsthumbnail {v:8.0f}   ours / vips {o / v:.3f}")
PY
