// VORLAN localized-orbital SCF: matrices in the atom-pair storage of
// vorlan_c, localized orbitals (LMOs) in its LMO store, no diagonalisation of
// the whole Fock matrix.  Build modes shared by the core Hamiltonian, the
// density and the Fock build (RAPID): 0 the full quantity, -1 the part that
// does not depend on the moving atoms, 1 the full quantity again from that
// part and the terms of the moving atoms.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/array.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

// Atom-pair storage.

// Size and allocate every array of a VORLAN job (karerr on failure, and
// when the estimate below does not fit the memory available).
void set_up_vorlan_arrays();
// The orbital counts of the atoms, the pair counts (fillij(true)) and the
// sizes of the LMO stores, nothing else allocated; 1 when the first fails.
int size_vorlan_arrays();
// Bytes a VORLAN job takes, estimated from those sizes, the kept integrals
// apart: the Fock build keeps them only where they fit.
double vorlan_bytes();
// Why a VORLAN job with an unpaired electron or a spin state ends.
inline constexpr const char* vorlan_closed_shell_only =
    " The VORLAN SCF needs every electron paired: an even number of electrons and no spin state other than SINGLET";
// Free them (also the perception lists when numat is 0, after the last job).
void delete_vorlan_arrays();
// Cut-offs and storage flags from the keywords; with count_only only ij_dim,
// mpack and n2elec, otherwise the pair index too (a later call adds the
// pairs that have come near, keeping every block where it was).
void fillij(bool count_only);
// Elements of the atom-pair storage before the block of atoms i and j
// (either order); -2 for an intermediate pair, -1 for a far one.  The full
// table answers at once; ijbo_search answers from the lists.
long ijbo_search(int i, int j);
inline long ijbo(int i, int j) {
  using namespace vorlan_c;
  const int a = i > j ? i : j, b = i > j ? j : i;
  if (a == row_atom) return row_values[b];
  if (lijbo) return nijbo.allocated() ? nijbo(i, j) : ijbo_search(i, j);
  if (i == j && numij.allocated()) return iijj(numij(i));
  if (!column_atom.empty()) {
    const int s = a % column_slots;
    if (column_atom[s] == a) {
      const ColumnEntry& x = column_entries[static_cast<std::size_t>(s) * column_rows + b];
      if (x.stamp == column_stamp[s]) return x.value;
    }
  }
  return ijbo_search(i, j);
}
// ijbo(atoms[q], a) for q = 0..n-1 into out: the lookups of an LMO's atoms
// against one of them, taken together (independent loads down one column
// of the table, or one walk along a's list) before the blocks are used.
void ijbo_column_search(int a, const int* atoms, int n, long* out);
// Free the columns made from the lists; forget what they hold (a new
// geometry: the classes of the pairs without blocks follow the distances).
void release_columns();
void forget_columns();
inline void ijbo_column(int a, const int* atoms, int n, long* out) {
  if (vorlan_c::lijbo && vorlan_c::nijbo.allocated()) {
    const int* column = vorlan_c::nijbo.ptr(1, a) - 1;
    for (int q = 0; q < n; ++q) out[q] = column[atoms[q]];
  } else {
    ijbo_column_search(a, atoms, n, out);
  }
}
// The partners j < i of atom i down the full table's column whose code
// passes keep, ascending, with their codes (the table must be in use).
template <typename Keep>
void table_column_partners(int i, Keep keep, std::vector<int>& atoms, std::vector<long>& codes) {
  const int* column = vorlan_c::nijbo.ptr(1, i) - 1;
  for (int j = 1; j < i; ++j)
    if (keep(column[j])) {
      atoms.push_back(j);
      codes.push_back(column[j]);
    }
}
// Atoms that have a block with each atom (itself apart), ascending: those of
// atom a are atoms[start[a]] .. atoms[start[a + 1] - 1], the ones below a
// first.  Rebuilt when the pair storage has changed; a listed pair is
// still tested through ijbo where it is used.
struct NearPartners {
  std::vector<int> start, atoms;
};
const NearPartners& near_atom_index();
// Squared distance (Angstrom^2) of atoms i and j, the nearest image with
// translation vectors.
double vorlan_pair_r2(int i, int j);
// Blocks for pairs that have come within the near cut-off since the last
// build; the packed arrays grow, old blocks stay where they were.
void add_more_interactions();

// Core Hamiltonian: h, w (wk), enuclr in the atom-pair storage.
void hcore_for_vorlan();
// Far pair (point charges) and intermediate pair (charges and dipoles): w
// receives from its first element what is kept (kr advanced by its count),
// e1b, e2a (45 each) the electron-core attractions, enuc the core-core term.
void outer1(int ni, int nj, const double* xi, const double* xj, View1<double> w, int& kr, View1<double> e1b,
            View1<double> e2a, double& enuc, bool periodic, bool semidr);
void outer2(int ni, int nj, const double* xi, const double* xj, View1<double> w, int& kr, View1<double> e1b,
            View1<double> e2a, double& enuc, bool periodic, bool semidr);

// RAPID: moving atoms (mode -1 every atom), the split into fixed and moving
// parts, atoms covered by the first nocc occupied LMOs (into kopt).
void picopt(int mode);
void reset_picopt_state();
void reset_scfcri_state();
void reset_fillij_state();
void reset_iter_for_vorlan_state();
void reset_hcore_for_vorlan_state();
void reset_buildf_state();
void set_up_rapid();
void setupk(int nocc);

// SCF cycle over the LMOs; ee the electronic energy (eV).
void iter_for_vorlan(double& ee);
// CPU seconds of the job after which each cycle shows a progress line
// (cycle, change of the heat, time) on the screen channel.
inline double progress_after_seconds = 10.0;
// SCF criterion (kcal/mol) from the keywords.
void scfcri(double& selcon);
// Self-consistency test; okscf true: stop cycling.  Sets iscf.
void isitsc(double escf, double selcon, double emin, int& iemin, int& iemax, bool& okscf, int niter, int itrmax);
// Pair weights for the annihilation: the squared norm of each near pair's
// block of f replaces the first element of that block of p.
void eimp();
// Three-point extrapolation and damping of the density.
void cnvgz(Array1<double>& p, Array1<double>& pold, Array1<double>& p1, Array1<double>& p2, Array1<double>& p3,
           int niter, const Array1<int>& idiag);

// Density of the occupied LMOs 1..nocc: mode 0 pout = D, 1 pout = pin + D,
// -1 pout = pin - D.
void density_for_vorlan(Array1<double>& pout, int mode, int nocc, Array1<double>& pin);
// Electronic energy (eV) from p, h, f.
double helecz();

// Fock matrix: mode 0 h + G(p); -1 the fixed part into fout from the full
// matrix in part; 1 the full matrix from the fixed part in part.
void buildf(Array1<double>& fout, Array1<double>& part, int mode);
// Bytes that the near pairs' two-electron integrals may take when they are
// kept from one Fock build to the next at one geometry; 0: an eighth of the
// physical memory, and at most half of what is available when they are
// made.  Beyond it each build recomputes them.
inline double kept_integral_limit = 0.0;
// Free the kept integrals.
void release_kept_integrals();
// Two-electron terms into f: pop the electron population of each atom, sq
// each atom's diagonal density block as a full square (81 per atom), wj and
// wx the Coulomb and exchange integral stores; molecule 1, solid 0.
void fock2z(Array1<double>& f, Array1<double>& pop, Array1<double>& wj, Array1<double>& wx, Array1<double>& sq,
            int mode, int molecule);
// The same with the full pair table, and through ijbo (the lists).
void fz2n(Array1<double>& f, Array1<double>& pop, Array1<double>& wj, Array1<double>& wx, Array1<double>& sq,
          int mode, int molecule);
void fz2(Array1<double>& f, Array1<double>& pop, Array1<double>& wj, Array1<double>& wx, Array1<double>& sq,
         int mode, int molecule);
// Coulomb terms of an sp-sp pair (100 integrals w, density squares pja, pjb
// of 16) into the diagonal blocks fa, fb (10 each).
void jab_for_vorlan(const double* pja, const double* pjb, const double* w, double* fa, double* fb);
// Coulomb and exchange terms of a pair of an sp atom and an s atom (ni 4 or
// 1 orbitals on the first, 5 - ni on the second) with the same integrals w
// for both: those of focd2z, bit for bit, from the atoms' blocks pii, pjj,
// fii, fjj and the pair's pij, fij (4 elements).
void sps_for_vorlan(int ni, const double* pii, const double* pjj, const double* pij, const double* w, double* fii,
                    double* fjj, double* fij);
// Exchange terms of an sp-sp pair: pair density block pab (4 x 4, rows i's
// orbitals), 100 integrals, pair block fab (4 x 4).
void kab_for_vorlan(const double* pab, const double* w, double* fab);
// One-centre terms of an atom: diagonal blocks f and p (t elements), its
// t x t integrals from w(kr), kr advanced by t*t; n orbitals.
void fock1_for_vorlan(double* f, const double* p, View1<const double> w, int& kr, int n, int t);
// Coulomb and exchange terms of a pair with d orbitals; self: an atom with
// its own images (Coulomb only, into fii); kr advanced by t(i) t(j).
void focd2z(int ni, int nj, double* fii, double* fjj, double* fij, const double* pii, const double* pjj,
            const double* pij, View1<const double> wj, View1<const double> wk, bool self, int& kr);

// Occupied-virtual annihilation: k the number of calls so far in this SCF;
// partp, indi handed to the density rebuilt at the end.
void diagg(Array1<double>& f, int nocc, int nvir, int k, Array1<double>& partp, int indi);
// The occupied-virtual pairs worth rotating, into ifmo, fmo (n in: capacity,
// out: entries), and the LMO energies.
void diagg1(Array1<double>& f, int nocc, int nvir, View1<double> eigv, View1<double> ws, View1<int> latoms,
            Array2<int>& ifmo, Array1<double>& fmo, int fmo_dim, int& n, int k, View1<double> aweight,
            View1<double> eweight, View1<double> wsnorm);
// Rotate list entries 1..n.
void diagg2(int nocc, int nvir, View1<double> eigv, View1<int> iused, View1<int> latoms, int n, int k,
            View1<double> psav, View1<double> qsav);

// Hydrogen-bond passes between LMOs (pass 1..4 sets the contact limit).
void addhb(int nocc, int nvir, int k, int& nij, int pass);
void hbonds(Array1<double>& f, int nocc, int nvir, View1<int> work, int& nij, double limit);

// LMO store housekeeping: a set is (n, nc, ic, ic_dim, c, c_dim, nnc, ncmo);
// kind 1 occupied, 2 virtual.  tidy sets karerr without a message when the
// store is too small (the LMOs are then in the density file).
void tidy(int n, Array1<int>& nc, Array1<int>& ic, int ic_dim, Array1<double>& c, int c_dim, Array1<int>& nnc,
          Array1<int>& ncmo, int& atoms_used, int& coefficients_used, int kind);
// Normalise the n LMOs of a set, their squared norms into ws; karerr when
// badly out of normalisation.
void check(int n, Array1<int>& nnc, Array1<int>& nc, Array1<int>& ic, int ic_dim, const Array1<int>& iorbs,
           Array1<int>& ncmo, Array1<double>& c, int c_dim);

// Starting LMOs from the Lewis structure.
void makvec();
// Hybrid table (morb x norbs) of every atom.
void hybrid(Array2<double>& hyb);
void minloc(View2<double> c, int n, int m);
void local2(View2<double> c, int n, int m, View1<const int> first, View1<const int> last, int ngroups);

// Re-orthogonalisation of the LMOs; work of norbs doubles.
void reorth(Array1<double>& work);

// Localized orbitals of a VORLAN run from (mode 0) or to (1) the density file.
void pinout(int mode);

// Canonical orbitals from the localized ones (printed when prt is true).
void eigen(bool store, bool prt);
// Re-localize the "OCCUPIED" or "VIRTUAL" localized orbitals.
void local_for_vorlan(std::string_view label);
// Print the occupied and virtual localized orbitals.
void prtlmo();
// A matrix of the atom-pair storage as a packed lower triangle over norbs.
void convert_mat_packed_to_triangle(const Array1<double>& src, Array1<double>& dst);

}  // namespace karvo
