#!/bin/sh
# Installs what is missing, builds KARVO twice (optimised, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test in
# both, the optimised tests once more as a processor without AVX would run
# them (OpenBLAS's Core2 kernels, the program's own vector paths off, the C
# library's functions without FMA), then builds the fuzz target and runs it
# for four minutes.  The build trees are build/release, build/sanitize and
# build/fuzz.  tools/test.sh [JOBS]: the number of build and test jobs
# (default: KARVO_JOBS, else every core).
set -e
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/tools/jobs.sh"
"$top/tools/install-deps.sh"
export OPENBLAS_NUM_THREADS=1
mkdir -p "$top/build"
"$top/tools/build.sh" "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DKARVO_TESTS=ON
(cd "$top/build/release" && ctest --output-on-failure --no-tests=error -j "$jobs")
# A test that holds only for this processor's rounding fails here.
(cd "$top/build/release" && OPENBLAS_CORETYPE=Core2 KARVO_NO_AVX=1 GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4 \
  ctest --output-on-failure --no-tests=error -j "$jobs")
"$top/tools/build.sh" "$top/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DKARVO_SANITIZE=ON -DKARVO_TESTS=ON
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$top/build/sanitize" && ctest --output-on-failure --no-tests=error -j "$jobs")

# The fuzz target (clang, with both sanitizers), run for a bounded time on
# the seeds and the regression corpus; the corpus it grows is kept in the
# build tree for the next run.  Any crash, hang (30 s of CPU time for one
# input, the target's own check; -timeout, of wall-clock time, is only a
# backstop for an input that waits) or sanitizer report fails the run and
# leaves the input in build/fuzz/.
CC=clang CXX=clang++ "$top/tools/build.sh" "$top/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARVO_FUZZ=ON \
  -DKARVO_TESTS=OFF -DKARVO_BENCH=OFF
rm -rf "$top/build/fuzz/seeds"
"$top/fuzz/seeds.sh" "$top/build/fuzz/seeds"
mkdir -p "$top/build/fuzz/corpus"
if ! "$top/build/fuzz/fuzz/karvo_fuzz" -max_total_time=240 -timeout=300 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -dict="$top/fuzz/karvo.dict" -artifact_prefix="$top/build/fuzz/" \
  "$top/build/fuzz/corpus" "$top/build/fuzz/seeds" "$top/tests/fuzz_regressions/cases" \
  < /dev/null > "$top/build/fuzz/fuzz.log" 2>&1; then
  tail -n 80 "$top/build/fuzz/fuzz.log"
  echo "The fuzz target failed: add the input above to tests/fuzz_regressions/cases and fix the fault."
  exit 1
fi
grep -a -E '^(#[0-9]+.*(DONE|pulse)|Done|stat::)' "$top/build/fuzz/fuzz.log" | tail -n 8
echo "All tests passed."
