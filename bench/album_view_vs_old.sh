#!/usr/bin/env bash
# Generate & View's album view for albums of 2,000 and 10,000 screenshots, and its removal at the
# next start: the code as it was against the code as it is, run interleaved in one program on the
# same site (bench/album_view_bench.cpp). Prints the medians of several runs and their ratios,
# new / old: how long the window thread was held (the window did not repaint or answer), and how
# long the whole step took.
#
#   bench/album_view_vs_old.sh [build-folder]    (QUORVID_BENCH_RUNS runs of each, default 3)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-bench}

command -v python3 > /dev/null || { echo "missing python3: run scripts/install-deps.sh" >&2; exit 1; }
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVID_BUILD_TESTS=OFF \
        > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
fi
cmake --build "$build" -j "${QUORVID_JOBS:-3}" --target quorvid_bench_album_view > /dev/null

out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$build/bench/quorvid_bench_album_view" --benchmark_repetitions="${QUORVID_BENCH_RUNS:-3}" \
    --benchmark_enable_random_interleaving=true --benchmark_out="$out" \
    --benchmark_out_format=json > /dev/null

python3 - "$out" <<'PY'
import json, statistics, sys

result = json.load(open(sys.argv[1]))
runs = {}
for r in result["benchmarks"]:
    if r.get("run_type") == "iteration" and "error_occurred" not in r:
        runs.setdefault(r["run_name"], []).append(r)
def median(name, key):
    return statistics.median(r[key] for r in runs[name])

print(f"milliseconds, medians of {len(next(iter(runs.values())))} runs (new / old: the ratio)")
for shots in (2000, 10000):
    files = int(median(f"ViewNew/shots:{shots}/iterations:1/real_time", "files"))
    print(f"{shots} screenshots, {files} files in the site")
    for place, suffix in (("beside the site (new: links)", ""),
                          ("on another filesystem (new: copies)", "OtherFilesystem")):
        o, n = (f"View{w}{suffix}/shots:{shots}/iterations:1/real_time" for w in ("Old", "New"))
        so, sn = median(o, "stall_ms"), median(n, "stall_ms")
        to, tn = median(o, "real_time"), median(n, "real_time")
        print(f"  Generate & View, the view {place}")
        print(f"    window held   old {so:9.1f}   new {sn:9.1f}   ratio {sn / so:.4f}")
        print(f"    whole step    old {to:9.1f}   new {tn:9.1f}   ratio {tn / to:.4f}")
    o, n = (f"Start{w}/shots:{shots}/iterations:1/real_time" for w in ("Old", "New"))
    to, tn = median(o, "real_time"), median(n, "real_time")
    print(f"  start: first paint held by the removal")
    print(f"    window held   old {to:9.1f}   new {tn:9.3f}   ratio {tn / to:.5f}")
    bn = median(n, "background_ms")
    print(f"    removal       old {to:9.1f}   new {bn:9.1f}   ratio {bn / to:.4f} (new: after the paint, on its own thread)")
PY
