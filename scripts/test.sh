#!/usr/bin/env bash
# Installs what is missing, then builds and tests every build the README offers:
#   build            the default options plus the benchmarks; all tests
#   build-asan       AddressSanitizer and UndefinedBehaviorSanitizer (Debug, at -O1); all
#                    tests, and the leak canary that proves leaks are reported
#   build-no-update  without the update check, which changes only the program: the program and
#                    the tests that run it (label "program"), among them that no network code
#                    is linked; every other test would run the default build's code again
#   build-options-*  no tests, each in a folder of its own: without the tests
#                    (build-options-plain); with the benchmarks, a plain-http update address
#                    and another package contact (build-options-extras); with every option off
#                    its default at once, no update check and sanitizers too
#                    (build-options-all-off)
# then the model compiled for Windows with mingw-w64 (a compile check), then the fuzzers,
# for a bounded time. Every stage runs even when one before it failed, and prints its wall
# time when it ends (with ccache's hits and misses for what it compiled); the total time and
# ccache's statistics of the whole run come at the end. The closing line counts tests, option
# builds and fuzz targets, and the script fails when anything did.
#
# The builds share compiled objects through ccache: the same flags and defines in every
# folder, paths relative to the tree, no build folder in the key.
#
# SORVANTA_SKIP_INSTALL=1 skips installing packages, for a machine that is not Debian or
# one that has what it needs already; the builds then find out what is missing.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1

stage_names=()
stage_seconds=()
stage=
stage_start=$SECONDS
stage_log=
ccache_logs=

# StageStart <name>: the wall time of what follows, until StageEnd, is the stage's.
StageStart() {
    stage=$1
    stage_start=$SECONDS
    echo "== $stage =="
    stage_log=
    if [ -n "$ccache_logs" ]; then
        stage_log="$ccache_logs/${#stage_names[@]}.log"
        export CCACHE_STATSLOG=$stage_log
    fi
}

StageEnd() {
    local took=$((SECONDS - stage_start)) cache=
    if [ -n "$stage_log" ] && [ -s "$stage_log" ]; then
        # One result per compilation in the stage's log: a hit in either mode, or a miss.
        cache=" (ccache: $(grep -cE '^(direct|preprocessed)_cache_hit$' "$stage_log") hits,"
        cache+=" $(grep -c '^cache_miss$' "$stage_log") misses)"
    fi
    echo "stage $stage: $took s$cache"
    stage_names+=("$stage")
    stage_seconds+=("$took")
}

StageStart "install"
if [ "${SORVANTA_SKIP_INSTALL:-0}" = 1 ]; then
    echo "SORVANTA_SKIP_INSTALL=1: packages are not installed"
else
    bash scripts/install-deps.sh test || exit 1
fi
if command -v ccache >/dev/null; then
    # What scripts/build.sh and scripts/fuzz.sh set too, here once for every build: paths
    # relative to the tree and no build folder in the key, so that the builds share objects.
    export CCACHE_BASEDIR=$root
    export CCACHE_NOHASHDIR=true
    ccache_logs=$(mktemp -d)
    trap 'rm -rf "$ccache_logs"' EXIT
fi
StageEnd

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

# RunTests <dir> [ctest arguments...]: runs the tests of a build (all, or those the arguments
# select) and counts them from ctest's JUnit report; ctest's exit status alone is enough to
# fail the stage.
RunTests() {
    local dir=$1 report status=0 tests good bad
    shift
    report="$root/$dir/test-report.xml"
    rm -f "$report"
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --output-junit "$report" \
        "$@" || status=$?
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

# CostsFrom <from> <to>: ctest starts the tests that took longest last time first, from the
# timings it keeps in each build folder; a folder without its own takes another build's, so
# that its longest tests do not start last and run on alone at the end.
CostsFrom() {
    local costs=Testing/Temporary/CTestCostData.txt
    if [ -s "$1/$costs" ] && [ ! -s "$2/$costs" ]; then
        mkdir -p "$2/Testing/Temporary"
        cp "$1/$costs" "$2/$costs"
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

StageStart "normal build, with the benchmarks"
Build "normal" build -DSORVANTA_BUILD_BENCH=ON
normal_built=$?
StageEnd
StageStart "normal tests"
[ "$normal_built" -eq 0 ] && RunTests build
StageEnd

StageStart "AddressSanitizer + UndefinedBehaviorSanitizer build"
Build "sanitizers" build-asan -DCMAKE_BUILD_TYPE=Debug -DSORVANTA_SANITIZE=ON \
    -DSORVANTA_BUILD_BENCH=OFF
asan_built=$?
StageEnd
StageStart "AddressSanitizer + UndefinedBehaviorSanitizer tests"
if [ "$asan_built" -eq 0 ]; then
    CostsFrom build build-asan
    RunTests build-asan
fi
StageEnd

# The option changes the program alone: the configure with the tests, then the program and
# what its own tests need, and those tests.
StageStart "build without the update check"
Build "no update check" build-no-update -DSORVANTA_UPDATE_CHECK=OFF -- program_tests
no_update_built=$?
StageEnd
StageStart "tests of the program without the update check"
[ "$no_update_built" -eq 0 ] && RunTests build-no-update --label-regex '^program$'
StageEnd

# Each in a folder of its own, so that no build inherits a cached option of another.
StageStart "option build BUILD_TESTING=OFF"
BuildOnly "BUILD_TESTING=OFF" build-options-plain -DBUILD_TESTING=OFF
StageEnd
StageStart "option build with benchmarks, http update address, package contact"
BuildOnly "BUILD_TESTING=OFF with benchmarks, http update address, package contact" \
    build-options-extras -DBUILD_TESTING=OFF -DSORVANTA_BUILD_BENCH=ON \
    -DSORVANTA_UPDATE_URL=http://updates.sorvanta.example/u/UpData/Dravelin/ \
    -DSORVANTA_PACKAGE_CONTACT="Sorvanta builder <builder@sorvanta.example>"
StageEnd
# Debug with the sanitizers, as build-asan, so that ccache has its objects already.
StageStart "option build with every option off its default"
BuildOnly "every option off its default" build-options-all-off -DBUILD_TESTING=OFF \
    -DSORVANTA_BUILD_BENCH=ON -DSORVANTA_UPDATE_CHECK=OFF -DSORVANTA_SANITIZE=ON \
    -DSORVANTA_UPDATE_URL=http://updates.sorvanta.example/u/UpData/Dravelin/ \
    -DSORVANTA_PACKAGE_CONTACT="Sorvanta builder <builder@sorvanta.example>" \
    -DCMAKE_BUILD_TYPE=Debug
StageEnd

StageStart "the model compiled for Windows (mingw-w64)"
if bash scripts/model-mingw.sh; then
    passed=$((passed + 1))
else
    Fail "the model compiled for Windows"
fi
StageEnd

StageStart "fuzzing"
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
StageEnd

echo
echo "Wall time of each stage:"
for i in "${!stage_names[@]}"; do
    printf '  %6d s  %s\n' "${stage_seconds[$i]}" "${stage_names[$i]}"
done
echo "total time: $SECONDS s"
if [ -n "$ccache_logs" ]; then
    echo "ccache, this run's compilations:"
    cat "$ccache_logs"/*.log >"$ccache_logs/all" 2>/dev/null
    CCACHE_STATSLOG="$ccache_logs/all" ccache --show-log-stats
fi

echo
if [ ${#failures[@]} -gt 0 ]; then
    echo "What failed:"
    printf '  %s\n' "${failures[@]}"
fi
echo "Tests of every build, option builds and fuzz targets:"
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ ${#failures[@]} -eq 0 ]
