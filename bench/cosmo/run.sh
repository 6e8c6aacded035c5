#!/bin/sh
# Cost of the COSMO cavity.  (1) The gas-phase area print: the surface alone
# (no A matrix) of all-trans n-alkanes, against the PM6 1SCF single point
# of the 800-atom one.  (2) With the solvent: the surface, the factor of A
# and the B matrix, for smaller alkanes.  CPU seconds on one core.
# usage: bench/cosmo/run.sh [build dir]   (run from the repository root)
set -e
build=${1:-build/release}
bench=$(readlink -f "$build/bench/bench_cosmo")
karvo=$(readlink -f "$build/karvo")
here=$(dirname "$(readlink -f "$0")")
export OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
cd "$work"
echo " atoms    segs       area     volume  cavity_s  bmat_s   (surface only)"
for n in 200 800 1600 3200; do "$bench" $n; done
echo " atoms    segs       area     volume  cav+A_s   bmat_s   (with the solvent)"
for n in 50 100 200 400; do "$bench" $n solvent; done
python3 "$here/../esp/alkane.py" 266 alk "PM6 1SCF" > /dev/null
/usr/bin/time -f "PM6 1SCF single point of C266H534 (800 atoms): %U s user, %M kB" "$karvo" alk.kar > /dev/null
grep "COSMO AREA" alk.out
rm -rf "$work"
