// The SCF iteration of a conventional calculation: Fock matrix, energy,
// convergence test, convergers, diagonalisation and density, cycled to
// self-consistency, for RHF and UHF, closed and open shells.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "ci/ci.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "paths/maps_c.h"
#include "results/results.h"
#include "scf/iter_c.h"
#include "scf/print_values.h"
#include "scf/scf.h"

namespace karvo {
namespace {

// Saved between calls; refreshed at the first call of each calculation.
int icalcn = -1;
// Holds 5 from the first call until a full SCF gets past its first Fock matrix, then 2. later_call
// refreshes the density history only when it is no longer 5.
int irrr = 5;
double scfcrt = 1.0e-4;
int itrmax = 2000;
// Level shifts for the alpha (or closed-shell) and beta Fock matrices. A negative value raises the
// empty orbitals.
double shift = 1.0, shiftb = 0.0;
double bshift = -80.0;
double shfmax = 20.0;
// The negative of the gap the level shift aims at; iter adjusts it each counted cycle according to
// whether the heat rose or fell.
double ten = 10.0, tenold = 10.0;
double shfto = 0.0, shftbo = 0.0;
// Size of the last density change for alpha (or the total density) and beta, as set by cnvg or
// pulay. The convergence test and the switch to pseudo-diagonalisation read pl.
double pl = 1.0, plb = 0.0;
double plchek = 0.005;
double trans = 0.2;
// newdg means pseudo-diagonalisation is in use, oknewd that it may start, okpuly that Pulay is on,
// and allcon that no further escalation will follow.
bool newdg = false, oknewd = false, okpuly = false, allcon = false;
// Set by the force matrix: the SCF ends with full diagonalisations (see the setter).
bool full_diagonalisation = false;
bool halfe = false, ci = false, force = false, gs = true, capps = false;
bool debug = false, minprt = true, prteig = false, prtpl = false, prt1el = false, prtden = false, prtfok = false,
     prtvec = false, timitr = false;
double enrgy = 23.060529;
double escf0[10];
int ifill = 0;
int na2el = 0, na1el = 0, nb1el = 0;
double scorr = 0.0;
double titer0 = 0.0, t1 = 0.0;
int jalp = 0, ialp = 0, jbet = 0, ibet = 0;
const char* const abprt[3] = {"     ", "ALPHA", " BETA"};
Array1<double> angles;

double value_of(std::string_view key) { return keyword_number(molkst_c::keywrd, find_keyword(molkst_c::keywrd, key)); }
// The clamp keeps the result within the range of an int, to which callers cast it. Because fmin
// passes over a NaN, a NaN comes out as 2000000000.
long nearest(double x) { return std::lround(std::fmax(-2.0e9, std::fmin(2.0e9, x))); }

void out(const std::string& line) { files::write_line(chanel_c::iw, line); }

void print_fock(std::string_view title, int niter, Array1<double>& fm) {
  out(std::string(title) + fmt::I(niter, 3));
  vecprt(fm, molkst_c::norbs);
}

void print_orbitals(int label, int niter, Array2<double>& vectors, Array1<double>& values) {
  const int n = molkst_c::norbs;
  if (prtvec) {
    out("");
    out("");
    out(std::string(10, ' ') + abprt[label] + " EIGENVECTORS AND EIGENVALUES ON ITERATION" + fmt::I(niter, 3));
    matout(vectors, values, n, n, n);
  } else if (prteig) {
    out(std::string(10, ' ') + abprt[label] + "  EIGENVALUES ON ITERATION" + fmt::I(niter, 3));
    print_values(n, 6, [&](int i) { return fmt::G(values(i), 13, 6); });
  }
}

void print_fock_diagonal(Array1<double>& fm) {
  out(" Diagonal of FOCK Matrix");
  print_values(molkst_c::norbs, 8, [&](int i) { return fmt::F(fm(ipack(i, i)), 10, 6); });
}

void copy_packed(const Array1<double>& from, Array1<double>& to, double factor = 1.0) {
  for (int k = 1; k <= molkst_c::mpack; ++k) to(k) = factor * from(k);
}

// Electronic energy of the current densities and Fock matrices, with the
// capping correction.
double energy() {
  using namespace common_arrays_c;
  const int n = molkst_c::norbs;
  // In the closed-shell case pa is half the total density, so one spin's energy is doubled.
  double e = molkst_c::uhf ? helect(n, pa, h, f) + helect(n, pb, h, fb) : 2.0 * helect(n, pa, h, f);
  if (capps) e += capcor(nat, nfirst, nlast, p, h);
  return e;
}

// Orbital-energy gap above the highest occupied orbital ih, 0 when every
// orbital is occupied.
double gap(const Array1<double>& eig, int ih) { return ih < molkst_c::norbs ? eig(ih + 1) - eig(ih) : 0.0; }

bool allocate_camp_king(Array2<double>& vec, Array2<double>& fock, Array2<double>& pw, Array1<double>& hw,
                        Array1<double>& vecl) {
  // vec stands for the whole set: it is allocated first and released again on failure, so a later
  // call does not take a partial set for a complete one.
  if (vec.allocated()) return true;
  const int n = molkst_c::norbs;
  try {
    vec.allocate(n, n);
    fock.allocate(n, n);
    pw.allocate(n, n);
    hw.allocate(static_cast<long>(n) * n);
    vecl.allocate(static_cast<long>(n) * n);
  } catch (const std::bad_alloc&) {
    vec.deallocate();
    memory_error("Camp-King converger in Iter");
    return false;
  }
  return true;
}

// The Pulay converger keeps its error and Fock stores (6 mpack values each)
// in the arrays of the density history, which are sized for the history
// alone: they grow, keeping what they hold, before its first use.  False
// when the memory is not there.
bool pulay_stores(Array1<double>& errors, Array1<double>& focks) {
  const std::size_t need = 6 * static_cast<std::size_t>(molkst_c::mpack);
  for (Array1<double>* a : {&errors, &focks}) {
    // Each array is tested by itself, so one that has already grown is left alone. The old values
    // are copied to the front of the new storage, and the array is replaced only after the
    // allocation has succeeded.
    if (a->size() >= need) continue;
    try {
      Array1<double> grown;
      grown.allocate(static_cast<long>(need));
      std::copy_n(a->data(), a->size(), grown.data());
      *a = std::move(grown);
    } catch (const std::bad_alloc&) {
      memory_error("Pulay converger in Iter");
      return false;
    }
  }
  return true;
}

// First call of a calculation: keywords, counts, starting density and the
// SCF criterion.  False when the stored density could not be read.
bool first_call(bool& near_min) {
  using namespace common_arrays_c;
  const int n = molkst_c::norbs;
  // The Camp-King work arrays are sized by norbs, which may differ in a new calculation. Releasing
  // them makes allocate_camp_king size them again.
  delete_iter_arrays();
  enrgy = funcon_c::fpc(9);
  shfmax = 20.0;
  icalcn = molkst_c::numcal;
  irrr = 5;
  const bool debug_key = has_keyword(" DEBUG");
  minprt = (!has_keyword(" SADDLE") && maps_c::latom == 0) || debug_key;
  prteig = has_keyword(" EIGS");
  prtpl = has_keyword(" PL ");
  prt1el = has_keyword(" 1ELE") && debug_key;
  prtden = has_keyword(" DENS") && debug_key;
  prtfok = has_keyword(" FOCK") && debug_key;
  prtvec = (has_keyword(" VEC") || has_keyword(" ALLVEC")) && debug_key;
  debug = has_keyword(" ITER");
  ci = has_keyword(" MICROS") || has_keyword(" C.I.");
  okpuly = has_keyword(" PULAY");
  timitr = has_keyword(" TIMES") && debug;
  force = has_keyword(" FORCE");
  plchek = 0.005;
  pl = 1.0;
  plb = 0.0;  // (a closed-shell SCF prints it: not an earlier UHF calculation's)
  bshift = -80.0;
  shift = 1.0;
  scorr = 0.0;
  na2el = molkst_c::nclose;
  na1el = molkst_c::nalpha + molkst_c::nopen;
  nb1el = molkst_c::nbeta + molkst_c::nopen;
  itrmax = 2000;
  shfto = shftbo = 0.0;
  newdg = false;
  if (has_keyword(" FILL")) {
    const double v = value_of(" FILL");
    if (v >= 0.5 && v < n + 0.5) {
      // The orbital number is stored negative, so FILL=5 gives -5. iter clears ifill before
      // calling here, so the value set lasts for this call.
      ifill = -static_cast<int>(nearest(v));
    } else {
      out(" FILL=" + std::to_string(nearest(v)) + " is not an orbital of this system (1 to " +
          std::to_string(n) + "); FILL= is ignored");
    }
  }
  if (has_keyword(" SHIFT")) bshift = -value_of(" SHIFT");
  if (has_keyword(" ITRY")) itrmax = static_cast<int>(nearest(value_of(" ITRY")));
  if (driver_limits.active) itrmax = std::min(itrmax, driver_limits.scf_iterations);
  // The default leaves ten at -80. SHIFT=0 leaves ten as it was, turns the level-shift branch of
  // iter off and allows pseudo-diagonalisation from the start.
  if (std::fabs(bshift) > 1.0e-20) ten = bshift;
  oknewd = std::fabs(bshift) < 0.001;
  allcon = okpuly;
  gs = !(has_keyword(" TS") || has_keyword(" NLLSQ") || has_keyword(" SIGMA")) && !force;
  capps = false;
  for (int i = 1; i <= molkst_c::numat; ++i) capps = capps || nat(i) == 102;
  trans = 0.2;
  molkst_c::iscf = 1;
  if (!has_keyword(" OLDENS")) {
    p.fill(0.0);
    pa.fill(0.0);
    pb.fill(0.0);
    // Share of the alpha electrons in the starting density: 5 alpha and 4 beta give about 0.556
    // and 0.444. The 1.0e-6 prevents a division by zero, and a share that comes out as nothing is
    // replaced by 0.5.
    double fa = na1el / (nb1el + 1.0e-6 + na1el), fb_ = 1.0 - fa;
    if (fa < 1.0e-6) fa = 0.5;
    if (fb_ < 1.0e-6) fb_ = 0.5;
    const double gn = molkst_c::gnorm;
    const bool near = 1.0e-9 < gn && gn < 2.0;
    // For UHF with equal electron counts, away from a minimum, the alpha diagonal is scaled by
    // 1.1, 1/1.1, 1.1 and so on from orbital to orbital, so the start is deliberately uneven.
    // Otherwise r stays 1.
    double r = (molkst_c::uhf && na1el == nb1el && !near) ? 1.1 : 1.0;
    for (int i = 1; i <= n; ++i) {
      const long ii = ipack(i, i);
      const double d = pdiag(i);
      p(ii) = d;
      pa(ii) = fa * d * r;
      r = 1.0 / r;
      pb(ii) = fb_ * d * r;
    }
    if (molkst_c::uhf)
      for (int i = 1; i <= n; ++i) {
        r = 1.0 / r;
        pb(ipack(i, i)) = p(ipack(i, i)) * fb_ * r;
      }
    copy_packed(pa, iter_c::pold);
    if (molkst_c::uhf) copy_packed(pb, iter_c::pbold);
    for (int i = 1; i <= n; ++i) iter_c::pold2(i) = iter_c::pold(ipack(i, i));
    near_min = near;
  } else {
    // The densities come from storage instead of pdiag. karerr afterwards means the read failed,
    // and iter then returns without a result.
    den_in_out(0);
    if (molkst_c::karerr) return false;
    if (molkst_c::uhf) {
      copy_packed(pa, iter_c::pold);
      copy_packed(pb, iter_c::pbold);
    } else {
      copy_packed(pa, iter_c::pold, 2.0);
    }
    near_min = false;
  }
  // True for open shells whose fractional occupancy is neither 0 nor 2. Such a system needs the
  // meci correction, full diagonalisations and no Camp-King in the escalation.
  halfe = molkst_c::nopen != molkst_c::nclose && std::fabs(molkst_c::fract - 2.0) > 1.0e-20 &&
          std::fabs(molkst_c::fract) > 1.0e-20;
  if (gs) gs = !(halfe || ci);
  // The criterion is 1.0e-4 by default, 1.0e-6 for PRECISE or open shells and 1.0e-7 for
  // force-type work. RELSCF multiplies this value, whereas SCFCRT replaces it.
  double sc = 1.0e-4;
  if (has_keyword(" NLLSQ") || has_keyword(" SIGMA") || has_keyword(" TS") || force)
    sc = 1.0e-7;
  else if (has_keyword(" PRECISE") || molkst_c::nopen != molkst_c::nclose)
    sc = 1.0e-6;
  if (has_keyword(" POLAR")) sc = std::min(sc, 1.0e-6);
  scfcrt = std::max(sc, 1.0e-12);
  const bool given = has_keyword(" SCFCRT"), relative = has_keyword(" RELSCF");
  if (given)
    scfcrt = value_of(" SCFCRT");
  else if (relative)
    scfcrt *= value_of(" RELSCF");
  // Scaled with the size of the cell when id is 3: 40 atoms double the criterion, 10 halve it. A
  // value given by SCFCRT is scaled as well.
  if (molkst_c::id == 3) scfcrt *= molkst_c::numat / 20.0;
  if (debug || given || relative) out("  SCF CRITERION =" + fmt::G(scfcrt, 14, 4));
  if (scfcrt < 1.0e-12) {
    out("");
    out("");
    out("   THERE IS A RISK OF INFINITE LOOPING WITH THE SCFCRT LESS THAN 1.D-12");
  }
  return true;
}

// Later call of the same calculation: start from the densities left by the
// previous call.
void later_call() {
  using namespace common_arrays_c;
  const int n = molkst_c::norbs;
  // A closed-shell SCF is carried on from pa alone: pb is made equal to it and p twice it, so a
  // caller that changes the density has to change pa.
  if (molkst_c::nscf >= 1 && !molkst_c::uhf) {
    copy_packed(pa, pb);
    copy_packed(pa, p, 2.0);
  }
  // The history is overwritten with the present densities so that the first extrapolation compares
  // against the real starting point. UHF keeps the two spins apart, while a closed shell stores
  // the total density.
  if (irrr != 5) {
    if (molkst_c::uhf) {
      copy_packed(pa, iter_c::pold);
      copy_packed(pb, iter_c::pbold);
      for (int i = 1; i <= n; ++i) {
        iter_c::pold2(i) = pa(ipack(i, i));
        iter_c::pbold2(i) = pb(ipack(i, i));
      }
    } else {
      copy_packed(p, iter_c::pold);
      for (int i = 1; i <= n; ++i) iter_c::pold2(i) = p(ipack(i, i));
    }
  }
}

void failure_report(double deltae) {
  if (minprt) {
    out("");
    out("");
    out(std::string(10, ' ') + std::string(13, '"') + "UNABLE TO ACHIEVE SELF-CONSISTENCE");
    out("");
  }
  out("");
  out("");
  out(std::string(10, ' ') + "DELTAE= " + fmt::E(deltae, 12, 4) + std::string(5, ' ') + "DELTAP= " + fmt::E(pl, 12, 4));
  out("");
  out("");
  out("");
}

}  // namespace

void delete_iter_arrays() {
  using namespace iter_c;
  for (auto* a : {&vec_ai, &vec_bi, &fock_ai, &fock_bi, &p_ai, &p_bi}) a->deallocate();
  for (auto* a : {&h_ai, &h_bi, &vecl_ai, &vecl_bi}) a->deallocate();
}

double scf_criterion() { return scfcrt; }

// Hands back the previous criterion so that the caller can restore it. first_call computes scfcrt
// afresh, so a value set before the first SCF of a calculation does not last.
double set_scf_criterion(double value) {
  const double before = scfcrt;
  scfcrt = value;
  return before;
}

bool set_scf_full_diagonalisation(bool on) {
  const bool before = full_diagonalisation;
  full_diagonalisation = on;
  return before;
}

// The old criterion is saved before the body can lower it. A criterion chosen by keyword is left
// alone, and otherwise the value can only get tighter.
ConvergedScf::ConvergedScf(double criterion)
    : criterion_before_(scfcrt), full_before_(set_scf_full_diagonalisation(true)) {
  if (!has_keyword(" SCFCRT") && !has_keyword(" RELSCF")) scfcrt = std::min(scfcrt, criterion);
}

// Both settings go back to what they were at construction, so nested objects restore correctly
// when destroyed in reverse order.
ConvergedScf::~ConvergedScf() {
  scfcrt = criterion_before_;
  full_diagonalisation = full_before_;
}

// Each cycle builds the Fock matrix from the current density, tests the heat, then makes new
// orbitals and from them a new density. With fulscf false it stops after the first Fock matrix and
// returns the energy of the given density in ee. rand allows the small perturbation of the beta
// matrix on the first cycle. Early returns leave ee without the final corrections, so callers have
// to look at the error state.
void iter(double& ee, bool fulscf, bool rand) {
  using namespace common_arrays_c;
  using molkst_c::mpack;
  using molkst_c::uhf;
  const int n = molkst_c::norbs;
  // Every call.
  ifill = 0;
  std::fill(escf0, escf0 + 10, 0.0);
  // At least 1, so that eig(ih) stays a valid index when there are no occupied orbitals.
  const int ihomo = std::max(molkst_c::nclose + molkst_c::nalpha, 1);
  const int ihomob = std::max(molkst_c::nclose + molkst_c::nbeta, 1);
  bool near_min = false;
  if (icalcn == molkst_c::numcal) {
    later_call();
  } else if (!first_call(near_min)) {
    return;
  }
  // Settings of this call.
  bool ck = has_keyword(" KING") || has_keyword(" CAMP");
  if (!fulscf) shift = 0.0;
  // Pseudo-diagonalisation carries over from the previous call only when no level shift is in use.
  if (newdg) newdg = std::fabs(bshift) < 0.001;
  if (molkst_c::last == 1) newdg = false;
  bool finishing = false;  // the last cycles diagonalise fully
  const double gn = molkst_c::gnorm;
  // For a ground state far from a minimum the criterion is loosened by the cube of the gradient
  // norm. With scfcrt = 1.0e-4 a norm of 3 gives 0.0027, a norm of 10 is capped at 0.01, and below
  // 1 it stays 1.0e-4. Periodic systems have a factor of 0 and keep scfcrt.
  const double crit = gs ? std::min({100.0 * scfcrt, 0.1,
                                     std::max(scfcrt, scfcrt * gn * gn * gn * (molkst_c::id == 0 ? 1.0 : 0.0))})
                         : scfcrt;
  // The density test follows the energy test: a criterion of 1.0e-4 allows a density change of
  // 5.0e-4.
  double pltest = 0.05 * std::sqrt(std::fabs(crit));
  if (uhf && molkst_c::nalpha != molkst_c::nbeta) pltest = 0.001;
  if (debug) out("  SELCON, PLTEST" + fmt::G(crit, 16, 7) + fmt::G(pltest, 16, 7));
  if (prt1el) {
    out("");
    out("");
    out(std::string(10, ' ') + "ONE-ELECTRON MATRIX AT ENTRANCE TO ITER");
    vecprt(h, n);
  }
  if (angles.size() < static_cast<std::size_t>(std::max(n, 1))) angles.allocate(std::max(n, 1));
  // A molecule takes Coulomb and exchange integrals from the same store; a periodic system has its
  // exchange integrals in wk.
  Array1<double>& kmat = molkst_c::id == 0 ? w : wk;
  // State of the passes (a second pass follows an escalation).
  int niter = 0, ready = 1, higher = 0, lower = 0, mode_a = 0, mode_b = 0;
  double deltae = 0.0, eprev = 100.0, hof = 0.0, selcon = crit, eold_a = 0.0, eold_b = 0.0;
  bool nearly = false, diagonalised = true, start_a = true, start_b = true;
  // Forgets the previous heat and restarts the convergers. Mode 1 makes interp take the current
  // orbitals as a new reference.
  auto new_pass = [&] {
    niter = 0;
    start_a = start_b = true;
    mode_a = mode_b = ck ? 1 : 0;
    eprev = 100.0;
  };
  new_pass();
  auto build_fock = [&](Array1<double>& fm, const Array1<double>& spin) {
    int numat = molkst_c::numat;
    fock2(fm, p, spin, w, w, kmat, numat, nfirst, nlast, 2);
  };
  // The orbitals of a full diagonalisation that only the density will read
  // before the next one: the back-transformation of those above the columns
  // it reads waits until something else needs them (a pseudo-
  // diagonalisation, Camp-King, the orbital print, the caller), and is
  // dropped when the next full diagonalisation replaces them.  In a
  // density with more than half the orbitals occupied it reads them all.
  struct Waiting {
    RspRest alpha, beta;
    void finish() {
      rsp_rest(alpha, c);
      rsp_rest(beta, cb);
    }
    // Finishing in the destructor means that every return from iter, early ones included, leaves
    // complete orbitals in c and cb.
    ~Waiting() { finish(); }
  } waiting;
  auto density_columns = [&](int ndubl, int nsingl) {
    // With 10 orbitals, 4 doubly and 5 singly counted columns need 5 vectors, but 4 and 6 need all
    // 10.
    return ndubl != 0 && nsingl > n / 2 ? n : std::min(n, std::max(ndubl, nsingl));
  };
  // Full or pseudo-diagonalisation of one spin's Fock matrix, with Pulay
  // first once the convergers have the orbitals they need.
  auto diagonalise = [&](Array1<double>& fm, Array1<double>& pm, Array1<double>& errors, Array1<double>& focks,
                         Array1<double>& emat, int& slot, int& filled, bool& start, double& plv, Array1<double>& eig,
                         Array2<double>& vectors, int nocc, bool pulay_ready, RspRest& wait, int columns) {
    if (debug) print_fock_diagonal(fm);
    if (!newdg) {
      // Deferring is allowed only when nothing but the density reads the orbitals this cycle: no
      // Camp-King, half-electron correction, FILL following or vector print.
      const bool defer = !ck && !halfe && ifill == 0 && !prtvec;
      rsp_first(fm, n, n, defer ? columns : n, eig, vectors, &wait);
      return;
    }
    // Pulay replaces fm with an extrapolated matrix before it is diagonalised. Waiting for ready >
    // 1 keeps it off straight after an escalation, which sets ready to -4.
    if (okpuly && pulay_ready && ready > 1) pulay(fm, pm, n, errors, focks, emat, slot, filled, 6 * mpack, start, plv);
    if (ck || halfe) {
      // rsp computes every vector anew, so the postponed part of the old ones is dropped rather
      // than finished.
      wait = RspRest();
      rsp(fm, n, n, eig, vectors);
    } else {
      // diag improves the vectors it is given, so the postponed ones have to be completed first.
      rsp_rest(wait, vectors);
      if (timitr) timer("BEFORE DIAG");
      diag(fm, vectors, nocc, eig, n, n);
      if (timitr) timer("AFTER DIAG");
    }
  };
  bool from_fock = false, counted = true;
  int cycles = 0;  // over every pass
  bool at_limit = false;  // stopped at the iteration limit, not converged
  for (;;) {
    if (!from_fock) {
      // Count the cycle.
      counted = mode_a != 3 && mode_b != 3;
      if (counted) ++niter, ++cycles;
      if (timitr) {
        const double t = second(1);
        out("");
        out("     TIME FOR ITERATION:" + fmt::F(t - titer0, 7, 2));
        titer0 = t;
        t1 = t;
      }
      // Escalation: every converger on, and the count starts again.
      if (niter > itrmax - 10 && !allcon) {
        okpuly = true;
        ck = !halfe;
        out("");
        out("");
        out(" ALL CONVERGERS ARE NOW FORCED ON");
        out(" SHIFT=10, PULAY ON, CAMP-KING ON");
        out(" AND ITERATION COUNTER RESET");
        out("");
        out("");
        // 4.44 doubles as the mark of this forced state: it selects the fixed shift below, and the
        // end of iter recognises it and undoes the escalation.
        bshift = 4.44;
        allcon = true;
        newdg = false;
        ready = -4;
        new_pass();
        continue;
      }
      if (std::fabs(shift) > 1.0e-10 && bshift != 0.0) {
        // Alpha (RHF) Fock matrix with a level shift.
        if (niter > 1) {
          auto bound = [](double s) {
            // Lowers the ceiling when the heat rises under a large shift. For s = 5 the ceiling
            // becomes 4.5 and then 4.0; for s = 1 under a ceiling of 20 nothing changes.
            if (s > 4.0) shfmax = 4.5;
            if (s > shfmax) shfmax = std::max(shfmax - 0.5, 0.0);
          };
          double s;
          // Under pseudo-diagonalisation the shift is only a small step: -0.1 while the heat
          // falls, 1 when it rises. A rise of more than 1 also brings full diagonalisation back.
          if (newdg && !halfe && !ck) {
            if (deltae > 0.0) {
              s = 1.0;
              shift = 1.0;
              if (deltae > 1.0) newdg = false;
              bound(s);
            } else {
              s = -0.1;
            }
          } else {
            // The empty levels already contain the old shift, so shift + gap gives the unshifted
            // gap. With a shift of -8, a gap of 8.3 and ten = -10, s is -9.7, which opens the true
            // gap of 0.3 to 10.
            s = shift + ten + gap(eigs, ihomo);
            shift = s;
            if (deltae > 0.0) bound(s);
          }
          shift = std::max(-20.0, std::min(shfmax, s));
          // A shift that sits at the ceiling raises the ceiling slightly, so it cannot stay stuck
          // there.
          if (std::fabs(shift - shfmax) < 1.0e-5) shfmax += 0.01;
          const bool forced = okpuly || std::fabs(bshift - 4.44) < 1.0e-5;
          if (forced) shift = newdg ? 0.0 : -8.0;
          if (uhf) {
            double sb = (newdg && !halfe && !ck) ? ten - tenold : shiftb + ten + gap(eigb, ihomob);
            if (deltae > 0.0) sb = std::min(4.0, sb);
            shiftb = std::max(-20.0, std::min(shfmax, sb));
            if (forced) shiftb = newdg ? 0.0 : -8.0;
            for (int i = ihomob + 1; i <= n; ++i) eigb(i) += shiftb;
          }
        }
        tenold = ten;
        // Once the density changes by no more than plchek, the last shift from before is kept, so
        // that a changing shift does not disturb the final cycles.
        if (pl > plchek) {
          shfto = shift;
          shftbo = shiftb;
        } else {
          shift = shfto;
          shiftb = shftbo;
        }
        // In a periodic system the stored orbital energies stay unshifted, while the Fock matrix
        // gets a fixed shift of -80.
        if (molkst_c::id != 0) shift = 0.0;
        for (int i = ihomo + 1; i <= n; ++i) eigs(i) += shift;
        if (molkst_c::id != 0) shift = -80.0;
        if (molkst_c::lxfac) shift = 0.0;
        // Together with the next line this adds shift * (P - 1). Occupied orbitals do not move,
        // and empty ones rise by -shift, so a shift of -8 lifts them by 8.
        for (int k = 1; k <= mpack; ++k) f(k) = h(k) + shift * pa(k) + k * 1.0e-16;
        for (int i = 1; i <= n; ++i) f(ipack(i, i)) -= shift;
      } else {
        // Without a level shift; a small alternating perturbation on
        // the first cycle away from a minimum.
        bool perturb = false;
        // The odd packed elements are lowered and the even ones raised by 0.001, which moves the
        // start off an exactly symmetric matrix. Near a minimum the starting density is left
        // undisturbed.
        if (niter < 2 && fulscf && molkst_c::last == 0) {
          near_min = near_min || (1.0e-9 < molkst_c::gnorm && molkst_c::gnorm < 2.0);
          perturb = !near_min;
        }
        for (int k = 1; k <= mpack; ++k) f(k) = h(k) + (perturb ? (k % 2 == 1 ? -0.001 : 0.001) : 0.0);
      }
    }
    from_fock = false;
    // Two-electron terms.
    if (timitr) out(" LOAD FOCK MAT. INTEGRAL" + fmt::F(second(1) - titer0, 7, 2));
    if (timitr) timer("BEFORE FOCKS");
    build_fock(f, pa);
    if (molkst_c::karerr) return;
    // Single evaluation for the core-core term (XFAC).
    if (molkst_c::lxfac) {
      ee = 2.0 * helect(n, pa, h, f);
      if (halfe || ci) {
        rsp(f, n, n, eigs, c);
        ee += meci();
      }
      return;
    }
    if (timitr) {
      const double t = second(1);
      out("  FOCK1:" + fmt::F(t - t1, 7, 2) + "INTEGRAL:" + fmt::F(t - titer0, 7, 2));
      t1 = t;
    }
    if (prtfok) print_fock(uhf ? "   ALPHA FOCK MATRIX ON ITERATION" : "   FOCK MATRIX ON ITERATION", niter, f);
    // Beta Fock matrix.
    if (uhf) {
      if (shiftb == 0.0) {
        const double r = (niter < 2 && fulscf && rand && molkst_c::last == 0) ? (near_min ? 0.0 : 0.001) : 0.0;
        for (int k = 1; k <= mpack; ++k) fb(k) = h(k) + (k % 2 == 1 ? -r : r);
      } else {
        for (int k = 1; k <= mpack; ++k) fb(k) = h(k) + shiftb * pb(k);
        for (int i = 1; i <= n; ++i) fb(ipack(i, i)) -= shiftb;
      }
      build_fock(fb, pb);
      if (molkst_c::karerr) return;
      if (prtfok) print_fock("   BETA FOCK MATRIX ON ITERATION", niter, fb);
    }
    // For a single evaluation the loop ends here, and the final step below turns the new Fock
    // matrices into the energy.
    if (timitr) timer("AFTER FOCKS");
    // Energy of the given densities only.
    if (!fulscf) break;
    irrr = 2;
    // Iteration limit.
    bool converged = false;
    if (niter >= itrmax) {
      // At the limit the job goes on only if the last changes were small and no force calculation
      // depends on the result. Otherwise the orbitals are completed before writmo prints them.
      if (deltae >= 0.001 || pl >= 1.0e-4 || force) {
        failure_report(deltae);
        molkst_c::iflepo = 9;
        molkst_c::iscf = 2;
        waiting.finish();
        writmo();
        karend("UNABLE TO ACHIEVE SELF-CONSISTENCE");
        return;
      }
      if (std::fabs(shift) < 1.0e-10) out(" " + std::string(15, '"') + "UNABLE TO ACHIEVE SELF-CONSISTENCE, JOB CONTINUING");
      converged = true;
      at_limit = true;
    } else {
      // Energy and heat of formation.
      ee = energy();
      // Part of the energy that the level shift adds for open shells, so that the heats of
      // successive cycles can be compared. For a closed shell nopen equals nclose and the result
      // is 0.
      if (bshift != 0.0) {
        using namespace molkst_c;
        if (!uhf)
          scorr = (nopen - nclose) * shift * 0.25 * enrgy * fract * (2.0 - fract);
        else if (nalpha_open > nalpha)
          scorr = shift * 0.5 * (nalpha_open - nalpha) * enrgy * fract * (1.0 - fract);
        else
          scorr = shift * 0.5 * (nbeta_open - nbeta) * enrgy * fract * (1.0 - fract);
      }
      hof = scorr + molkst_c::atheat + (ee + molkst_c::enuclr) * enrgy;
      // A heat that is not a number converges on nothing (its density no
      // longer changes either, which once passed for convergence).
      if (!std::isfinite(hof)) {
        finite_result("heat of formation at SCF iteration " + std::to_string(niter), hof);
        return;
      }
      // Convergence test, rapid exits and readiness, on counted cycles only.
      if (counted) {
        const double d = hof - eprev;
        deltae = d;
        // A rise makes ten more negative and so the aimed gap wider, from -10 to -11. A fall
        // relaxes it, from -10 to -9.7.
        ten = d > 0.0 ? ten - 1.0 : 0.975 * ten + 0.05;
        // Rounding sets a floor under the criterion: an electronic energy of -50000 allows nothing
        // below 5.0e-11.
        selcon = std::max(crit, std::max(std::fabs(ee), 1.0) * 1.0e-15);
        // The rounding of the heat itself (a 100-atom heat moves by 1e-10
        // kcal/mol from one cycle to the next at convergence), so that a
        // tight criterion waits for the density, not for a lucky cycle.
        if (full_diagonalisation) selcon = std::max(selcon, std::fabs(ee) * enrgy * 1.0e-14);
        // nearly was set in an earlier cycle, so one small change in the heat is not enough. At
        // least five cycles are needed in every case.
        if (niter > 4 && nearly && (pl == 0.0 || (pl < pltest && std::fabs(d) < selcon))) converged = true;
        if (converged && newdg && full_diagonalisation) {
          // Where the pseudo-diagonalisation stopped, full diagonalisations
          // go on to the criterion.
          converged = false;
          newdg = false;
          finishing = true;
        }
        // When limscf permits, the SCF may stop early if its heat stays on one side of emin, the
        // lowest heat so far. A heat on the other side sets the count back to zero.
        if (!converged && molkst_c::limscf && molkst_c::emin != 0.0 && !ci && !halfe) {
          const bool up = molkst_c::emin <= hof;
          int& raised = up ? higher : lower;
          raised = std::min(raised + 1, 5);
          (up ? lower : higher) = 0;
          const int k = raised;
          for (int i = 1; i < k; ++i) escf0[i - 1] = escf0[i];
          escf0[k - 1] = hof;
          // The steps between stored heats must be within 5% of the distance to emin: at 20 above
          // it, no step may exceed 1.
          if (k >= 4) {
            bool steady = true;
            for (int i = 1; i < k; ++i)
              steady = steady && std::fabs(escf0[i] - escf0[i - 1]) <= 0.05 * std::fabs(hof - molkst_c::emin);
            if (steady) {
              if (debug)
                out(up ? " RAPID EXIT BECAUSE ENERGY IS CONSISTENTLY HIGHER"
                       : " RAPID EXIT BECAUSE ENERGY IS CONSISTENTLY LOWER");
              converged = true;
            }
          }
        }
        if (!converged) {
          // Ten times the criterion is enough to become a candidate; the strict test above decides
          // in a later cycle.
          nearly = ready > 0 && (std::fabs(d) < 10.0 * selcon || pl == 0.0);
          ++ready;
        }
      }
    }
    if (converged) {
      // Converged: once more without a level shift when one was in use.
      if (std::fabs(shift) < 1.0e-10) break;
      shift = shiftb = 0.0;
      // f is reset to the bare h and from_fock skips the cycle count and the shift, so the next
      // round adds only the two-electron terms. That unshifted matrix then goes through the
      // convergence test again.
      copy_packed(h, f);
      diagonalised = true;
      from_fock = true;
      continue;
    }
    // Progress line.
    if (prtpl || (debug && niter > itrmax - 20)) {
      hof = std::max(-999999.0, std::min(999999.0, hof));
      if (std::fabs(deltae) > 9999.0) deltae = 0.0;
      if (counted) {
        molkst_c::line = fixed(" ITERATION" + fmt::I(niter, 4) + " PLS=" + fmt::E(pl, 10, 3) + fmt::E(plb, 10, 3) +
                                   " ENERGY  " + fmt::F(hof, 14, 6) + " DELTAE" + fmt::F(deltae, 13, 7),
                               400);
        out(trim(molkst_c::line));
        to_screen(trim(molkst_c::line));
        files::flush_unit(chanel_c::iw);
      }
    }
    if (counted) eprev = hof;
    // Camp-King, alpha.
    if (niter > 2 && ck && diagonalised) {
      using namespace iter_c;
      if (!allocate_camp_king(vec_ai, fock_ai, p_ai, h_ai, vecl_ai)) return;
      // interp rotates occupied orbitals against empty ones, so the postponed vectors must be
      // there. If it returns mode 3, c already holds the interpolated orbitals and the
      // diagonalisation is skipped.
      rsp_rest(waiting.alpha, c);
      interp(na1el, n - na1el, mode_a, hof / enrgy, f, c, angles, vec_ai, fock_ai, p_ai, h_ai, vecl_ai, eold_a);
    }
    // Diagonalisation, alpha.
    bool alpha_diag = false;
    if (timitr) timer("BEFORE RSP");
    // The arrays have to be large enough before diagonalise calls pulay, which takes them as
    // stores of 6 * mpack values.
    if (newdg && okpuly && !pulay_stores(iter_c::pold, iter_c::pold2)) return;
    if (mode_a != 3) {
      diagonalise(f, pa, iter_c::pold, iter_c::pold2, iter_c::pold3, jalp, ialp, start_a, pl, eigs, c, na1el,
                  diagonalised, waiting.alpha,
                  uhf ? density_columns(molkst_c::nalpha, molkst_c::nalpha_open) : density_columns(na2el, na1el));
      alpha_diag = true;
      print_orbitals(uhf ? 1 : 0, niter, c, eigs);
    }
    if (timitr) {
      timer("AFTER RSP");
      const double t = second(1);
      out("  RSP:" + fmt::F(t - t1, 7, 2) + " INTEGRAL" + fmt::F(t - titer0, 7, 2));
      t1 = t;
    }
    // Occupancy following.
    if (ifill != 0) swap(c, n, n, na2el, ifill);
    // Density and extrapolation, alpha.
    if (timitr) timer("BEFORE DENSIT");
    // In a UHF Camp-King run cnvg is given a fixed cycle number of 7 instead of the real count.
    const int kcnvg = ck ? 7 : niter;
    if (!uhf) {
      densit(c, n, n, na2el, 2.0, na1el, molkst_c::fract, p, 1);
      if (timitr) timer("AFTER DENSIT");
      // cnvg and Pulay use the same arrays for different contents, so cnvg must not run while
      // Pulay owns them. Interpolated orbitals are not extrapolated either.
      if (!(mode_a == 3 || (newdg && okpuly))) cnvg(p, iter_c::pold, iter_c::pold2, niter, pl);
    } else {
      densit(c, n, n, molkst_c::nalpha, 1.0, molkst_c::nalpha_open, molkst_c::fract, pa, 1);
      if (timitr) timer("AFTER DENSIT");
      if (!(mode_a == 3 || (newdg && okpuly))) cnvg(pa, iter_c::pold, iter_c::pold2, kcnvg, pl);
      // Beta spin.
      if (niter > 2 && ck && alpha_diag) {
        using namespace iter_c;
        if (!allocate_camp_king(vec_bi, fock_bi, p_bi, h_bi, vecl_bi)) return;
        rsp_rest(waiting.beta, cb);
        interp(nb1el, n - nb1el, mode_b, hof / enrgy, fb, cb, angles, vec_bi, fock_bi, p_bi, h_bi, vecl_bi, eold_b);
      }
      if (newdg && okpuly && !pulay_stores(iter_c::pbold, iter_c::pbold2)) return;
      if (mode_b == 3) {
        diagonalised = false;
      } else {
        diagonalise(fb, pb, iter_c::pbold, iter_c::pbold2, iter_c::pbold3, jbet, ibet, start_b, plb, eigb, cb, nb1el,
                    alpha_diag, waiting.beta, density_columns(molkst_c::nbeta, molkst_c::nbeta_open));
        diagonalised = true;
        print_orbitals(2, niter, cb, eigb);
      }
      densit(cb, n, n, molkst_c::nbeta, 1.0, molkst_c::nbeta_open, molkst_c::fract, pb, 1);
      if (!(newdg && okpuly)) cnvg(pb, iter_c::pbold, iter_c::pbold2, kcnvg, plb);
    }
    if (timitr) {
      timer("AFTER CNVG");
      const double t = second(1);
      out(" ADJUST DAMPER  INTEGRAL" + fmt::F(t - titer0, 7, 2));
    }
    // Total and spin densities.
    if (!uhf) {
      // The closed-shell density was built for both spins together; each spin gets half, as the
      // Fock build and the energy expect.
      copy_packed(p, pa, 0.5);
      copy_packed(pa, pb);
    } else {
      for (int k = 1; k <= mpack; ++k) p(k) = pa(k) + pb(k);
    }
    if (debug) {
      Array1<double> qs(std::max(molkst_c::numat, 1));
      chrge(p, qs);
      out(" CHARGES");
      print_values(molkst_c::numat, 8, [&](int i) { return fmt::F(qs(i), 10, 7); });
    }
    if (prtden) {
      out(" DENSITY MATRIX ON ITERATION" + fmt::I(niter, 4));
      vecprt(p, n);
    }
    // Pseudo-diagonalisation from now on?
    oknewd = oknewd || pl < selcon;
    newdg = !finishing && (newdg || (pl < trans && oknewd));
    if (pl < 0.3333 * trans) oknewd = true;
  }
  // Final step.
  ee = energy();
  // The first and last SCF, and those followed by meci, end with orbitals of the final Fock
  // matrix. In other cases the orbitals of the last cycle are kept.
  if (molkst_c::nscf == 0 || molkst_c::last == 1 || ci || halfe) {
    if (timitr) timer("BEFORE RSP");
    // The full diagonalisations below replace every vector, so the postponed work is dropped.
    waiting.alpha = RspRest();
    waiting.beta = RspRest();
    // pold serves as work space so that f survives, and it gets a density back afterwards because
    // later calls extrapolate from it.
    copy_packed(f, iter_c::pold);
    rsp(iter_c::pold, n, n, eigs, c);
    if (!uhf) {
      copy_packed(p, iter_c::pold);
    } else {
      copy_packed(fb, iter_c::pold);
      rsp(iter_c::pold, n, n, eigb, cb);
      copy_packed(pa, iter_c::pold);
    }
    if (timitr) timer("AFTER RSP");
  }
  waiting.finish();
  if (halfe || ci) {
    // meci uses the orbitals, so its correction has to come after they have been completed.
    ee += meci();
    if (molkst_c::karerr) return;
    if (prtpl)
      out(std::string(27, ' ') + "AFTER MECI, ENERGY  " +
          fmt::F(scorr + molkst_c::atheat + (ee + molkst_c::enuclr) * enrgy, 14, 7));
  }
  // The SCF's result, its heat and density, is finite or the job ends.
  if (!finite_result("heat of formation of the SCF", (molkst_c::enuclr + ee) * enrgy + molkst_c::atheat) ||
      !finite_result("density matrix of the SCF", p.data(), mpack))
    return;
  ++molkst_c::nscf;
  molkst_c::scf_cycles = cycles;
  // The state of the last SCF: one stopped at its limit is not achieved
  // (a search goes on from it; the final print reports it failed).
  molkst_c::iscf = at_limit ? 2 : 1;
  if (debug) out(" NO. OF ITERATIONS =" + fmt::I(niter, 6));
  // Undoes a forced escalation, so the next call starts with a moderate shift and without Pulay.
  if (allcon && std::fabs(bshift - 4.44) < 1.0e-7) {
    bshift = -10.0;
    allcon = newdg = okpuly = false;
  }
  // A nonzero shift sends the next full SCF through the level-shift branch again, unless bshift is
  // 0.
  shift = 1.0;
  const double hf = (molkst_c::enuclr + ee) * enrgy + molkst_c::atheat;
  // An emin of 0 means that no heat has been stored yet; after that only a lower one replaces it.
  molkst_c::emin = molkst_c::emin == 0.0 ? hf : std::min(molkst_c::emin, hf);
}

// The constructor fills these members by position, so their order here must match the list there.
struct ScfStateKept::Values {
  int irrr, jalp, ialp, jbet, ibet, nscf, iscf, scf_cycles;
  double shift, shiftb, bshift, shfmax, ten, tenold, shfto, shftbo, pl, plb, scorr, emin;
  bool newdg, oknewd, okpuly, allcon;
  Array1<double> pold, pold2, pold3, pbold, pbold2, pbold3;
};

ScfStateKept::ScfStateKept()
    : kept_(std::make_unique<Values>(Values{irrr, jalp, ialp, jbet, ibet, molkst_c::nscf, molkst_c::iscf, molkst_c::scf_cycles,
                       shift, shiftb, bshift, shfmax, ten, tenold, shfto, shftbo, pl, plb, scorr, molkst_c::emin,
                       newdg, oknewd, okpuly, allcon, iter_c::pold, iter_c::pold2, iter_c::pold3, iter_c::pbold,
                       iter_c::pbold2, iter_c::pbold3})) {}

// Puts the saved convergence state back when the object goes out of scope, so a trial SCF run in
// between leaves the next one to start as if it had not happened. Densities and orbitals are not
// part of this; the caller has to look after them.
ScfStateKept::~ScfStateKept() {
  const Values& v = *kept_;
  irrr = v.irrr, jalp = v.jalp, ialp = v.ialp, jbet = v.jbet, ibet = v.ibet;
  molkst_c::nscf = v.nscf, molkst_c::iscf = v.iscf, molkst_c::scf_cycles = v.scf_cycles;
  shift = v.shift, shiftb = v.shiftb, bshift = v.bshift, shfmax = v.shfmax, ten = v.ten, tenold = v.tenold;
  shfto = v.shfto, shftbo = v.shftbo, pl = v.pl, plb = v.plb, scorr = v.scorr, molkst_c::emin = v.emin;
  newdg = v.newdg, oknewd = v.oknewd, okpuly = v.okpuly, allcon = v.allcon;
  // Into the arrays' own storage where it still fits (views may hold it).
  auto back = [](Array1<double>& a, const Array1<double>& k) {
    if (a.allocated() && k.allocated() && a.size() == k.size())
      std::copy(k.data(), k.data() + k.size(), a.data());
    else
      a = k;
  };
  back(iter_c::pold, v.pold), back(iter_c::pold2, v.pold2), back(iter_c::pold3, v.pold3);
  back(iter_c::pbold, v.pbold), back(iter_c::pbold2, v.pbold2), back(iter_c::pbold3, v.pbold3);
}

void scf_orbitals() {
  using namespace common_arrays_c;
  const int n = molkst_c::norbs;
  const long m = molkst_c::mpack;
  // Returns without touching anything when no SCF has left a Fock matrix or the orbital arrays do
  // not exist.
  if (n < 1 || !f.allocated() || static_cast<long>(f.size()) < m || !c.allocated() || !eigs.allocated()) return;
  // rsp is given a copy, so the stored Fock matrices stay as the SCF left them. The same copy
  // serves alpha and then beta.
  Array1<double> fock(std::max(m, 1L));
  std::copy(f.data(), f.data() + m, fock.data());
  rsp(fock, n, n, eigs, c);
  if (molkst_c::uhf && fb.allocated() && static_cast<long>(fb.size()) >= m && cb.allocated() && eigb.allocated()) {
    std::copy(fb.data(), fb.data() + m, fock.data());
    rsp(fock, n, n, eigb, cb);
  }
}

// Makes the next iter call a first call, with new keywords and starting density, and clears the
// memory of the convergers. The set-up of hcore and fock2 stays valid, which is the difference
// from reset_scf_state.
void scf_start_afresh() {
  icalcn = -1;
  pl = 1.0;
  plb = 0.0;
  shiftb = 0.0;
  // first_call leaves ten alone when SHIFT=0, so it is put back here.
  ten = tenold = 10.0;
  reset_pulay_state();
  reset_interp_state();
  reset_cnvg_state();
}

// Clears the saved state of hcore and fock2 as well, so that the next calculation sets up its
// integrals and field again.
void reset_scf_state() {
  icalcn = -1;
  pl = 1.0;
  plb = 0.0;  // printed, never set, by a closed-shell SCF
  reset_hcore_state();
  reset_fock2_state();
  reset_pulay_state();
  reset_interp_state();
  reset_cnvg_state();
}

}  // namespace karvo
