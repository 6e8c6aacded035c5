#!/bin/sh
# Installs what is missing, builds KARVO (the program alone, in
# build/program) and runs the example data sets in build/example.
# tools/run-example.sh [JOBS]: the number of build jobs (default: KARVO_JOBS,
# else every core).
set -e
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/tools/jobs.sh"
"$top/tools/install-deps.sh"
mkdir -p "$top/build"
"$top/tools/build.sh" "$top/build/program" -DCMAKE_BUILD_TYPE=Release -DKARVO_TESTS=OFF -DKARVO_BENCH=OFF
work="$top/build/example"
rm -rf "$work" && mkdir -p "$work" && cp "$top/examples/"*.kar "$work/"
cd "$work"
for f in *.kar; do
  "$top/build/program/karvo" "$f"
  cat "${f%.kar}.out"
done
