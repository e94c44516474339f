#!/usr/bin/env bash
# bench/startup/run.sh [build-dir] [runs]: start-up time and memory of Sorvanta beside a
# bare Qt window, both on a private Xvfb server.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-15}
cmake --build "$build" --target sorvanta bench_bare_window bench_startup >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    "$build/bench/startup/bench_startup" "$build/src/app/sorvanta" \
    "$build/bench/startup/bench_bare_window" "$runs"
