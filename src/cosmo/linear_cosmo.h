// Linear-scaling solvation of runs with localized orbitals: the data of the
// cavity built atom by atom and of its screening-charge solver, and the
// solver itself.  A x = b is solved by conjugate gradients preconditioned
// with the exact inverse of each atom's diagonal block; A is applied as its
// diagonal, the stored near elements and the far field (direct 1/r sums, or
// the fast multipole method above max_direct_segments segments).
#pragma once

#include <vector>

#include "cosmo/afmm.h"
#include "modules/array.h"

// The vector loops of the direct solvent sums are also compiled for AVX2
// and chosen when the processor has it (numerics/vector_paths.h).  AVX2
// without FMA rounds every operation as the baseline instructions do, so
// results do not depend on the machine.

namespace karvo::cosmo_mini {
inline Array3<double> tm;       // (3, 3, numat): tm(k, 1..3, i) is axis k of atom i's frame
inline Array1<double> a_part;   // near elements of A in the enumeration order of the near pairs
inline Array1<double> a_diag;   // diagonal of A
inline Array1<int> iblock_pos;  // start of each atom's block in m_vec
inline Array1<double> m_vec;    // inverse diagonal blocks, packed lower triangles by rows, atom after atom
inline Array2<double> a_block;  // (max_block_size, max_block_size) work block
inline Array1<double> r_vec, p_vec, z_vec, q_vec;  // solver work vectors
inline bool new_surface = false;    // a cavity has been built and not yet solved on
inline bool new_iteration = false;  // a product with A starts: rewind the near-element reader
}  // namespace karvo::cosmo_mini

namespace karvo::linear_cosmo {
inline Array1<int> ijbo_diag;  // offset of each atom's diagonal block in the atom-pair density
inline Array1<int> iatom_pos;  // one-centre distributions of the atoms before each atom
inline Array1<int> npoints;    // (numat+1): first segment of each atom, npoints(numat+1) = nps+1
inline Array1<int> nset;       // basis-point numbers of the segments, segment after segment
inline Array2<double> rsc;     // (4, 70 numat): closure points, x, y, z and area
inline Array1<int> nipsrs;     // running end count of each segment's closure points
inline int atom_handle = 0, surface_handle = 0;  // trees over the atoms and over the segment centres
// Points of the atom tree: the atoms (1..numat), then the segment centres
// (numat+1..numat+nps), each in the box of its own position.
inline Array2<double> atom_tree_xyz;
inline int max_block_size = 0;  // most segments on one atom
inline double c_proc = 0.0;     // precision factor of the solver, 0 to 1
// Sizes above which the trees are used instead of direct sums.
inline int max_direct_segments = 6000;
inline int max_direct_atoms = 8000;
}  // namespace karvo::linear_cosmo

namespace karvo {

// Solves A x = b (x in: start, out: solution).  start: begin from M b;
// renew: a new cavity, so the diagonal, near elements and preconditioner are
// made first.  r, p, q, z are work vectors of n; m the preconditioner store.
void cgm_solve(View1<double> x, int n, View1<const double> b, View1<double> r, View1<double> p, View1<double> q,
               View1<double> z, View1<double> m, bool start, bool renew);
// y = A x by direct sums, diagonal included (the cavity of cosmo_c).
void aq_vec(int n, View1<const double> x, View1<double> y, View1<const double> a_diag);
// The near pairs i > j of the direct order; count returns their number, and
// with compute set their elements are stored in a_part.
void simulate_aq_vec(bool compute, long& count);
// Pair-count callback of the segment tree: counts the near pairs (and stores
// their elements with compute set) in the order of the pair walk.
void simulate_aq_dir_int(int list1, int count1, int list2, int count2, const double* coord, int ld, bool same_box,
                         bool compute, long& count);
// Near-pair callback of the segment tree: stored near elements, 1/r otherwise.
void aq_dir_int(int list1, int count1, int list2, int count2, const double* coord, int ld, View1<const double> x,
                View1<double> y, bool same_box);
// Evaluation callback: the leaf's local expansion at its points.
void aq_mult_int(int list, int count, const afmm_mod::expansion& local_exp, int p, double cx, double cy, double cz,
                 const afmm_mod::real_table& y_norm, afmm_mod::real_table& pmn, const double* coord, int ld,
                 View1<const double> x, View1<double> y);
// The inverse diagonal block of every atom into m.
void precondition(int n, View1<const double> a_diag, View1<double> m, int numat);
// Pair-count callback: same-atom elements of the walk into their blocks of m_vec.
void precond_aq_dir_int(int list1, int count1, int list2, int count2, const double* coord, int ld, bool same_box,
                        bool flag, long& count);
// A(i,i) of segments(1..n) into diag(segments(k)).
void amat_diag(int n, View1<const int> segments, View1<double> diag);
// y = M x, M the block-diagonal matrix held in m.
void precondition_solve(View1<const double> m, View1<double> y, View1<const double> x, int n);
// y = T x, T a packed symmetric k x k matrix (lower triangle by rows).
void mult_triangle_vec(View1<const double> t, View1<const double> x, int k, View1<double> y);
// max_i |v(i)|
double some_norm(View1<const double> v, int n);

// Potential of the atoms (cores and one-centre densities) at the segments.
// The atoms and the segments of a run of the atom tree's points.
void atom_tree_points(int list, int count, std::vector<int>& atoms, std::vector<int>& segments);
// The near pairs of the atom tree's walk as visit(atoms, segments): the
// atoms of a leaf with its own segments, or the atoms of each list with the
// segments of the other.
template <typename Visit>
void atom_segment_pairs(int list1, int count1, int list2, int count2, bool same_box, Visit visit) {
  static std::vector<int> atoms1, segments1, atoms2, segments2;
  atom_tree_points(list1, count1, atoms1, segments1);
  if (same_box) {
    visit(atoms1, segments1);
    return;
  }
  atom_tree_points(list2, count2, atoms2, segments2);
  visit(atoms1, segments2);
  visit(atoms2, segments1);
}
// Near-pair callback of the atom tree: y(segment) += potential of the atoms
// of the other list (of all atoms of the list with same_box set).
void bp_dir_int(int list1, int count1, int list2, int count2, const double* coord, int ld, View1<const double> x,
                View1<double> y, bool same_box);
// Evaluation callback of the atom tree: the local expansion at the leaf's
// segments.
void bz_mult_int(int list, int count, const afmm_mod::atom_expansion& local_exp, int p, double cx, double cy,
                 double cz, const afmm_mod::atom_real_table& y_norm, afmm_mod::atom_real_table& pmn,
                 const double* coord, int ld, View1<const double> x, View1<double> y);
// v(1..nps) = electronic potential of all atoms at all segments.
void bpnew_vec(View1<double> v);
// The same by direct sums over the atoms, and with core given (nps values)
// also the cores' potential tore/r apart; each segment's sums run atom
// after atom.
void direct_atom_potential(double* core, View1<double> v);
// The segment centres of the cavity as three arrays of nps.
void segment_centres(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z);

}  // namespace karvo
