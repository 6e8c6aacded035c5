#!/bin/sh
# Gathers the seed corpus of the fuzz target into DIR: every data set of the
# whole-job tests, the examples, the hostile data sets of the tests and the
# seeds of fuzz/seeds (data sets that reach the keywords and blocks the
# others do not).  The target runs each as the job it asks for, within its
# limits (12 atoms, a second of CPU time); larger ones still reach the
# readers as geometry-only jobs.
#   fuzz/seeds.sh DIR
set -e
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
[ -n "$out" ] || { echo "usage: $0 DIR" >&2; exit 2; }
mkdir -p "$out"
cd "$top"
# Regular files only: copying a FIFO would wait for a writer.
find tests/jobs examples tests/input/hostile fuzz/seeds -type f \( -name '*.kar' -o -name '*.dat' -o -name '*.arc' \) 2>/dev/null |
  sort | while read -r f; do
    cp "$f" "$out/$(echo "$f" | tr '/' '_')"
  done
