#!/usr/bin/env bash
# The launcher's start-up against an empty Qt window (QApplication, one 385 x 477 window, its first
# paint, the end): each is started, shows its window and ends right after the window's first paint
# (the launcher through QUORVID_QUIT_AFTER_FIRST_PAINT), whole processes timed in turn. On a pack
# of 1000 games made from the demo pack, then on the demo pack itself. Prints the medians and the
# ratio launcher / empty window. Without a display it runs under xvfb-run.
#
#   bench/startup_vs_empty_window.sh [build-folder]      (QUORVID_BENCH_RUNS pairs, default 30)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/bench_common.sh" "$@"

cmake --build "$build" -j "${QUORVID_JOBS:-3}" --target quorvid quorvid_empty_window demo_pack \
    > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$build/packs/demo" "$work/demo"
cp -a "$build/packs/demo" "$work/games1000"
# The demo's three games first, then 997 more.
python3 - "$work/games1000/launcher/launcher_p.ini" <<'PY'
import sys

path = sys.argv[1]
lines = open(path, newline="").read().split("\r\n")
count = int(lines[2])
names, folders = lines[3:3 + count], lines[3 + count:3 + 2 * count]
names += [f"Game {i:04d}" for i in range(count + 1, 1001)]
folders += [f"game{i:04d}" for i in range(count + 1, 1001)]
cycles = lines[3 + 2 * count]
open(path, "w", newline="").write("\r\n".join(lines[:2] + ["1000"] + names + folders + [cycles]) + "\r\n")
PY

export QUORVID_QUIT_AFTER_FIRST_PAINT=1 QUORVID_DIALOGS=stderr
runs=${QUORVID_BENCH_RUNS:-30}
for pack in games1000 demo; do
    python3 "$here/bench/paired_runs.py" --runs "$runs" \
        --label "start-up to first paint, $pack pack: launcher (A) / empty Qt window (B)" \
        --a-dir "$work/$pack" --b-dir "$work/$pack" \
        -- "$build/app/quorvid" --vs "$build/bench/quorvid_empty_window"
done
