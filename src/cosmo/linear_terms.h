// Routines of the linear-scaling solvation of runs with localized orbitals
// beyond the solver: the surface builder, the B elements of one atom at a
// point, the solvent terms of the core and Fock builds, and their callbacks
// for the fast multipole method on the atom tree.
#pragma once

#include "cosmo/afmm.h"
#include "modules/array.h"

namespace karvo {

// The surface of the current geometry (called by coscavz): segments of every
// atom, the closure, area, volume, per-atom indices and solver vectors.
void coscanz();
// B elements of an atom of element `element` with `norb` orbitals (1, 4 or 9)
// at `point`: the potential there of a unit charge in each of its one-centre
// distributions, in the order of its lower triangle by rows (1, 10 or 45).
void get_bvec(const double* point, const double* atom, int norb, int element, double* b);
// Near-pair callback on the atom tree: potential of the screening charges of
// the other list's atoms' segments at the distributions of each atom.
void fock_dir_int(int list1, int count1, int list2, int count2, const double* coord, int ld, View1<const double> x,
                  View1<double> y, bool same_box);
// Evaluation callback on the atom tree: the leaf's local expansion at its
// atoms, added to their diagonal distributions.
void fock_mult_int(int list, int count, const afmm_mod::expansion& local_exp, int p, double cx, double cy, double cz,
                   const afmm_mod::real_table& y_norm, afmm_mod::real_table& pmn, const double* coord, int ld,
                   View1<const double> x, View1<double> y);
// Multipole callback on the atom tree: moments of the screening charges on
// the segments of the leaf's atoms.
void sphere_f_multipoles(double cx, double cy, double cz, int list, int count, afmm_mod::real_table& pmn,
                         const afmm_mod::real_table& y_norm, const double* coord, int ld, View1<const double> x,
                         afmm_mod::expansion& mpole, int p);
// A x = b on the current cavity, starting from x (the surface file's solve).
void am1dft_solve(View1<double> x, View1<const double> b, int n);

}  // namespace karvo
