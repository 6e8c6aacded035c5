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
// Through the atom tree, whose points are the atoms and the segment centres
// (linear_cosmo::atom_tree_xyz): the potential of cores and electrons at the
// segments into phi (nps), and the potential of the screening charges
// (column 2 of qscnet) at every one-centre distribution into v (lm61).
void atom_tree_potential(View1<double> phi);
void atom_tree_screening(View1<double> v);
// Near-pair callback on the atom tree: potential of the screening charges on
// the other list's segments at the distributions of each atom of a list.
void fock_dir_int(int list1, int count1, int list2, int count2, const double* coord, int ld, View1<const double> x,
                  View1<double> y, bool same_box);
// Evaluation callback on the atom tree: the leaf's local expansion at its
// atoms, its value added to their diagonal distributions, its gradient and
// Hessian to their s-p and p-p distributions as the B elements weigh them.
void fock_mult_int(int list, int count, const afmm_mod::atom_expansion& local_exp, int p, double cx, double cy,
                   double cz, const afmm_mod::atom_real_table& y_norm, afmm_mod::atom_real_table& pmn,
                   const double* coord, int ld, View1<const double> x, View1<double> y);
// Multipole callback on the atom tree: moments of the screening charges on
// the leaf's segments.
void sphere_f_multipoles(double cx, double cy, double cz, int list, int count, afmm_mod::atom_real_table& pmn,
                         const afmm_mod::atom_real_table& y_norm, const double* coord, int ld, View1<const double> x,
                         afmm_mod::atom_expansion& mpole, int p);
// Multipole callback on the atom tree: moments of the cores and one-centre
// densities of the leaf's atoms, each a net charge, atomic dipole and atomic
// quadrupole at its atom (the far-field counterpart of the B elements).
void density_multipoles(double cx, double cy, double cz, int list, int count, afmm_mod::atom_real_table& pmn,
                        const afmm_mod::atom_real_table& y_norm, const double* coord, int ld, View1<const double> x,
                        afmm_mod::atom_expansion& mpole, int p);
// Value, gradient and Hessian of a local expansion at (dx, dy, dz) from its centre.
template <int P>
void local_exp_derivatives(const afmm_mod::expansion_of<P>& local_exp, int p, double dx, double dy, double dz,
                           const afmm_mod::real_table_of<P>& y_norm, double& value, double grad[3], double hess[3][3]);
// Adds to mpole (m >= 0) the moments of a point charge, a point dipole and a
// point quadrupole at (dx, dy, dz) from its centre; the quadrupole's
// potential is sum_ij quadrupole(i, j) d_i d_j (1/r) over the source position.
template <int P>
void add_point_multipoles(afmm_mod::expansion_of<P>& mpole, int p, double dx, double dy, double dz, double charge,
                          const double dipole[3], const double quadrupole[3][3],
                          const afmm_mod::real_table_of<P>& y_norm);
// A x = b on the current cavity, starting from x (the surface file's solve).
void am1dft_solve(View1<double> x, View1<const double> b, int n);

}  // namespace karvo
