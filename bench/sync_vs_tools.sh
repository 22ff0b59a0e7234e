#!/usr/bin/env bash
# Runs the folder sync, "cp -rp" and "rsync -a" side by side on the same folders of 100, 1,000 and
# 10,000 files (25 MB per 1,000), fresh into an empty folder and unchanged (a second run), and prints
# the median times and their ratios. A fresh copy by cp or rsync is followed by "sync -f" on the
# target, the same flush the sync does itself.
#
#   bench/sync_vs_tools.sh [build-folder] [repetitions]
#
# The folders are made under $QUORVID_BENCH_DIR (default: the build folder), which should be on the
# disk the packs live on. Needs about 1 GB free there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-bench}
repetitions=${2:-3}

for tool in cp rsync sync python3; do
    command -v "$tool" > /dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVID_BUILD_TESTS=OFF \
        > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
fi
cmake --build "$build" -j "${QUORVID_JOBS:-3}" --target quorvid_bench_sync > /dev/null

export QUORVID_BENCH_DIR=${QUORVID_BENCH_DIR:-$build}
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/bench/quorvid_bench_sync" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$json" --benchmark_out_format=json > /dev/null

python3 - "$json" <<'EOF'
import json, re, sys

runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {}
for r in runs:
    if r.get("aggregate_name") == "median":
        name, files = re.match(r"(\w+/\w+)/(\d+)", r["run_name"]).groups()
        median[(name, int(files))] = r["real_time"]  # milliseconds

sizes = sorted({files for _, files in median})
def row(*cells):
    print("".join(f"{c:>14}" for c in cells))

print(f"median of {runs[0].get('repetitions', '?')} runs, milliseconds (ratios: sync / tool)")
print("\nfresh: into an empty folder, then flushed")
row("files", "sync", "cp -rp+sync", "rsync+sync", "sync/cp", "sync/rsync", "us/file")
for n in sizes:
    s, c, r = (median[(k, n)] for k in ("Fresh/Sync", "Fresh/CpAndFlush", "Fresh/RsyncAndFlush"))
    row(n, f"{s:.1f}", f"{c:.1f}", f"{r:.1f}", f"{s / c:.2f}x", f"{s / r:.2f}x", f"{s * 1000 / n:.1f}")
print("\nunchanged: a second run over the same folder")
row("files", "sync", "rsync -a", "sync/rsync", "us/file")
for n in sizes:
    s, r = median[("Unchanged/Sync", n)], median[("Unchanged/Rsync", n)]
    row(n, f"{s:.2f}", f"{r:.2f}", f"{s / r:.2f}x", f"{s * 1000 / n:.2f}")
EOF
