#!/bin/sh
# Cost of the solvent in VORLAN runs: PM6 VORLAN 1SCF of water droplets with
# and without EPS=78.4, across the size switches (segment tree above 6000
# segments, atom tree above 8000 atoms).  Prints atoms, segments, SCF
# cycles, CPU seconds and peak memory of both runs, and the mean CPU seconds
# of one Fock build in the SCF cycle (TIMES) without and with the solvent:
# their difference is the solvent's cost per cycle (potential, solve, Fock term).
# usage: bench/cosmo/linear.sh [build dir] [atoms ...]   (from the repository root)
set -e
build=${1:-build/release}
[ $# -gt 0 ] && shift
sizes=${*:-1000 2000 4000 8000 16000}
karvo=$(readlink -f "$build/karvo")
here=$(dirname "$(readlink -f "$0")")
export OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
cd "$work"
echo "  atoms  segments cycles  cpu_gas_s  cpu_wet_s   MB_gas   MB_wet  fock_gas_s fock_wet_s solvent_s/cycle"
for n in $sizes; do
  python3 "$here/droplet.py" "$n" gas "PM6 VORLAN 1SCF PL TIMES"
  python3 "$here/droplet.py" "$n" wet "PM6 VORLAN 1SCF PL TIMES EPS=78.4 COSWRT"
  /usr/bin/time -f "%U %M" -o gas.t "$karvo" gas.kar > /dev/null
  /usr/bin/time -f "%U %M" -o wet.t "$karvo" wet.kar > /dev/null
  cg=$(grep -c " ITER\." gas.out || true)
  cw=$(grep -c " ITER\." wet.out || true)
  segs=$(sed -n 's/.*SEGMENT DATA: NPS= *//p' wet.cos)
  atoms=$(grep -c "^[OH] " gas.kar)
  fg=$(awk '/After BUILDF in ITER/ {s += $(NF-2); k++} END {print k ? s / k : 0}' gas.out)
  fw=$(awk '/After BUILDF in ITER/ {s += $(NF-2); k++} END {print k ? s / k : 0}' wet.out)
  read tg mg < gas.t
  read tw mw < wet.t
  grep -q "Warning! cgm_solve" wet.out && echo "  (the solver's warning was printed at $atoms atoms)"
  awk -v a="$atoms" -v s="$segs" -v cg="$cg" -v cw="$cw" -v tg="$tg" -v tw="$tw" -v mg="$mg" -v mw="$mw" \
      -v fg="$fg" -v fw="$fw" 'BEGIN {
    printf "%7d %9d %3d/%-3d %10.2f %10.2f %8.1f %8.1f %10.3f %10.3f %15.3f\n", a, s, cg, cw, tg, tw, mg / 1024, mw / 1024,
      fg, fw, fw - fg }'
done
rm -rf "$work"
