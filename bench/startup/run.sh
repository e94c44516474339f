#!/usr/bin/env bash
# bench/startup/run.sh [build-dir] [runs]: start-up time, CPU time and peak memory of Sorvanta
# beside a bare Qt window and the CJK floor, offscreen and on a private Xvfb server.
#
# Besides <build-dir> it configures and builds two more Sorvanta builds next to it:
#   <build-dir>-nocheck   without the update check
#   <build-dir>-local200  with the update folder on 127.0.0.1:$BENCH_PORT (default 47813),
#                         where bench_startup serves a "same version" notice after 200 ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
runs=${2:-15}
port=${BENCH_PORT:-47813}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
extra_build() { # <dir> <cmake options...>: only the program, no tests or benchmarks
    local dir=$1
    shift
    mkdir -p "$dir"
    if ! cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" -DBUILD_TESTING=OFF \
        -DSORVANTA_BUILD_BENCH=OFF "$@" >"$dir/bench-configure.log" 2>&1; then
        cat "$dir/bench-configure.log" >&2
        exit 1
    fi
    cmake --build "$dir" --target sorvanta >/dev/null
}

cmake --build "$build" --target sorvanta bench_bare_window bench_floor_window \
    bench_shown_probe bench_startup >/dev/null
extra_build "$build-nocheck" -DSORVANTA_UPDATE_CHECK=OFF
extra_build "$build-local200" -DSORVANTA_UPDATE_CHECK=ON \
    "-DSORVANTA_UPDATE_URL=http://127.0.0.1:$port/u/UpData/Dravelin/"

here=$build/bench/startup
programs=("$here/bench_bare_window" "$here/bench_floor_window" "$build-nocheck/src/app/sorvanta"
          "$build/src/app/sorvanta" "$build-local200/src/app/sorvanta")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

"$here/bench_startup" offscreen "$runs" "$port" "$here/plugins" "${programs[@]}"
echo
if ! command -v xvfb-run >/dev/null; then
    echo "no xvfb-run (Debian: xvfb): no figures under X" >&2
    exit 0
fi
status=0
xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    "$here/bench_startup" x11 "$runs" "$port" "$here/plugins" "${programs[@]}" || status=$?
[[ $status == 0 || $status == 77 ]] # 77: built without Xlib, already said so
