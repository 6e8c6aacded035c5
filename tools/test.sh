#!/bin/sh
# Installs what is missing, builds KARVO twice (optimised, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test in both.
set -e
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-deps.sh"
export OPENBLAS_NUM_THREADS=1
jobs="$(nproc)"
mkdir -p "$top/build"
"$top/tools/build.sh" "$top/build/release" -DCMAKE_BUILD_TYPE=Release
(cd "$top/build/release" && ctest --output-on-failure -j "$jobs")
"$top/tools/build.sh" "$top/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DKARVO_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$top/build/sanitize" && ctest --output-on-failure -j "$jobs")
echo "All tests passed."
