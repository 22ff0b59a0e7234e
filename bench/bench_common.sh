# Sourced by the benchmark scripts that start the program: the build folder (the first argument,
# relative to the current folder, or build-bench in the checkout), a display (without one the
# calling script runs again under xvfb-run), and a Release build configured once.
#
#   here=<checkout>; source "$here/bench/bench_common.sh" "$@"   # sets build
build=${1:-$here/build-bench}
case "$build" in
/*) ;;
*) build="$PWD/$build" ;;
esac

if [ -z "${DISPLAY:-}" ]; then
    command -v xvfb-run > /dev/null || { echo "missing xvfb-run: run scripts/install-deps.sh" >&2; exit 1; }
    exec xvfb-run -a "$0" "$@"
fi

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVID_BUILD_TESTS=OFF \
        > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
fi
