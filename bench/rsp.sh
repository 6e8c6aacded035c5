#!/bin/sh
# Builds KARVO in Release and times rsp against LAPACK dsyevd for
# n = 200, 500, 1000, 2000 (or the orders given): bench/rsp.sh [n ...]
# BLAS runs in one thread, as the program does, unless
# OPENBLAS_NUM_THREADS is set.
set -e
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/bench/common.sh"
build_bench bench_rsp
export OPENBLAS_NUM_THREADS="${OPENBLAS_NUM_THREADS:-1}"
echo "BLAS threads: $OPENBLAS_NUM_THREADS"
"$dir/bench/bench_rsp" "$@"
