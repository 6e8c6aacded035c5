#!/bin/sh
# Cost of the solvent in VORLAN runs: PM6 VORLAN 1SCF EPS=78.4 of water
# droplets across the size switches (segment tree above 6000 segments, atom
# tree above 8000 atoms), sampled with perf.  Prints atoms, segments, Fock
# builds, CPU seconds and peak memory of the run, and the CPU seconds per
# Fock build spent in the solvent: in all and split into the potential at
# the segments, the solve (products with A, near elements, preconditioner),
# the Fock term and the fast multipole passes that the tree paths share;
# "cavity" is the surface build of the run (once per geometry).
# Needs perf (linux-perf).  Only the solvated run is made: the samples of
# the solvent's routines are its cost, with no gas-phase run to subtract.
# With CYCLES=n in the environment the SCF stops after n cycles (ITRY=n),
# which shortens the large runs; the first cycles have the loosest solver
# tolerance, and the set-up of the solver is shared by fewer builds; such a
# run ends as an SCF failure, with no results and no segment count.
# usage: [CYCLES=n] bench/cosmo/linear.sh [build dir] [atoms ...]   (from the repository root)
set -e
build=${1:-build/release}
[ $# -gt 0 ] && shift
sizes=${*:-1000 2000 4000 8000 16000 20000}
karvo=$(readlink -f "$build/karvo")
here=$(dirname "$(readlink -f "$0")")
export OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1
work=$(mktemp -d)
cd "$work"
echo "  atoms  segments builds    cpu_s      MB  solvent_s/build  potential    solve     fock      fmm   cavity_s"
for n in $sizes; do
  python3 "$here/droplet.py" "$n" wet "PM6 VORLAN 1SCF PL TIMES EPS=78.4 COSWRT${CYCLES:+ ITRY=$CYCLES}"
  /usr/bin/time -f "%U %M" -o wet.t perf record -q -F 499 -o wet.data "$karvo" wet.kar > /dev/null 2>&1
  builds=$(grep -c "After BUILDF in ITER" wet.out || true)
  segs=$(sed -n 's/.*SEGMENT DATA: NPS= *//p' wet.cos 2> /dev/null || true)  # none when the SCF was cut short
  segs=${segs:--}
  atoms=$(grep -c "^[OH] " wet.kar)
  grep -q "Warning! cgm_solve" wet.out && echo "  (the solver's warning was printed at $atoms atoms)"
  read tw mw < wet.t
  perf report -i wet.data --no-children --sort symbol --stdio 2>/dev/null | awk -v a="$atoms" -v s="$segs" \
      -v b="$builds" -v t="$tw" -v m="$mw" '
    /^#/ || !/%/ { next }
    { p = $1; sub("%", "", p); $1 = ""; $2 = ""; name = $0; all += p
      if (name ~ /bpnew_vec|direct_atom_potential|atoms?_at_segments|bp_dir_int|bz_mult_int|atom_potential|add_atom|density_multipoles|add_point_multipoles|solid_harmonics/) pot += p
      else if (name ~ /get_bvec|screening_potential|screening_at|fock_dir_int|fock_mult_int|sphere_f_multipoles|add_from|local_exp_derivatives/) fock += p
      else if (name ~ /aq_vec|indexed_product|form_row|store_rows|cgm_solve|precond|simulate_aq|near_element|segment_points|squared_distance|amat_diag|mult_triangle|aq_dir_int|aq_mult_int|some_norm|fill_near|pair_element|ddot/) solve += p
      else if (name ~ /afmm|local_exp_value|get_legendre|normal_multipoles|count_short_ints|divide_box|split_box|for_pairs|step1<|step2<|step35<|harmonics<|atom_tree_points/) fmm += p
      else if (name ~ /karvo::addfckz/) pot += p
      else if (name ~ /coscanz|coscavz|cavity::|surclo|cell_neighbours/) cav += p }
    END { f = t / (all > 0 ? all : 1) / (b > 0 ? b : 1)
      printf "%7d %9s %6d %8.1f %7.1f %16.3f %10.3f %8.3f %8.3f %8.3f %10.2f\n", a, s, b, t, m / 1024,
        (pot + solve + fock + fmm) * f, pot * f, solve * f, fock * f, fmm * f, cav * t / (all > 0 ? all : 1) }'
  rm -f wet.data wet.data.old
done
rm -rf "$work"
