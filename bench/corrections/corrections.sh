#!/bin/sh
# Times the PM6-D3 and PM6-DH+ corrections alone (energy and gradient) on
# water clusters of 600, 3,000 and 10,000 atoms (or the sizes given), with
# /usr/bin/time -v for the memory, and CP2K 2023.1's DFT-D3 pair potential
# (calculate_dispersion_pairpot in its timing report, one SCF cycle) on the
# same clusters up to 3,000 atoms:  bench/corrections/corrections.sh [atoms ...]
set -e
top="$(cd "$(dirname "$0")/../.." && pwd)"
. "$top/bench/common.sh"
build_bench bench_corrections
bench="$dir/bench/bench_corrections"
sizes="${*:-600 3000 10000}"
work="$dir/corrections"
mkdir -p "$work"
for n in $sizes; do
  for k in PM6-D3 PM6-DH+; do
    /usr/bin/time -v "$bench" "$k" "$n" 2> "$work/time.txt"
    grep "Maximum resident set size" "$work/time.txt" | sed 's/^\s*/    /'
  done
  if [ "$n" -le 3000 ] && command -v cp2k.psmp > /dev/null; then
    "$bench" --xyz "$n" > "$work/cluster_$n.xyz"
    cat > "$work/cp2k_$n.inp" <<INP
&GLOBAL
  PROJECT cluster_$n
  RUN_TYPE ENERGY_FORCE
  &TIMINGS
    THRESHOLD 1.0E-6
  &END TIMINGS
&END GLOBAL
&FORCE_EVAL
  METHOD QS
  &DFT
    &QS
      METHOD PM6
      &SE
        DISPERSION T
        DISPERSION_PARAMETER_FILE /usr/share/cp2k/dftd3.dat
        DISPERSION_RADIUS 74.84
        D3_SCALING 1.0 1.56 1.009
      &END SE
    &END QS
    &SCF
      MAX_SCF 1
    &END SCF
    &POISSON
      PERIODIC NONE
      POISSON_SOLVER MT
    &END POISSON
  &END DFT
  &SUBSYS
    &CELL
      ABC 120 120 120
      PERIODIC NONE
    &END CELL
    &TOPOLOGY
      COORD_FILE_NAME cluster_$n.xyz
      COORD_FILE_FORMAT XYZ
    &END TOPOLOGY
  &END SUBSYS
&END FORCE_EVAL
INP
    { echo "$(wc -l < "$work/cluster_$n.xyz")"; echo "water cluster"; cat "$work/cluster_$n.xyz"; } > "$work/c.xyz"
    mv "$work/c.xyz" "$work/cluster_$n.xyz"
    (cd "$work" && OMP_NUM_THREADS=1 cp2k.psmp -i "cp2k_$n.inp" > "cp2k_$n.out" 2>&1) || true
    printf "CP2K     %7d atoms  " "$n"
    grep "calculate_dispersion_pairpot" "$work/cp2k_$n.out" | awk '{print "calculate_dispersion_pairpot (calls, total s):", $2, $NF}' | head -1
  fi
done
