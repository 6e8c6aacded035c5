#!/bin/sh
# Runs the optimised build's tests once under every OpenBLAS kernel set
# (OPENBLAS_CORETYPE) that this processor can execute, then once with the
# program's own AVX2/AVX-512 paths switched off (KARVO_NO_AVX=1), and once as
# a processor without AVX2 and FMA would run (Sandy Bridge kernels, the
# vector paths off, the C library's functions without FMA), so that a test
# which holds only for one processor's rounding shows itself here.
# Uses the build tree of tools/test.sh (build/release), building it if needed:
#   tools/test-kernels.sh [CORETYPE ...]
set -e
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -x "$top/build/release/karvo" ]; then
  "$top/tools/install-deps.sh"
  mkdir -p "$top/build"
  "$top/tools/build.sh" "$top/build/release" -DCMAKE_BUILD_TYPE=Release -DKARVO_TESTS=ON
fi
export OPENBLAS_NUM_THREADS=1
jobs="${KARVO_JOBS:-$(nproc)}"
has() { grep -q -w "$1" /proc/cpuinfo; }
if [ "$#" -gt 0 ]; then
  types="$*"
else
  # Kernel sets of Intel processors from the oldest x86-64 ones on; those of
  # AMD processors other than Zen use instructions (3DNow!, FMA4) that others lack.
  types="Prescott Core2 Penryn Dunnington Atom"
  has sse4_2 && types="$types Nehalem"
  has avx && types="$types Sandybridge"
  has avx2 && has fma && types="$types Haswell Zen"
  has avx512f && has avx512bw && has avx512vl && has avx512dq && has avx512cd && types="$types SkylakeX"
  has avx512_bf16 && types="$types Cooperlake"
fi
failed=""
run() {
  echo "== $1"
  if ! (cd "$top/build/release" && env $2 ctest --output-on-failure --no-tests=error -j "$jobs" > "$top/build/release/kernels-$1.log" 2>&1); then
    failed="$failed $1"
    grep -E "tests passed|^[[:space:]]*[0-9]+ - " "$top/build/release/kernels-$1.log" || true
  else
    grep -E "tests passed" "$top/build/release/kernels-$1.log"
  fi
}
for t in $types; do run "$t" "OPENBLAS_CORETYPE=$t"; done
run "no-avx" "KARVO_NO_AVX=1"
run "no-fma" "OPENBLAS_CORETYPE=Sandybridge KARVO_NO_AVX=1 GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4"
if [ -n "$failed" ]; then
  echo "Failed under:$failed (logs in build/release/kernels-*.log)"
  exit 1
fi
echo "Every test passed under:$types, no-avx and no-fma."
