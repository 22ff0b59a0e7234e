#!/usr/bin/env bash
# A whole Play against starting DOSBox directly with the same configuration. The launcher
# (quorvid_play_once: started as the program starts, Play pressed once its window has painted, the
# VEZE options window answered with Play, ended when Play is over) plays the demo pack's first game
# in a copy of the pack whose configurations end without waiting for a key; its peer runs the pack's
# DOSBox in the same folder with the same arguments on the "run_game.conf" that Play wrote. Whole
# processes timed in turn; prints the medians and the ratio Play / DOSBox. Without a display it
# runs under xvfb-run.
#
#   bench/play_vs_dosbox.sh [build-folder]      (QUORVID_BENCH_RUNS pairs, default 10)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/bench_common.sh" "$@"

command -v dosbox > /dev/null || { echo "missing dosbox: run scripts/install-deps.sh" >&2; exit 1; }
cmake --build "$build" -j "${QUORVID_JOBS:-3}" --target quorvid_play_once demo_pack > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pack="$work/demo"
cp -a "$build/packs/demo" "$pack"
# The demo's configurations wait for a key before DOSBox exits; here they go straight on.
sed -i 's/^pause\r$/rem\r/' "$pack"/launcher/*.conf
export QUORVID_DIALOGS=stderr
# One Play first: it writes run_game.conf, which DOSBox reads in the launcher folder.
(cd "$pack" && "$build/bench/quorvid_play_once" > "$work/first_play.log" 2>&1) ||
    { cat "$work/first_play.log"; exit 1; }
[ -f "$pack/launcher/run_game.conf" ] || { echo "Play wrote no run_game.conf" >&2; exit 1; }

python3 "$here/bench/paired_runs.py" --runs "${QUORVID_BENCH_RUNS:-10}" --warmup 1 \
    --label "Play on the demo pack (A) / DOSBox directly (B)" \
    --a-dir "$pack" --b-dir "$pack/launcher" \
    -- "$build/bench/quorvid_play_once" --vs "$pack/dosbox/dosbox" -conf run_game.conf -noconsole
