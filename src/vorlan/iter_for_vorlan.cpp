// SCF cycle over localized orbitals: each cycle removes the occupied-virtual
// couplings of the LMOs by pairwise rotations, rebuilds the density and the
// Fock matrix in the atom-pair storage and tests self-consistency; no Fock
// matrix over all orbitals is ever diagonalised.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <new>
#include <string>

#include "cosmo/cosmo_c.h"
#include "cosmo/linear_cosmo.h"
#include "geometry/geometry.h"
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
#include "results/results.h"
#include "scf/iter_c.h"
#include "scf/print_values.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

// Runs the SCF on localized orbitals and returns the electronic energy. A cycle tidies and checks
// the LMO stores, applies the rotations, extrapolates the density while that is switched on,
// rebuilds the Fock matrix and lets isitsc judge the new heat. The three stamps here outlive a
// call and are compared with the calculation and step numbers to decide what must be set up again.
// When only part of the atoms is active, partp and partf hold the fixed contribution, so they must
// be made before the cycles use them.
int nmol = -1, icalcn = -1, imol = -1;
double selcon = 0.01, eold = 0.0;
int istabl = 0, niter = 0, idiagg = 0, nhb = 0, lstart = 0, iemin = 0, iemax = 0;
bool panic = true, okscf = false;
int nocc1 = 0, nvir1 = 0, indi = 0, nij = 0;
bool store_useps = false;
int lno = 0, lnv = 0, mn = 0;
// Keyword values of the calculation.
int re_local = 100000000, idnout = 10000000, itrmax = 2000;
bool prtpls = false, orthog = false, times = false, scf1 = false, bigscf = false, debug = false, prtden = false,
     prtfok = false, lewis = false, oldens = false;

int rounded(double x) { return static_cast<int>(std::lround(x)); }

void flush() { files::flush_unit(chanel_c::iw); }
void trace(const char* label) {
  if (times) timer(label);
}

void read_keywords() {
  using molkst_c::keywrd;
  using vorlan_c::thresh;
  // THRESH is read after RELTHR and replaces its result, so it wins when both are given. RELTHR
  // only scales the default: a value of 10 gives 1.0e-12.
  thresh = 1.0e-13;
  if (int i = find_keyword(keywrd, " RELTHR"); i > 0) thresh = 1.0e-13 * keyword_number(keywrd, i + 7);
  if (int i = find_keyword(keywrd, " THRESH"); i > 0) thresh = keyword_number(keywrd, i + 7);
  thresh = std::max(thresh, 1.0e-25);
  prtpls = has_keyword(" PL");
  orthog = has_keyword(" REORTH");
  times = has_keyword(" TIMES");
  idnout = 10000000;
  if (int i = find_keyword(keywrd, " DENOUT="); i > 0) idnout = rounded(keyword_number(keywrd, i + 8));
  itrmax = 2000;
  if (int i = find_keyword(keywrd, " ITRY"); i > 0) itrmax = rounded(keyword_number(keywrd, i + 5));
  // A limit set by a driver can only lower the cycle count, even one given by ITRY.
  if (driver_limits.active) itrmax = std::min(itrmax, driver_limits.scf_iterations);
  re_local = 100000000;
  if (int i = find_keyword(keywrd, " RE-LOC"); i > 0) {
    // RE-LOC=n or RE-LOCAL=n: the "=" within the same word.
    int k = i + 1;
    while (k <= static_cast<int>(keywrd.size()) && keywrd[k - 1] != ' ' && keywrd[k - 1] != '=') ++k;
    // Without an "=" in the word, the interval stays so large that re-localization is in practice
    // off.
    if (k <= static_cast<int>(keywrd.size()) && keywrd[k - 1] == '=') re_local = rounded(keyword_number(keywrd, k + 1));
  }
  scf1 = has_keyword(" 1SCF");
  oldens = has_keyword(" OLDEN");
  // This is false only for OLDENS without BIGSCF, where the first cycle of the first calculation
  // just forms the density from the LMOs read in.
  bigscf = has_keyword(" BIGSCF") || !oldens;
  debug = has_keyword(" ITER");
  const bool dbg = has_keyword(" DEBUG");
  prtden = dbg && has_keyword(" DENS");
  prtfok = dbg && has_keyword(" FOCK");
  lewis = has_keyword(" LEWIS");
}

// Every n-th occurrence, n <= 0 meaning never.
bool every(int count, int n) { return n > 0 && count % n == 0; }

// The solvent term enters only while useps is on, so the caller must have set that switch as it
// was for the Fock build.
double heat_of_formation(double ee) {
  double heat = (ee + molkst_c::enuclr) * funcon_c::fpc(9) + molkst_c::atheat;
  if (cosmo_c::useps) heat += cosmo_c::solv_energy * funcon_c::fpc(9);
  return heat;
}

void print_matrix(const std::string& title, const Array1<double>& a) {
  put(title);
  vecprt_for_vorlan(a, molkst_c::norbs);
}

// One left-out atom still counts as the full set: with 10 atoms, numred = 8 gives a reduced set, 9
// does not.
bool reduced_set() { return vorlan_c::numred + 1 < molkst_c::numat; }

// Housekeeping of one LMO set; a store too small to hold the set is
// enlarged by 1.6 (the LMOs go to the density file and come back).
bool tidy_set(int kind) {
  using namespace vorlan_c;
  for (;;) {
    if (kind == 1)
      tidy(noccupied, ncf, icocc, icocc_dim, cocc, cocc_dim, nncf, ncocc, lno, mn, 1);
    else
      tidy(nvirtual, nce, icvir, icvir_dim, cvir, cvir_dim, nnce, ncvir, lnv, mn, 2);
    if (!molkst_c::karerr) return true;
    // Both sets are released and enlarged whichever one overflowed, because pinout reloads them
    // together. A dimension of 1000 becomes 1600, and the loop tidies again until the set fits.
    icocc.deallocate();
    cocc.deallocate();
    icvir.deallocate();
    cvir.deallocate();
    auto grow = [](int& d) { d = static_cast<int>(std::lround(1.6f * static_cast<float>(d))); };
    grow(icocc_dim);
    grow(cocc_dim);
    grow(icvir_dim);
    grow(cvir_dim);
    try {
      icocc.allocate_fill(0, icocc_dim);
      cocc.allocate_fill(0.0, cocc_dim);
      icvir.allocate_fill(0, icvir_dim);
      cvir.allocate_fill(0.0, cvir_dim);
    } catch (const std::bad_alloc&) {
      molkst_c::karerr = false;
      memory_error(" iter_for VORLAN");
      return false;
    }
    // The flag still holds the overflow from tidy; it is cleared so that the test below sees only
    // a failure of the reload.
    molkst_c::karerr = false;
    pinout(0);
    if (molkst_c::karerr) return false;
  }
}

void iteration_lines(double escf, double diff) {
  using namespace vorlan_c;
  // Only the printed values are held to a printable range.
  const double shown = std::clamp(escf, -999999.0, 999999.0);
  // In a step's first cycle eold is 0, so diff is the whole heat and may not fit the field; it is
  // then shown as 0.
  const double shown_diff = std::fabs(diff) > 9999.0 ? 0.0 : diff;
  molkst_c::line = " ITER." + fmt::I(niter, 7) + " PLS=" + fmt::E(ovmax, 10, 3) + std::string(10, ' ') + " ENERGY " +
                   fmt::F(shown, 13, 5) + " DELTAE" + fmt::F(shown_diff, 13, 7);
  put(trim(molkst_c::line));
  to_screen(trim(molkst_c::line));
  flush();
  if (debug)
    put("TINY:" + fmt::F(tiny, 9, 6) + " SUMT:" + fmt::F(sumt, 7, 1) + " OVMAX:" + fmt::F(ovmax, 9, 6) +
        " SUMB:" + fmt::F(sumb, 8, 2) + " DIFF:" + fmt::F(shown_diff, 11, 3) + " IJ:" + fmt::I(ijc, 7));
}

// On the screen only, once the run has taken 10 s: the cycle, the change
// of the heat of formation and the CPU time so far.
void progress_line(double diff) {
  // This is the CPU time of the whole process, not of the present SCF.
  const double t = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  if (t < progress_after_seconds) return;
  const double shown_diff = std::fabs(diff) > 9999.0 ? 0.0 : diff;
  to_screen(" VORLAN CYCLE" + fmt::I(niter, 6) + "  DELTAE" + fmt::F(shown_diff, 13, 7) + "  TIME" + fmt::F(t, 11, 2) +
            " SECONDS");
}

void populations() {
  using vorlan_c::ws;
  chrge_for_vorlan(common_arrays_c::p, ws);
  put(" Atomic Electron Population on Iteration:" + fmt::I(niter, 4));
  print_values(molkst_c::numat, 10, [](int i) { return fmt::F(vorlan_c::ws(i), 8, 4); });
  double sum = 0.0;
  // The figure printed as the variance is the sum of the absolute values in ws, which
  // chrge_for_vorlan has just filled.
  for (int i = 1; i <= molkst_c::numat; ++i) sum += std::fabs(ws(i));
  put(" Variance:" + fmt::F(sum, 12, 6));
}

// The report of a heat far above the lowest one, once a run: the LMOs are
// corrupt, and the stop file ends the job at its next clock reading.
void corruption_report(double escf) {
  put(" Something disastrous has happened.  The LMOs are probably corrupt.");
  put(" The job should be restarted using RESTART but OLDENS should NOT be used.");
  put("");
  put(std::string(10, ' ') + " Value of previous Heat of Formation:" + fmt::F(molkst_c::emin, 16, 6));
  put(std::string(10, ' ') + " Value of current Heat of Formation: " + fmt::F(escf, 16, 6));
  bool ok = true;
  // A unit that is already open is rewound, otherwise the file is opened; either way one line is
  // written to it. Failure of either step ends the job through karend.
  if (files::is_open(chanel_c::iend))
    files::rewind_unit(chanel_c::iend);
  else
    ok = files::open_unit(chanel_c::iend, trim(chanel_c::end_fn), "unknown") == 0;
  if (ok) ok = files::write_line(chanel_c::iend, " ") == 0;
  if (!ok) {
    geout(chanel_c::iw);
    karend("Severe fault in RESTART");
  }
  panic = false;
}

}  // namespace

void iter_for_vorlan(double& ee) {
  using namespace vorlan_c;
  using common_arrays_c::f;
  using common_arrays_c::p;
  using molkst_c::escf;
  using molkst_c::numcal;
  using molkst_c::step_num;
  const int entry_nmol = nmol;
  // A new calculation rereads the keywords and needs starting LMOs, made by makvec or, with
  // OLDENS, read back by pinout. A later call goes on from the LMOs in memory.
  if (nmol != numcal) {
    read_keywords();
    scfref = 0.0;
    nvir1 = 0;
    idiagg = 0;
    store_useps = cosmo_c::useps;
    // LEWIS stops after the LMOs are made; ee is left as the caller passed it.
    if (lewis) {
      makvec();
      return;
    }
    if (!oldens) {
      // makvec runs with the solvent switched off; the saved setting is put back straight after.
      cosmo_c::useps = false;
      makvec();
      cosmo_c::useps = store_useps;
    } else {
      pinout(0);
      if (molkst_c::karerr) return;
      density_for_vorlan(p, 0, noccupied, partp);
      if (p.allocated())
        for (std::size_t k = 1; k <= partp.size() && k <= p.size(); ++k) partp(k) = p(k);
    }
    if (molkst_c::karerr) return;
    nhb = 0;
  } else {
    // The loop calls addhb every third cycle while nhb is below 4: a new calculation gets up to
    // four calls, at cycles 3, 6, 9 and 12, a continued one only that at cycle 3.
    nhb = 3;
  }
  // nscf is raised further down, so nscf + 1 is the number of this SCF: an interval of 5 acts on
  // the fifth, tenth and so on.
  if (every(molkst_c::nscf + 1, re_local)) {
    put("");
    put(std::string(10, ' ') + "  LMOs being Re-Localized");
    put("");
    local_for_vorlan("OCCUPIED");
    local_for_vorlan("VIRTUAL");
  }
  cosmo_c::useps = cosmo_c::lpka ? true : store_useps;
  // A new step drops the energy history and gets its convergence criterion afresh; a repeated SCF
  // within a step keeps them.
  if (icalcn != step_num) {
    istabl = 0;
    eold = 0.0;
    ovmax = 0.0;
    scfcri(selcon);
    idiagg = 0;
    tiny = 0.0;
  }
  for (int i = 1, k = 0; i <= molkst_c::numat; ++i) {
    // Each atom's diagonal block is a packed triangle starting after offset b. With b = 100, four
    // orbitals have their diagonal elements at 101, 103, 106 and 110.
    const long b = ijbo(i, i);
    for (int j = 1; j <= iorbs(i); ++j) idiag(++k) = static_cast<int>(b + j * (j + 1) / 2);
  }
  // A RAPID step's SCF is too short for the solvent's charges to be solved
  // the more tightly as it converges: they are solved tightly throughout.
  if (entry_nmol == numcal && reduced_set()) linear_cosmo::c_proc = 1.0;
  // The previous SCF's densities must not enter the extrapolation by cnvgz.
  iter_c::pold.fill(0.0);
  p1.fill(0.0);
  ++molkst_c::nscf;
  // Each SCF enters the loop with an even count, for example 3 becomes 4; the same is done below
  // after addhb has reported pairs through nij.
  if (idiagg % 2 != 0) ++idiagg;
  shift = 0.0;
  use_three_point_extrap = true;
  iemin = iemax = 0;
  niter = 0;
  trace(" After ENTRY  to ITER");
  const double started = times ? second(1) : 0.0;
  // A negative value marks the setup time as unset, so only the first timed SCF records it.
  if (times && setup_seconds < 0.0) setup_seconds = started - molkst_c::time0;
  for (;;) {
    if (!tidy_set(1) || !tidy_set(2)) return;
    // Each active occupied LMO holds two electrons: 8 electrons in 6 orbitals give 4 occupied and
    // 2 virtual LMOs.
    nocc1 = nelred / 2;
    nvir1 = norred - nocc1;
    // This start-up build runs at most once per call, since both stamps are set at its end. A full
    // set needs it once per calculation, a reduced set at every new step.
    if (imol != numcal || (icalcn != step_num && reduced_set())) {
      density_for_vorlan(p, 0, noccupied, partp);
      trace(" After DENSIT in ITER");
      if (prtden) print_matrix(" DENSITY MATRIX TO GO INTO PARTP", p);
      setupk(nocc1);
      trace(" After SETUPK in ITER");
      if (imol == numcal && reduced_set()) {
        // Mode -1 takes the active LMOs out of the full density in p, which leaves the part of the
        // fixed ones in partp.
        density_for_vorlan(partp, -1, nocc1, p);
        if (prtden) print_matrix(" DENSITY MATRIX IN PARTP", partp);
      }
      buildf(f, partf, 0);
      if (molkst_c::karerr) return;
      if (prtfok) print_matrix(" FOCK MATRIX AT START OF ITER", f);
      if (icalcn != step_num) {
        trace(" After BUILDF in ITER");
        // This heat belongs to the new step with the LMOs of the old one, before any rotation.
        ee = helecz();
        trace(" After HELEC  in ITER");
        escf = heat_of_formation(ee);
        if (prtpls) {
          put("");
          put(" PLS ESCF USING THE OLD LMOs:" + fmt::F(escf, 16, 6) + " KCAL/MOL");
          put("");
        }
        flush();
      }
      if (imol == numcal && reduced_set()) {
        // The fixed part carries no solvent: every later build adds the
        // solvent's term for its own density and cavity.
        const bool solvent = cosmo_c::useps;
        cosmo_c::useps = false;
        buildf(partf, partf, 0);
        buildf(partf, partf, -1);
        cosmo_c::useps = solvent;
      }
      icalcn = step_num;
      imol = numcal;
    }
    check(nocc1, nncf, ncf, icocc, icocc_dim, iorbs, ncocc, cocc, cocc_dim);
    // The virtual set is checked only if the occupied set passed, so an error already raised is
    // kept.
    if (!molkst_c::karerr) check(nvir1, nnce, nce, icvir, icvir_dim, iorbs, ncvir, cvir, cvir_dim);
    if (molkst_c::karerr) return;
    if (every(niter + 1, idnout)) {
      put(" .den FILE TO BE WRITTEN OUT");
      flush();
      pinout(1);
      put(" .den FILE WRITTEN OUT");
      flush();
    }
    eimp();
    indi = entry_nmol == numcal && reduced_set() ? 1 : 0;
    // Setting bigscf afterwards limits this shortcut to one cycle; all later cycles go through
    // diagg.
    if (!bigscf && numcal == 1) {
      density_for_vorlan(p, mode, nocc1, partp);
      bigscf = true;
    } else {
      diagg(f, nocc1, nvir1, idiagg, partp, indi);
      if (molkst_c::karerr) return;
      ++idiagg;
    }
    // Before the contacts' rotations: their interval is that of DIAGG2.
    trace(" After DENSIT in ITER");
    ++niter;
    if (niter % 3 == 0 && nhb < 4) {
      ++nhb;
      addhb(nocc1, nvir1, idiagg, nij, nhb);
      if (nij != 0 && idiagg % 2 != 0) ++idiagg;
    }
    if (use_three_point_extrap) cnvgz(p, iter_c::pold, p1, p2, p3, niter, idiag);
    trace(" After CNVG   in ITER");
    if (prtden) print_matrix(" DENSITY MATRIX ON ITERATION" + fmt::I(niter, 4), p);
    buildf(f, partf, entry_nmol == numcal && reduced_set() ? 1 : 0);
    if (molkst_c::karerr) return;
    trace(" After BUILDF in ITER");
    if (prtfok) print_matrix(" FOCK    MATRIX ON ITERATION" + fmt::I(niter, 4), f);
    ee = helecz();
    escf = heat_of_formation(ee);
    trace(" After HELEC  in ITER");
    // Stopping here keeps a NaN or infinity out of eold, emin and the convergence test.
    if (!std::isfinite(escf)) {
      finite_result("heat of formation at SCF iteration " + std::to_string(niter), escf);
      return;
    }
    const double diff = escf - eold;
    eold = escf;
    // The solvent's charges are solved the more tightly the nearer the SCF is to its end.
    linear_cosmo::c_proc = 5.0 * selcon > std::fabs(ovmax) ? 1.0 : 5.0 * selcon / std::fabs(ovmax);
    energy_diff = diff;
    if (prtpls || (debug && niter > itrmax - 20))
      iteration_lines(escf, diff);
    else
      progress_line(diff);
    if (debug) populations();
    flush();
    isitsc(escf, selcon, molkst_c::emin, iemin, iemax, okscf, niter, itrmax);
    // One cycle is never enough, and while emin is still unset at least four are required. The
    // loop has no cycle limit of its own: itrmax acts through isitsc.
    if (okscf && niter > 1 && (molkst_c::emin != 0.0 || niter > 3)) break;
    if (use_three_point_extrap) {
      // Extrapolation can end only at cycles 2, 5, 8 and so on, once the energy moves by less than
      // 0.1, and stays off for the rest of this SCF.
      if (niter % 3 == 2 && std::fabs(energy_diff) < 0.1) {
        lstart = niter;
        shift = 0.0;
        use_three_point_extrap = false;
      }
    } else if (energy_diff > 0.0 && shift < 11.0 && niter > lstart + 2) {
      // A rising energy lifts the shift by 2, with at least three cycles between changes. The test
      // against 11 lets 10 become 12, the highest value reached.
      shift += 2.0;
      lstart = niter;
    }
  }
  molkst_c::scf_cycles = niter;
  if (times) cycle_seconds += second(1) - started;
  if (istabl > 100000 && escf - molkst_c::emin > 200.0 && panic) corruption_report(escf);
  // Counts successive SCFs that end within 1 of the lowest heat. It is updated after the report's
  // test and before emin changes, so both use the earlier minimum.
  istabl = std::fabs(escf - molkst_c::emin) < 1.0 ? istabl + 1 : 0;
  if (molkst_c::emin > escf || molkst_c::emin == 0.0) molkst_c::emin = escf;
  // The density is formed once more from the converged LMOs; for a reduced set mode 1 adds the
  // active ones to the fixed part in partp.
  if (!scf1) density_for_vorlan(p, reduced_set() ? 1 : 0, nocc1, partp);
  icalcn = step_num;
  imol = numcal;
  // Every tenth SCF changes the LMOs after convergence, so density, Fock matrix and energy must
  // all be redone to match them. emin keeps the value from before.
  if (orthog && molkst_c::nscf % 10 == 0) {
    reorth(ws);
    density_for_vorlan(p, 0, noccupied, partp);
    buildf(f, partf, 0);
    ee = helecz();
    escf = heat_of_formation(ee);
    put("");
    put(" ESCF AFTER RE-ORTHOGONALIZING LMOs" + fmt::F(escf, 16, 6) + " KCAL/MOL");
    put("");
  }
  // The SCF's result, its heat and density, is finite or the job ends.
  if (!finite_result("heat of formation of the SCF", escf) ||
      (p.allocated() && !finite_result("density matrix of the SCF", p.data(), static_cast<long>(p.size()))))
    return;
  // The stamp is set only on success. A new calculation that returned early is therefore started
  // afresh by the next call, keywords included.
  nmol = numcal;
}

// Makes the next call begin as a new calculation and step. The other saved values stay, among them
// panic, so a corruption report already given is not repeated.
void reset_iter_for_vorlan_state() { nmol = icalcn = imol = -1; }

}  // namespace karvo
