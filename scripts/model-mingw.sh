#!/usr/bin/env bash
# Compiles the Qt-free estimation model with mingw-w64 for Windows, so that a Linux-only call
# in the model fails the tests on any machine. Objects only: nothing is linked or run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
compiler=${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
if ! command -v "$compiler" >/dev/null; then
    echo "$compiler is missing: scripts/install-deps.sh test installs it" >&2
    exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One file; a failure leaves its mark in $out, since the files go one per core at once.
CompileForWindows() {
    local source=$1
    if ! "$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Werror -I"$root/src" \
        -c "$source" -o "$out/$(basename "$source" .cpp).o"; then
        echo "FAILED for Windows: ${source#"$root"/}" >&2
        touch "$out/failed"
    fi
}

for source in "$root"/src/model/*.cpp; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
    CompileForWindows "$source" &
done
wait
[ -e "$out/failed" ] && exit 1
echo "model compiles for Windows with $compiler"
