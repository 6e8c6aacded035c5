#!/bin/sh
# Builds KARVO in Release and times rsp against LAPACK dsyevd for
# n = 200, 500, 1000, 2000 (or the orders given): bench/rsp.sh [n ...]
# BLAS runs in one thread, as the program does, unless
# OPENBLAS_NUM_THREADS is set.
set -e
top="$(cd "$(dirname "$0")/.." && pwd)"
dir="${KARVO_BENCH_DIR:-$top/build/bench-release}"
mkdir -p "$dir"
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DKARVO_BENCH=ON > "$dir/cmake.log" 2>&1 || { cat "$dir/cmake.log"; exit 1; }
cmake --build "$dir" --target bench_rsp -j 4 > "$dir/build.log" 2>&1 || { cat "$dir/build.log"; exit 1; }
export OPENBLAS_NUM_THREADS="${OPENBLAS_NUM_THREADS:-1}"
echo "BLAS threads: $OPENBLAS_NUM_THREADS"
"$dir/bench/bench_rsp" "$@"
