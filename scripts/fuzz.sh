#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# in build-fuzz, all in one build, and runs each for a bounded time on top of its seed corpus:
# first every seed once, whole, then mutations for FUZZ_SECONDS (default 60) per target.
# The seed passes of all targets share one time budget, FUZZ_SEED_BUDGET seconds (default
# 1200), counted from the first one's start. FUZZ_JOBS targets (default: one per core) run at
# once, each on one core. New inputs go to a copy of the corpus in the build directory, never
# into tests/fuzz/corpus. Fails on any crash, broken property, leak, timeout or memory
# blow-up, and when the seeds are not all through within their budget.
#
# Each target's mutations start from a random seed, printed, so that a finding can be
# replayed: FUZZ_SEED=<seed> bash scripts/fuzz.sh. FUZZ_RUNS=<n> runs each target for n
# executions instead of a time (scripts/fuzz-soak.sh does this), without a time limit.
# FUZZ_TARGETS="fuzz_project ..." runs only the targets named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:-}
dir=${FUZZ_BUILD_DIR:-build-fuzz}
seed_budget=${FUZZ_SEED_BUDGET:-1200}
jobs=${FUZZ_JOBS:-$(nproc)}
seeds=tests/fuzz/corpus
only=${FUZZ_TARGETS:-}
work="$dir/fuzz-run"

if [ -n "$runs" ]; then
    echo "== fuzzing (${runs} executions per target, ${jobs} at once) =="
else
    echo "== fuzzing (${seconds} s per target, ${jobs} at once) =="
fi
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # As scripts/build.sh: paths relative to the tree and no build directory in the key, so
    # that another checkout's or folder's fuzz build hits the same objects.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
fi
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DSORVANTA_FUZZ=ON "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --parallel "$(nproc)"

rm -rf "$work"
mkdir -p "$work"
bash tests/fuzz/make_big_seeds.sh "$work/big"

# intercept_tls_get_addr=0 as for the tests (cmake/SorvantaTesting.cmake): the picture
# target loads libjpeg, whose thread-local block can crash the leak check's tracer.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:allocator_may_return_null=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

# libFuzzer's own limits: a single input may take 2 GiB; the whole run of a target
# is cut off well after its time is up, so that nothing can hang the test command.
limits=(-rss_limit_mb=2048 -malloc_limit_mb=2048)
# The timeout is wall-clock time. A seed of 1 to 2 MiB takes up to a minute of CPU under the
# sanitizers and the coverage hooks (the typed text's blanks: every reading of it walks the
# whole text, and libFuzzer runs a seed twice to look for leaks), and on a busy machine twice
# that in wall time, so the whole seeds get longer, and their passes together a budget of
# their own; mutations, at most max_len bytes, keep the short limit.
seed_timeout=(-timeout=180)
mutation_timeout=(-timeout=10)
hard_limit=$((seconds + 120))
length=(-max_total_time="$seconds")
if [ -n "$runs" ]; then
    hard_limit=0 # no limit: the run ends after its executions or at a finding
    length=(-runs="$runs")
fi
# Mutations stay short, where they are quick; the long seeds have had their whole run above.
max_len=1024

targets=()
for corpus in "$seeds"/*/; do
    target=$(basename "$corpus")
    if [ -n "$only" ] && [[ " $only " != *" $target "* ]]; then
        continue
    fi
    targets+=("$target")
done

# Waits until fewer than $jobs targets run. Each writes its outcome into files of its own under
# $work, never into a variable of this shell.
WaitForACore() {
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
}

# Every seed of the target once, whole, within what is left of the seeds' budget.
SeedPass() {
    local target=$1 exe="$dir/tests/fuzz/$1" log="$work/$1.log" artifacts="$work/$1-findings/"
    local status=0 left inputs
    mkdir -p "$artifacts" "$work/$target-corpus"
    cp -R "$seeds/$target/." "$work/$target-corpus/"
    if [ ! -x "$exe" ]; then
        echo "$target: no such fuzz target was built" | tee "$log"
        echo 1 >"$work/$target.status"
        return
    fi
    inputs=("$work/$target-corpus"/*)
    if [ -d "$work/big/$target" ]; then
        inputs+=("$work/big/$target"/*)
    fi
    echo "${#inputs[@]}" >"$work/$target.seeds"
    left=$((seed_deadline - $(date +%s)))
    if [ "$left" -le 0 ]; then
        echo "$target: the seeds' budget of ${seed_budget} s was used up before its seeds ran" |
            tee "$log"
        echo 1 >"$work/$target.status"
        return
    fi
    local began=$SECONDS
    timeout --kill-after=10 "$left" "$exe" "${limits[@]}" "${seed_timeout[@]}" \
        -artifact_prefix="$artifacts" "${inputs[@]}" >"$log" 2>&1 || status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "$target: its seeds were not through when the seeds' budget of ${seed_budget} s" \
            "ran out" | tee -a "$log"
    fi
    echo "$target: seed pass ended after $((SECONDS - began)) s, status $status"
    echo "$status" >"$work/$target.status"
}

# Mutations from a random seed, printed, for a target whose seeds all passed.
Mutate() {
    local target=$1 exe="$dir/tests/fuzz/$1" log="$work/$1.log" artifacts="$work/$1-findings/"
    local status dict=() seed
    status=$(cat "$work/$target.status" 2>/dev/null || echo 1)
    [ "$status" -eq 0 ] || return 0
    if [ -f "tests/fuzz/${target#fuzz_}.dict" ]; then
        dict=(-dict="tests/fuzz/${target#fuzz_}.dict")
    fi
    seed=${FUZZ_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
    [ "$seed" -eq 0 ] && seed=1 # 0 would ask libFuzzer to pick one unseen
    echo "$target: seed $seed"
    timeout --kill-after=10 "$hard_limit" "$exe" "${limits[@]}" "${mutation_timeout[@]}" \
        "${dict[@]}" -seed="$seed" "${length[@]}" -max_len="$max_len" -print_final_stats=1 \
        -artifact_prefix="$artifacts" "$work/$target-corpus" >>"$log" 2>&1 || status=$?
    echo "$status" >"$work/$target.status"
}

# Every seed pass starts before any mutations do, so that none waits behind them and the budget
# measures the seeds alone; those that take longest first (the typed text's blanks, then the
# 10,000 groups), so that the other cores go on to the quick ones and then to mutations.
seed_deadline=$(($(date +%s) + seed_budget))
declare -A started=()
for target in fuzz_typed_text fuzz_project fuzz_group_import "${targets[@]}"; do
    if [[ " ${targets[*]} " != *" $target "* ]] || [ -n "${started[$target]:-}" ]; then
        continue # not asked for, or already started
    fi
    started[$target]=1
    WaitForACore
    SeedPass "$target" &
done
# Each target's mutations as soon as its seeds are through and a core is free.
pending=("${targets[@]}")
while [ ${#pending[@]} -gt 0 ]; do
    WaitForACore
    next=
    for i in "${!pending[@]}"; do
        if [ -s "$work/${pending[$i]}.status" ]; then
            next=${pending[$i]}
            unset 'pending[i]'
            break
        fi
    done
    if [ -z "$next" ]; then
        if [ -z "$(jobs -rp)" ]; then
            break # a seed pass ended without its outcome: counted as failed below
        fi
        wait -n || true # a seed pass still runs
        continue
    fi
    Mutate "$next" &
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
    log="$work/$target.log"
    artifacts="$work/$target-findings/"
    status=$(cat "$work/$target.status" 2>/dev/null || echo 1)
    seed_count=$(cat "$work/$target.seeds" 2>/dev/null || echo 0)
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    findings=$(find "$artifacts" -type f 2>/dev/null | wc -l)
    if [ "$status" -eq 0 ] && [ -n "$executions" ]; then
        echo "$target: ${executions} executions, ${seed_count} seeds, $findings findings"
        passed=$((passed + 1))
    else
        echo "$target: FAILED (exit status $status), ${executions:-unknown} executions," \
            "$findings findings; log and findings in $log and $artifacts"
        # The seed being run when a seed itself is the finding, then what went wrong.
        grep -E "^Running: " "$log" | tail -n 1 || true
        grep -E "^(property broken|SUMMARY|==[0-9]+==ERROR|ERROR: libFuzzer)" "$log" | head -n 20 || true
        failed=$((failed + 1))
    fi
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
