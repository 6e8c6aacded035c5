// Routines of the localized-orbital (LMO) store: starting LMOs, the
// occupied-virtual rotations, housekeeping, printing and the canonical
// orbitals.  An LMO set is given by its atom counts nc, atom-list offsets
// nnc, coefficient offsets ncmo, atom list ic and coefficients c (offsets
// count the preceding elements).
#pragma once

#include <vector>

#include "modules/array.h"

namespace karvo {

// Coefficients of an LMO whose `count` atoms stand in ic from first + 1 on.
inline long lmo_coefficients(const Array1<int>& ic, long first, int count, const Array1<int>& iorbs) {
  long l = 0;
  for (int q = 1; q <= count; ++q) l += iorbs(ic(first + q));
  return l;
}

// Weight of n coefficients c(pos + 1 .. pos + n): the sum of their squares.
inline double coefficient_weight(const Array1<double>& c, long pos, int n) {
  double w = 0.0;
  for (int m = 1; m <= n; ++m) w += c(pos + m) * c(pos + m);
  return w;
}

// First and second atom of LMO l (the first twice for an LMO of one atom);
// false for an LMO without atoms.
inline bool leading_atoms(const Array1<int>& nc, const Array1<int>& nn, const Array1<int>& ic, int l, int& a1, int& a2) {
  if (nc(l) < 1) return false;
  a1 = ic(nn(l) + 1);
  a2 = nc(l) > 1 ? ic(nn(l) + 2) : a1;
  return true;
}

// LMOs 1..n of a set by their leading atoms: those of atom a (first or
// second atom) are lmos[start[a] .. start[a + 1] - 1], ascending.
void index_by_leading_atoms(const Array1<int>& nc, const Array1<int>& nn, const Array1<int>& ic, int n, int numat,
                            std::vector<int>& start, std::vector<int>& lmos);

// One LMO set of the store, by reference: n LMOs, their atom counts nc,
// atom-list offsets nn, coefficient offsets ncm, atom list ic and
// coefficients c with the store sizes.
struct LmoStore {
  Array1<int>& nc;
  Array1<int>& nn;
  Array1<int>& ncm;
  Array1<int>& ic;
  Array1<double>& c;
  int& ic_dim;
  int& c_dim;
  int n;
};
LmoStore occupied_store();
LmoStore virtual_store();

// Occupied LMOs (of 1..nocc) whose first two atoms have a block with atom
// j1 or j2, ascending: the candidates of the coupling search of a virtual
// LMO with leading atoms j1, j2.  A call with j1 = 0 indexes the LMOs
// first (again after they have changed).
void search_candidates(int nocc, int j1, int j2, std::vector<int>& candidates);

// Forget the memories of earlier calculations: of the rotations, of the
// housekeeping, and both together (for drivers that run several inputs).
void reset_diagg_state();
void reset_lmo_state();

// One projection of the re-orthogonalisation: LMO i of t less f times LMO j
// of s (map: numat entries, -1 between calls; error: sum of |f|).
void adjvec(LmoStore& t, int i, const Array1<int>& iorbs, LmoStore& s, int j, double f, int* map, double& error);

// Fock matrix over one LMO set (packed lower triangle in fl, n*n room).
void flmofromfao(int n, const Array1<int>& nc, const Array1<int>& nnc, const Array1<int>& ncmo, const Array1<int>& ic,
                 const Array1<double>& c, std::vector<char>& flag, std::vector<double>& weight, std::vector<double>& v,
                 std::vector<double>& fl);
// Canonical orbitals of one LMO set: n eigenvalues, and norbs x n vectors.
void lmo_to_eigenvectors(int n, const Array1<int>& nc, const Array1<int>& nnc, const Array1<int>& ncmo,
                         const Array1<int>& ic, const Array1<double>& c, double* eig, double* vectors);

// The RAPID reordering of a packed set (end: coefficient end of each LMO),
// and the move of its unselected LMOs up behind the room of the selected.
void selmos(int n, Array1<int>& nc, Array1<int>& ic, int ic_dim, Array1<double>& c, int c_dim, Array1<int>& nnc,
            Array1<int>& ncmo, int atoms_used, int coefs_used, std::vector<int>& end, int kind);
void compct(std::vector<int>& order, int first, int n, Array1<int>& nc, Array1<int>& ic, Array1<double>& c,
            Array1<int>& nnc, Array1<int>& ncmo, const std::vector<int>& size, int atoms_from, int coefs_from);
// Forget the housekeeping's memories of earlier calculations.
void reset_tidy_state();

// One LMO set printed in the given order (order and energy: n entries).
void prtlmn(const Array1<int>& nnc, const Array1<int>& ic, const Array1<int>& ncmo, const Array1<double>& c,
            const Array1<int>& nc, int* order, const double* energy, int n);

}  // namespace karvo
