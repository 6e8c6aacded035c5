// Conventional SCF: one-electron matrix and integral store, Fock matrix,
// density and energy, the convergers, occupancy following, the density
// file and the SCF iteration.
#pragma once

#include <memory>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// One-electron matrix h, two-electron store w (wk for solids) and the
// core-core energy enuclr of the current geometry.
void hcore();
// The applied field of FIELD(x,y,z) or FIELD=(x,y,z) (V/A) into efield
// (atomic units), with its line on the output file; zero without it.
void read_field();
// The integral store a(1..count) under a title, ten values a line.
void print_store(std::string_view title, const Array1<double>& a, int count);

// SCF iteration; returns the electronic energy (eV) in ee.  fulscf false:
// the energy of the current densities from one Fock build.
void iter(double& ee, bool fulscf, bool rand);
// The energy criterion of the SCF for the later calls of this calculation;
// the setter returns the one before.
double scf_criterion();
double set_scf_criterion(double value);
// On, an SCF that converges while pseudo-diagonalising goes on with full
// diagonalisations to the criterion: the pseudo-diagonalisation leaves
// couplings below 1.5e-7 of their orbital gap unrotated, so its density
// stops changing (and the SCF counts as converged) while the gradient is
// still 1e-3 kcal/Angstrom from the converged one, whatever the criterion.
// Its energy test allows for the rounding of the heat.  The setter returns
// the one before.
bool set_scf_full_diagonalisation(bool on);
// While one lives, the SCFs of this calculation converge to `criterion`
// (1.0e-10 unless a caller needs closer; a criterion given with SCFCRT= or
// RELSCF= is kept) and end with full diagonalisations (the
// pseudo-diagonalisation stops up to 1e-3 kcal/Angstrom short of the
// converged gradient): for gradients that are those of the converged SCF.
// The settings before come back at its end.
class ConvergedScf {
 public:
  explicit ConvergedScf(double criterion = 1.0e-10);
  ~ConvergedScf();
  ConvergedScf(const ConvergedScf&) = delete;
  ConvergedScf& operator=(const ConvergedScf&) = delete;

 private:
  double criterion_before_;
  bool full_before_;
};

// The orbitals of the Fock matrix the last SCF ended with, into eigs and c
// (eigb and cb in UHF), as its final diagonalisation gives them for a
// single point: without the level shift on the virtual levels and the
// pseudo-diagonalisation of its later cycles.
void scf_orbitals();
// While one lives, SCFs run for a side result leave the calculation's next
// SCF as they found it: the converger settings and level shifts the SCF
// carries from call to call, its density and Fock histories, and the lowest
// heat, count and state of the SCFs (the densities and orbitals themselves
// are the caller's to keep).
class ScfStateKept {
 public:
  ScfStateKept();
  ~ScfStateKept();
  ScfStateKept(const ScfStateKept&) = delete;
  ScfStateKept& operator=(const ScfStateKept&) = delete;

 private:
  struct Values;
  std::unique_ptr<Values> kept_;
};
// Release the Camp-King arrays of iter_c.
void delete_iter_arrays();
// The next SCF of this calculation starts as its first one did: from the
// starting density, with its settings read again, as a single point of that
// geometry would.  (An SCF that follows the density of a distant point may
// reach another solution.)
void scf_start_afresh();

// Add the two-electron terms of the density to the Fock matrix f.  ptot is
// the total density, p the density of the spin (half the total in RHF).
// numat 0 releases the saved work arrays; a negative numat is made positive
// and no atom is paired with itself.  mode 2: the store has a one-centre
// block after each atom's pair blocks.
void fock2(View1<double> f, View1<const double> ptot, View1<const double> p, View1<const double> w,
           View1<const double> wj, View1<const double> wk, int& numat, View1<const int> nfirst,
           View1<const int> nlast, int mode);
// The atom-count-0 call of fock2.
void fock2_release();
// Coulomb terms of two sp atoms with first orbitals ia, ja; pja, pjb their
// 4 x 4 total-density squares, w the 100-value pair block.
void jab(int ia, int ja, const double* pja, const double* pjb, View1<const double> w, View1<double> f);
// Exchange terms of two sp atoms; pk(4(r-1)+s) the spin density between
// orbital r of the first atom and orbital s of the second.
void kab(int ia, int ja, const double* pk, View1<const double> w, View1<double> f);
// Coulomb and exchange terms of any pair of different atoms (orbitals
// ia..ib and ja..jb); the block starts at w(kk+1), kk advances past it.
void fockdorbs(int ia, int ib, int ja, int jb, View1<double> f, View1<const double> p, View1<const double> ptot,
               View1<const double> w, int& kk, View1<const int> ifact);

// Packed density of orbitals 1..ndubl occupied by fac and ndubl+1..nsingl
// by frac (columns of c, leading dimension mdim).
void densit(View1<const double> c, int mdim, int n, int ndubl, double fac, int nsingl, double frac,
            View1<double> p, int mode);
// Electronic energy 1/2 sum P (H + F) over packed matrices of order n.
double helect(int n, View1<const double> p, View1<const double> h, View1<const double> f);
// Energy correction of capped bonds (element 102).
double capcor(View1<const int> nat, View1<const int> nfirst, View1<const int> nlast, View1<const double> p,
              View1<const double> h);

// Pseudo-diagonalisation: rotate occupied against virtual orbitals.
void diag(View1<const double> fao, View1<double> vector, int nocc, View1<const double> eig, int mdim, int n);
// Density extrapolation and damping; pl the largest diagonal change.
void cnvg(View1<double> pnew, View1<double> p, View1<double> p1, int niter, double& pl);
// Pulay DIIS on the Fock matrix f built from the density p.
void pulay(View1<double> f, View1<const double> p, int n, View1<double> fppf, View1<double> fock,
           View1<double> emat, int& lfock, int& nfock, int msize, bool& start, double& pl);
// Camp-King interpolation converger: o occupied, v virtual orbitals.
void interp(int o, int v, int& mode, double e, View1<const double> f, View1<double> c, View1<double> angles,
            View1<double> vec, View1<double> fock, View1<double> p, View1<double> h, View1<double> vecl,
            double& eold);
// Fit of the recorded Camp-King points; inserts point n into the sorted
// points 1..n-1 and returns the coordinate of the lowest predicted energy
// in xmin and that energy in fmin.
void spline(double* x, double* f, double* df, double xhigh, double xlow, double& xmin, double& fmin, int n);
// Gram-Schmidt orthonormalisation of the n columns of u (leading
// dimension nd), first to last and last to first.
void schmit(View1<double> u, int n, int nd);
void schmib(View1<double> u, int n, int nd);

// Density file: mode 0 reads <job>.den into pa (pb) and rebuilds p,
// other modes write it.
void den_in_out(int mode);
// Forget what the SCF routines keep from one calculation to the next (for
// drivers that run several inputs in one process).
void reset_scf_state();
void reset_hcore_state();
void reset_fock2_state();
void reset_pulay_state();
void reset_interp_state();
void reset_cnvg_state();

// Keep the FILL= orbital occupied (jfill < 1 on the first call: -FILL=).
void swap(View1<double> c, int n, int mdim, int nclose, int& jfill);

}  // namespace karvo
