#!/usr/bin/env bash
# bench/update_wait/run.sh [build-dir] [runs]: start-up with an update server that refuses
# and with one that never answers, headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
cmake --build "$build" --target bench_update_wait_probe bench_update_wait >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export QT_QPA_PLATFORM=offscreen
"$build/bench/update_wait/bench_update_wait" "$build/bench/update_wait/bench_update_wait_probe" "$runs"
