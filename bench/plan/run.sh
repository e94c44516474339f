#!/usr/bin/env bash
# bench/plan/run.sh [build-dir] [pdf-folder]: the plan window with many groups, headless;
# with a folder, keeps the PDFs written there to be looked at.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target bench_plan >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export QT_QPA_PLATFORM=offscreen
if [ $# -ge 2 ]; then
    exec "$build/bench/plan/bench_plan" --pdf-dir "$2"
fi
exec "$build/bench/plan/bench_plan"
