#!/usr/bin/env bash
# build.sh <build-dir> [cmake arguments...] [-- targets...]: configures and builds, all
# targets or only those named after "--". Uses ccache when it is installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
args=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    args+=("$1")
    shift
done
[ $# -gt 0 ] && shift
targets=()
for t in "$@"; do
    targets+=(--target "$t")
done

if command -v ccache >/dev/null; then
    args=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${args[@]}")
    # Paths relative to the tree, and no build directory in the key, so that the several
    # builds of the test command share compiled objects.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
fi
# Configure output stays visible: its warnings (a plain-http update address, say) matter.
cmake -S "$root" -B "$dir" -G Ninja "${args[@]}"
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
