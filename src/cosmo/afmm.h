// Fast multipole method: sums y(i) = sum_j K(i, j) x(j) over n points in
// time proportional to n.  Pairs of points in one leaf box or in adjacent
// boxes go to a near-pair callback that adds their exact contribution; all
// other pairs are Coulomb interactions 1/r summed through multipole and local
// expansions of order 3 (Greengard and Rokhlin) on an octree of boxes, or of
// a higher order for the solvent's atom tree.
//
// Several trees (tesselations) are kept at once and selected by handle.  The
// callbacks carry no context: they read whatever module data they need, so
// one evaluation runs at a time.
#pragma once

#include <complex>

#include "modules/array.h"

namespace karvo::afmm_mod {

inline constexpr int order = 3;  // expansions kept to this order
// The atom tree's order: its boxes are a few angstroms wide in small
// systems, and its sums (the potentials of nearly neutral atoms at the
// segments) cancel strongly; order 3 left up to 3% in the dielectric
// energy, order 6 leaves 0.2%.
inline constexpr int atom_order = 6;
inline constexpr int max_child = 8;
inline constexpr int max_near = 28;  // 26 same-level neighbours and room to spare
inline constexpr int max_far = 189;  // 6^3 - 3^3: children of the parent's neighbours

// Table over m = -P..P, n = 0..P, indexed (m, n).
template <typename T, int P = order>
struct mn_table {
  T v[(2 * P + 1) * (P + 1)] = {};
  T& operator()(int m, int n) {
#ifdef KARVO_BOUNDS_CHECK
    if (m < -P || m > P || n < 0 || n > P) array_bounds_fault("multipole (m, n)", m, -P, P);
#endif
    return v[(m + P) + (2 * P + 1) * n];
  }
  const T& operator()(int m, int n) const {
#ifdef KARVO_BOUNDS_CHECK
    if (m < -P || m > P || n < 0 || n > P) array_bounds_fault("multipole (m, n)", m, -P, P);
#endif
    return v[(m + P) + (2 * P + 1) * n];
  }
  void fill(const T& x) {
    for (T& e : v) e = x;
  }
};
template <int P>
using expansion_of = mn_table<std::complex<double>, P>;  // M_n^m or L_n^m; |m| > n stays zero
template <int P>
using real_table_of = mn_table<double, P>;
using expansion = expansion_of<order>;
using real_table = real_table_of<order>;
using atom_expansion = expansion_of<atom_order>;
using atom_real_table = real_table_of<atom_order>;

// One box of a tree.  Boxes are numbered level by level; level 1 holds the
// children of the root cube, which is not itself a box.
struct box_rec {
  int parent = 0;  // 0 for level 1
  int box_level = 0;
  int npts = 0;         // points in the box and its descendants
  int first_point = 0;  // their run in the tree order starts here
  int nchild = 0, nnear = 0, nfar = 0;
  Fixed1<int, max_child> child;
  Fixed1<int, max_near> near;  // adjacent boxes of the same level
  Fixed1<int, max_far> far;    // interaction list
  Fixed1<double, 3> centre;
  expansion mpole;
  expansion local_exp;
};

struct tesselation {
  Array1<box_rec> b;  // boxes 1..nbox in use
  Array1<double> d;   // box edge per level
  Array1<int> level;  // first box of each level, level(nlev+1) = nbox+1
  Array1<int> ind;    // point numbers in tree order
  Array1<int> ind1;   // scratch of the partition
  int nbox = 0, nlev = 0, n_points = 0;
};

inline Array1<tesselation> tess;
inline int max_tess = 0;
inline int current_tess = 0;    // 0: no tree selected
inline Array1<int> points_index;  // the current tree's point order

// Views of the current tree (its own arrays, not copies).
inline View1<box_rec> b;
inline View1<double> d;
inline View1<int> level, ind, ind1;
inline int nbox = 0, nlev = 0;

inline Fixed1<double, 2 * atom_order + 1, 0> fact;  // 0! .. (2 atom_order)!
inline real_table y_norm;                           // sqrt((n-|m|)!/(n+|m|)!)
inline real_table amn;                              // A_n^m = (-1)^n / sqrt((n-m)!(n+m)!)
inline real_table pmn;  // work: P_n^|m|(cos theta) of the direction in hand
// The same tables to the atom tree's order.
inline atom_real_table atom_y_norm, atom_amn, atom_pmn;

// Callbacks.  Point lists are runs of points_index given by the position of
// their first element; coord holds point j in coord[(j-1)*ld + 0..2].
// Near pairs: with same_box set both lists are one leaf and each unordered
// pair of distinct points is taken once; otherwise every pair of list 1 x list 2.
using near_pair_fn = void (*)(int list1, int count1, int list2, int count2, const double* coord, int ld,
                              View1<const double> x, View1<double> y, bool same_box);
// Pair count: same pair rules; count runs over the whole walk.
using pair_count_fn = void (*)(int list1, int count1, int list2, int count2, const double* coord, int ld,
                               bool same_box, bool flag, long& count);
// Evaluation of a leaf's local expansion at its points.
template <int P>
using evaluation_fn_of = void (*)(int list, int count, const expansion_of<P>& local_exp, int p, double cx, double cy,
                                  double cz, const real_table_of<P>& y_norm, real_table_of<P>& pmn,
                                  const double* coord, int ld, View1<const double> x, View1<double> y);
// Multipole moments of a leaf's points, added to mpole.
template <int P>
using multipole_fn_of = void (*)(double cx, double cy, double cz, int list, int count, real_table_of<P>& pmn,
                                 const real_table_of<P>& y_norm, const double* coord, int ld,
                                 View1<const double> x, expansion_of<P>& mpole, int p);
using evaluation_fn = evaluation_fn_of<order>;
using multipole_fn = multipole_fn_of<order>;

}  // namespace karvo::afmm_mod

namespace karvo {

// Tables of factorials and normalisation constants; once per calculation.
void afmm_ini();
// Frees every tree and makes ntrees empty ones, handles(k) = k; points_index
// gets room for the larger count.  status 0, or -1 when allocation failed.
void prepare_tesselations(int count_a, int count_b, View1<int> handles, int ntrees, int& status);
// Builds the tree of n points under the handle and makes it current.
// nlevels >= 3 is used as given; otherwise the depth follows the box size
// and the points per box.  status 0; -10 ld below 3; -2 allocation failed
// (or more boxes than an integer counts); -1 handle outside 1..max_tess;
// -3 a near or interaction list would outgrow its capacity (boxes narrower
// than the 0.001 Angstrom adjacency tolerance).
void divide_box(const double* coord, int ld, int n, double box_size, int points_per_box, int nlevels, int handle,
                int& status);
// Records the counts of the tree built under the handle and makes it current.
void store_tesselation(int handle);
// Makes the tree current and copies its point order into points_index;
// status -1 (nothing changed) for a handle outside 1..max_tess.
void set_tesselation(int handle, int& status);
// Pair walk of the current tree with a counting callback; returns the count.
long count_short_ints(const double* coord, int ld, afmm_mod::pair_count_fn pair_count, bool flag);
// y(1..ny) = near field (callback) + far field (expansions, evaluated by the callback).
void afmm(const double* coord, int ld, View1<const double> x, View1<double> y, int ny,
          afmm_mod::near_pair_fn near_pair, afmm_mod::evaluation_fn evaluate,
          afmm_mod::multipole_fn multipoles = nullptr);
// The same with the expansions kept to the atom tree's order (kept beside
// the boxes, whose own expansions are not touched).
void afmm_atom_order(const double* coord, int ld, View1<const double> x, View1<double> y, int ny,
                     afmm_mod::near_pair_fn near_pair, afmm_mod::evaluation_fn_of<afmm_mod::atom_order> evaluate,
                     afmm_mod::multipole_fn_of<afmm_mod::atom_order> multipoles);
// The passes of afmm: leaf multipoles and the upward pass; multipole to
// local; local to local.
void afmm_step1(const double* coord, int ld, View1<const double> x, afmm_mod::multipole_fn multipoles);
void afmm_step2();
void afmm_step35();
// The default multipole callback: moments of point values about the centre.
void normal_multipoles(double cx, double cy, double cz, int list, int count, afmm_mod::real_table& pmn,
                       const afmm_mod::real_table& y_norm, const double* coord, int ld, View1<const double> x,
                       afmm_mod::expansion& mpole, int p);
// P_n^m(x), n <= p <= P, into pmn, mirrored to negative m; x is clamped to [-1, 1].
template <int P>
void get_legendre(int p, double& x, afmm_mod::real_table_of<P>& pmn);
// Re sum_{n<=p} sum_m L_n^m Y_n^m rho^n at (dx, dy, dz) from the expansion's
// centre: the value of a local expansion, for the evaluation callbacks.
template <int P>
double local_exp_value(const afmm_mod::expansion_of<P>& local_exp, int p, double dx, double dy, double dz,
                       const afmm_mod::real_table_of<P>& y_norm, afmm_mod::real_table_of<P>& pmn);

}  // namespace karvo
