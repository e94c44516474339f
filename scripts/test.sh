#!/usr/bin/env bash
# Installs what is missing, then builds and tests every build the README offers:
#   build            the default options plus the benchmarks; all tests
#   build-asan       AddressSanitizer and UndefinedBehaviorSanitizer; all tests, and the
#                    leak canary that proves leaks are reported
#   build-no-update  without the update check; its tests, and that no network code is linked
#   build-options-*  no tests, each in a folder of its own: without the tests
#                    (build-options-plain); with the benchmarks, a plain-http update address
#                    and another package contact (build-options-extras); with every option off
#                    its default at once, no update check and sanitizers too
#                    (build-options-all-off)
# then the model compiled for Windows with mingw-w64 (a compile check), then the fuzzers,
# for a bounded time. Every stage runs even when one before it failed;
# the closing line counts tests, option builds and fuzz targets, and the script fails when
# anything did.
#
# SORVANTA_SKIP_INSTALL=1 skips installing packages, for a machine that is not Debian or
# one that has what it needs already; the builds then find out what is missing.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if [ "${SORVANTA_SKIP_INSTALL:-0}" = 1 ]; then
    echo "SORVANTA_SKIP_INSTALL=1: packages are not installed"
else
    bash scripts/install-deps.sh test || exit 1
fi

passed=0
failed=0
failures=()

Fail() {
    failed=$((failed + 1))
    failures+=("$1")
    echo "FAILED: $1"
}

# Builds one configuration; "$1" names it in the summary, the rest goes to build.sh.
Build() {
    local what=$1
    shift
    if bash scripts/build.sh "$@"; then
        return 0
    fi
    Fail "build: $what"
    return 1
}

# Runs every test of a build and counts them from ctest's JUnit report; ctest's exit status
# alone is enough to fail the stage.
RunTests() {
    local dir=$1 report status=0 tests good bad
    report="$root/$dir/test-report.xml"
    rm -f "$report"
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --output-junit "$report" ||
        status=$?
    if [ ! -s "$report" ]; then
        Fail "tests of $dir: ctest ended with status $status and no report"
        return
    fi
    # One <testcase> per line; status "run" is a pass, anything else (fail, notrun) is not.
    tests=$(grep -c '<testcase ' "$report")
    good=$(grep -c '<testcase [^>]*status="run"' "$report")
    bad=$((tests - good))
    passed=$((passed + good))
    failed=$((failed + bad))
    echo "$dir: $good of $tests tests passed"
    if [ "$bad" -gt 0 ]; then
        failures+=("tests of $dir: $bad failed")
    elif [ "$status" -ne 0 ]; then
        Fail "tests of $dir: ctest ended with status $status"
    fi
}

# A configure-and-build check of option combinations without tests.
BuildOnly() {
    local what=$1
    shift
    if Build "$what" "$@"; then
        passed=$((passed + 1))
        echo "built: $what"
    fi
}

echo "== normal build, with the benchmarks =="
Build "normal" build -DSORVANTA_BUILD_BENCH=ON && RunTests build

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
Build "sanitizers" build-asan -DCMAKE_BUILD_TYPE=Debug -DSORVANTA_SANITIZE=ON \
    -DSORVANTA_BUILD_BENCH=OFF && RunTests build-asan

echo "== build without the update check =="
Build "no update check" build-no-update -DSORVANTA_UPDATE_CHECK=OFF && RunTests build-no-update

echo "== option builds without tests =="
# Each in a folder of its own, so that no build inherits a cached option of another.
BuildOnly "BUILD_TESTING=OFF" build-options-plain -DBUILD_TESTING=OFF
BuildOnly "BUILD_TESTING=OFF with benchmarks, http update address, package contact" \
    build-options-extras -DBUILD_TESTING=OFF -DSORVANTA_BUILD_BENCH=ON \
    -DSORVANTA_UPDATE_URL=http://updates.sorvanta.example/u/UpData/Dravelin/ \
    -DSORVANTA_PACKAGE_CONTACT="Sorvanta builder <builder@sorvanta.example>"
# Debug, as build-asan, so that ccache has its objects already.
BuildOnly "every option off its default" build-options-all-off -DBUILD_TESTING=OFF \
    -DSORVANTA_BUILD_BENCH=ON -DSORVANTA_UPDATE_CHECK=OFF -DSORVANTA_SANITIZE=ON \
    -DSORVANTA_UPDATE_URL=http://updates.sorvanta.example/u/UpData/Dravelin/ \
    -DSORVANTA_PACKAGE_CONTACT="Sorvanta builder <builder@sorvanta.example>" \
    -DCMAKE_BUILD_TYPE=Debug

echo "== the model compiled for Windows (mingw-w64) =="
if bash scripts/model-mingw.sh; then
    passed=$((passed + 1))
else
    Fail "the model compiled for Windows"
fi

echo "== fuzzing =="
fuzz_log=$(mktemp)
bash scripts/fuzz.sh | tee "$fuzz_log"
fuzz_status=${PIPESTATUS[0]}
fuzz_line=$(grep -E "^fuzz: [0-9]+ passed, [0-9]+ failed$" "$fuzz_log" | tail -n 1)
rm -f "$fuzz_log"
if [ -n "$fuzz_line" ]; then
    fuzz_passed=$(sed -E 's/^fuzz: ([0-9]+) passed.*/\1/' <<<"$fuzz_line")
    fuzz_failed=$(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$fuzz_line")
    passed=$((passed + fuzz_passed))
    failed=$((failed + fuzz_failed))
    [ "$fuzz_failed" -gt 0 ] && failures+=("fuzzing: $fuzz_failed targets failed")
fi
if [ "$fuzz_status" -ne 0 ] && { [ -z "$fuzz_line" ] || [ "${fuzz_failed:-0}" -eq 0 ]; }; then
    Fail "fuzzing: scripts/fuzz.sh ended with status $fuzz_status"
fi

echo
if [ ${#failures[@]} -gt 0 ]; then
    echo "What failed:"
    printf '  %s\n' "${failures[@]}"
fi
echo "Tests of every build, option builds and fuzz targets:"
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ ${#failures[@]} -eq 0 ]
