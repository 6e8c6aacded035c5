// Energy gradients: derivatives of the heat of formation with respect to
// the Cartesian coordinates (dxyz) and to the optimisation variables (grad).
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Gradient of the heat of formation with respect to the nvar variables;
// fills dxyz on the way.
void deriv(Array2<double>& geo, Array1<double>& grad);
// Guard of TS, NLLSQ and SIGMA: false (the job ends with a message) when
// the gradient of the variables is small, the Cartesian one is not, and a
// bond angle of an atom after the third is straight, so that its dihedral
// means nothing.
bool derivatives_reflect_cartesian(const Array1<double>& grad, const Array2<double>& dxyz);
// Field term of the Cartesian gradient (keyword FIELD).
void dfield();

// Energy (eV) of two atoms alone with fixed density blocks p, pa, pb
// (packed over the pair's orbitals, atom 1 first).  xyz(:, 1..2) the
// positions, ni the element numbers; only the orbital counts of the ranges
// if1..il1 (atom 1) and if2..il2 (atom 2) are used.  mode 1 chooses the
// approximations of a solid's pair from this geometry, mode 2 reuses the
// last choice; exchange false leaves out the exchange terms (a solid's pair
// exchanges with its nearest image only).
void dhc(View1<const double> p, View1<const double> pa, View1<const double> pb, const Fixed2<double, 3, 2>& xyz,
         const Fixed1<int, 2>& ni, int if1, int il1, int if2, int il2, double& energy, int mode,
         bool exchange = true);

// Cartesian gradient of every atom image from atom-pair energy differences,
// with the empirical corrections, the solvation term and the restraint.
void dcart(Array2<double>& coord, Array2<double>& dxyz);
// Derivative of the switched reciprocal distance of point charges at r.
double derp(double r);
// Derivative with respect to xyz(:, 1) of the Coulomb energy of the net
// charges of atoms i and j (VORLAN storage), positions xyz(:, 1), xyz(:, 2).
void delsta(View1<const int> nat, View1<const int> iorbs, View1<const double> p, const Fixed2<double, 3, 2>& xyz,
            double g[3], int i, int j);
// One atom i's row of the point-charge pulls of delsta, over its partners
// j = 1..n: the arrays are indexed by atom number (x, y, z positions, q net
// charges as delsta takes them, codes the pair's storage code, a block
// where >= 0); with listed, only partners j with listed[j] == want take
// part.  half_qi is half of atom i's charge, ev and coulomb the two factors
// of delsta, cut its cut-off.
struct ChargeRow {
  const double *x = nullptr, *y = nullptr, *z = nullptr, *q = nullptr;
  const int* codes = nullptr;
  const int* listed = nullptr;
  int want = 0, n = 0;
  double xi = 0.0, yi = 0.0, zi = 0.0, half_qi = 0.0, ev = 0.0, coulomb = 0.0, cut = 0.0;
  // The pulls: v[k][j] the derivative along axis k + 1 with respect to j's
  // position, as delsta gives it; 0 for a pair with a block, one left out
  // by the filter, or one beyond the cut-off.
  double* v[3] = {nullptr, nullptr, nullptr};
};
// The row's pulls; vector: four pairs at a time in AVX2 registers (only
// where use_avx2() says so), the same bits as the plain loop.
void charge_pair_row(const ChargeRow& row, bool vector);
// Derivatives of the peptide torsion, PM6 nitrogen and PM7 Si-O-H terms
// (central differences of their energies), added to dxyz.
void correction_gradients(Array2<double>& coord, Array2<double>& dxyz);
// Derivative of the GEO_REF restraint, added to dxyz.
void restraint_gradient(Array2<double>& dxyz);

// Jacobian block: b(j, c), j = 1..last-first+1 (leading dimension
// last-first+1), the change of image coordinate c when variable first+j-1
// moves by step (central: from -step to +step); ncol = 3 numat l123.
void jcarin(View1<const double> xparam, double step, bool precise, View1<double> b, int& ncol, int first, int last);
// True when every variable is a Cartesian coordinate of a real atom of a
// molecule (no internal-coordinate line, dummy atom, translation vector,
// symmetry dependence or path step), each variable its own coordinate, and
// the geometry and dxyz finite: then gmetry copies geo into coord, and the
// row of variable i in jcarin's block has a single nonzero entry.
bool cartesian_variables(View1<const double> xparam, View1<const double> dxyz);
// For such variables, grad(1..nvar) = the product of jcarin's block with
// dxyz (what mxm gives, bit for bit) from the one entry of each row, and
// geo and coord left as jcarin leaves them after the last block.
void cartesian_jacobian_product(View1<const double> xparam, double step, bool precise, View1<const double> dxyz,
                                View1<double> grad);

// Derivatives of every variable from complete SCF calculations at displaced
// geometries, into errfn.
void deritr();

// Differences (plus step minus minus step) of the one-electron matrix h,
// of the pair integrals w (one block per other atom) and of the core-core
// energy when atom moved_atom moves along axis.
void dhcore(Array2<double>& coord, View1<double> h, View1<double> w, double& enuc_diff, int moved_atom, int axis,
            double step);
// Two-electron terms of the integral differences w of dhcore with the
// densities ptot and pa, added to f.
void dfock2(View1<double> f, View1<const double> ptot, View1<const double> pa, View1<const double> w, int numat,
            View1<const int> nfirst, View1<const int> nlast, int moved_atom);

// Analytical Cartesian gradient of half-electron and C.I. wavefunctions
// (dxyz of the real atoms): frozen-M.O. derivative plus relaxation.
void dernvo();
// Diagonal of the response equations and its preconditioning scale, one
// value per inter-block pair, from the M.O. energies e.
void deri0(View1<const double> e, int norbs, View1<double> scalar, View1<double> diag, double fract,
           View1<const int> nbo);
// Frozen-M.O. derivative dg (kcal/mol/Angstrom) of coordinate ix, the
// scaled inter-block Fock derivatives fmooff and the active-space ones fmoon.
void deri1(int ix, double& dg, View1<double> fmooff, int minear, View1<double> fmoon, View1<const double> scalar,
           View1<double> work);
// Relaxation of the M.O.s for one coordinate: solves the response
// equations for fmooff (which receives the solution) and adds the change
// of the C.I. energy (kcal/mol/Angstrom) to grad.
void deri2(int minear, View1<double> fmooff, View1<const double> fmoon, View1<double> store, int ninear, int ncoord,
           double& grad, double throld, View1<const double> diag, View1<const double> scalar, View1<double> work);
// Principal normalised vectors (count of them, at most nfirst) of the m
// vectors a of length minear; g and eig scratch of m(m+1)/2 and m values.
void deri21(View1<const double> a, int m, int minear, int nfirst, View1<double> g, View1<double> eig,
            View1<double> vectors, int& count);
// a = S (D + G) S b for the basis vector b, and the active-space Fock
// elements of the density change of S b into fmoon.
void deri22(View2<const double> c, View1<double> bvec, View1<double> work, View1<double> work_f, View1<double> a,
            int minear, View1<double> fmoon, View1<const double> w, View1<const double> diag,
            View1<const double> scalar, int ninear);
// First-order rotation u of the M.O.s from the inter-block solution x and
// the within-block Fock derivatives (fmoon frozen, r relaxation), and the
// relaxation of the active M.O. energies (erelax(nelec + 1..nelec + nmos)).
void deri23(View1<const double> x, View1<const double> fmoon, View1<const double> e, View1<const double> r,
            View2<double> u, View1<double> erelax, int ninear, int minear);
// Change of the active-space integrals xy when moved_atom moves at fixed
// M.O.s (c: the active columns), from the difference stream w of dhcore.
void dijkl1(View2<const double> c, int n, int moved_atom, View1<const double> w, View1<double> pair_ij,
            View1<double> contracted_ij, View1<double> pair_kl, Array<double, 4>& xy);
// Change of the active-space integrals (into xy of the C.I.) when active
// M.O. i changes by sum over p of dcoef(p, i) times M.O. p.
void dijkl2(View2<const double> dcoef);
// Debug list of every distinct active-space integral of xy.
void print_active_integrals(const std::string& title, const std::string& heading);

// Forget the gradient code's per-calculation state (tests and drivers that
// run several inputs in one process).
void reset_gradient_state();

}  // namespace karvo
