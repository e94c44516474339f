#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a normal build and one
# under AddressSanitizer and UndefinedBehaviorSanitizer; then the fuzzers, for a bounded
# time. Ends with one line counting everything that ran.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

passed=0
failed=0

# Runs the tests of one build and adds ctest's counts to the totals.
run_tests() {
    local dir=$1 log
    log=$(mktemp)
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" | tee "$log"
    local line total bad
    line=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$log" | tail -n 1)
    rm -f "$log"
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

echo "== normal build =="
bash scripts/build.sh build
run_tests build

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSORVANTA_SANITIZE=ON -DSORVANTA_BUILD_BENCH=OFF
run_tests build-asan

fuzz_log=$(mktemp)
bash scripts/fuzz.sh | tee "$fuzz_log"
fuzz_line=$(grep -E "^fuzz: [0-9]+ passed, [0-9]+ failed" "$fuzz_log" | tail -n 1)
rm -f "$fuzz_log"
passed=$((passed + $(sed -E 's/^fuzz: ([0-9]+) passed.*/\1/' <<<"$fuzz_line")))

echo
echo "Tests of both builds and the fuzz targets:"
echo "total: $passed passed, $failed failed"
