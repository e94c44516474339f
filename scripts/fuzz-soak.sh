#!/usr/bin/env bash
# A long fuzzing run, by hand, not part of the test command: every target for
# FUZZ_RUNS (default 10 million) executions from a random seed, printed, so that a finding
# can be replayed. Prints executions and findings per target; a target stops at its first
# finding, which is kept under build-fuzz/fuzz-run/<target>-findings/. FUZZ_TARGETS names
# the targets to run, when not all: FUZZ_TARGETS=fuzz_project bash scripts/fuzz-soak.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export FUZZ_RUNS=${FUZZ_RUNS:-10000000}
exec bash "$root/scripts/fuzz.sh"
