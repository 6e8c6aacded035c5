# Shell functions of the benchmark scripts, sourced by them (not run alone).

# build_bench TARGET: a Release build with the benchmarks in $KARVO_BENCH_DIR
# (default build/bench-release of the repository $top), TARGET built in it;
# sets $dir to the build folder.  A failing step prints its log and exits.
build_bench() {
  dir="${KARVO_BENCH_DIR:-$top/build/bench-release}"
  mkdir -p "$dir"
  cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DKARVO_BENCH=ON > "$dir/cmake.log" 2>&1 || { cat "$dir/cmake.log"; exit 1; }
  cmake --build "$dir" --target "$1" -j 4 > "$dir/build.log" 2>&1 || { cat "$dir/build.log"; exit 1; }
}

# cpu_seconds LOG [FORMAT]: user + system seconds of a /usr/bin/time -v log,
# in the awk FORMAT (default as awk prints a number).
cpu_seconds() {
  awk -F': ' -v f="${2:-%s}" '/User time/ {u=$2} /System time/ {s=$2} END {printf f "\n", u + s}' "$1"
}

# peak_mb LOG FORMAT: the peak resident memory of a /usr/bin/time -v log in
# MB, in the awk FORMAT.
peak_mb() {
  awk -F': ' -v f="$2" '/Maximum resident/ {printf f "\n", $2/1024}' "$1"
}
