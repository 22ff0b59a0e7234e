#!/usr/bin/env bash
# Builds Quorvid and starts it on a bundled demo pack: "demo" (the default), "pop_demo" (the
# Prince of Persia demo) or "omf_demo" (the One Must Fall demo), chosen with QUORVID_DEMO_PACK.
# The pack is laid out once in a writable work folder (QUORVID_DEMO_DIR, default
# ~/.local/share/quorvid-<pack>); later runs reuse it, so settings and statistics persist. Remove
# that folder to start afresh.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

bash scripts/install-deps.sh

# The build folder, relative to the checkout or absolute.
build=${QUORVID_BUILD_DIR:-build}
case "$build" in
/*) ;;
*) build="$here/$build" ;;
esac
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVID_BUILD_TESTS=OFF \
    -DQUORVID_BUILD_BENCH=OFF > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j "${QUORVID_JOBS:-$(nproc)}"

pack=${QUORVID_DEMO_PACK:-demo}
if [ ! -d "$build/packs/$pack" ]; then
    echo "No demo pack named '$pack' (try demo, pop_demo or omf_demo)." >&2
    exit 1
fi
demo=${QUORVID_DEMO_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/quorvid-$pack}
if [ ! -d "$demo" ]; then
    echo "Laying out the $pack pack in $demo"
    # Copied beside its place first, so an interrupted copy is never taken for a laid-out pack.
    mkdir -p "$(dirname "$demo")"
    rm -rf "$demo.partial"
    cp -a "$build/packs/$pack" "$demo.partial"
    mv "$demo.partial" "$demo"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: set DISPLAY (or run under xvfb-run) to see the launcher's window." >&2
    exit 1
fi

cd "$demo"
exec "$build/app/quorvid" "$@"
