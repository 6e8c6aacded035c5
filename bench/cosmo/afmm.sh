#!/bin/sh
# The fast multipole method against the direct Coulomb sum for random charges
# in [-1, 1]: CPU time, peak memory (/usr/bin/time -v) and rms error, in a
# fixed 20 Angstrom cube and at the constant density of 10^4 charges in it:
#   bench/cosmo/afmm.sh [points ...]     (default 1000 3000 10000 30000 100000)
# The method runs three times (the fastest counts: the host is shared).
# Then the CPU slope d log t / d log n of the method between the first size of
# at least 10^4 and the last, and the speed-up over the direct sum at the last.
set -e
top="$(cd "$(dirname "$0")/../.." && pwd)"
dir="${KARVO_BENCH_DIR:-$top/build/bench-release}"
mkdir -p "$dir"
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DKARVO_BENCH=ON > "$dir/cmake.log" 2>&1 || { cat "$dir/cmake.log"; exit 1; }
cmake --build "$dir" --target bench_afmm -j 4 > "$dir/build.log" 2>&1 || { cat "$dir/build.log"; exit 1; }
bench="$dir/bench/bench_afmm"
sizes="${*:-1000 3000 10000 30000 100000}"
work="$dir/afmm"
mkdir -p "$work"
run() {  # points layout method [repeats] -> the fastest run's line and its peak MB
  best=""
  for k in $(seq "${4:-1}"); do
    /usr/bin/time -v "$bench" "$1" "$2" "$3" > "$work/out.txt" 2> "$work/time.txt"
    rss=$(awk '/Maximum resident set size/ {printf "%.1f", $6 / 1024}' "$work/time.txt")
    line="$(cat "$work/out.txt") $rss"
    if [ -z "$best" ] || [ "$(echo "$line $best" | awk '{print ($4 + $5 < $11 + $12)}')" = 1 ]; then best="$line"; fi
  done
  echo "$best"
}
for layout in fixed dense; do
  echo "layout $layout: points levels boxes tree_s sum_s rms_rel_error MB | direct_s MB"
  : > "$work/$layout.txt"
  for n in $sizes; do
    f=$(run "$n" "$layout" fmm 3)
    d=$(run "$n" "$layout" direct)
    echo "$f $(echo "$d" | awk '{print $5, $7}')" | tee -a "$work/$layout.txt"
  done
  awk '{ t = $4 + $5; if ($1 >= 10000 && !n0) { n0 = $1; t0 = t } n1 = $1; t1 = t; d1 = $8 }
       END { if (n0 && n1 > n0) printf "  slope %.2f (%d to %d points); speed-up at %d: %.1f\n",
               log(t1 / t0) / log(n1 / n0), n0, n1, n1, d1 / t1 }' "$work/$layout.txt"
done
