// Cartesian force-constant matrix from central differences of analytic
// gradients, with the dipole derivatives; rows supplied by symmetry are
// not computed, and the work is dumped at intervals and when time is up.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "results/results.h"
#include "scf/scf.h"
#include "vibrations/vibrations.h"

namespace karvo {

namespace {

void out(const std::string& s) { files::write_line(chanel_c::iw, s); }
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

double norm(const Array1<double>& g, int n) {
  double s = 0.0;
  for (int i = 1; i <= n; ++i) s += g(i) * g(i);
  return std::sqrt(s);
}

// Dipole of the current point from its density, net charges first.
void point_dipole(View1<double> dip) {
  using namespace common_arrays_c;
  if (molkst_c::vorlan) {
    chrge_for_vorlan(p, q);
  } else {
    chrge(p, q);
  }
  for (int j = 1; j <= molkst_c::numat; ++j) q(j) = parameters_c::tore(labels(j)) - q(j);
  if (molkst_c::vorlan)
    dipole_for_vorlan(dip, 0);
  else
    dipole(p, coord, dip, 0);
}

// Starting densities of the displaced SCFs (conventional densities only;
// VORLAN's are kept in its own arrays and start as they are).
struct StartingDensity {
  bool on = false;
  Array1<double> a, b;
  // The reference point's SCF at the criterion in force, and its density.
  void keep(Array1<double>& xparam) {
    using namespace common_arrays_c;
    if (molkst_c::vorlan) return;
    double heat = 0.0;
    Array1<double> none(std::max(molkst_c::nvar, 1));
    compfg(xparam, true, heat, true, none, false);
    if (molkst_c::karerr) return;
    const long n = molkst_c::mpack;
    a.allocate(n);
    b.allocate(n);
    for (long k = 1; k <= n; ++k) {
      a(k) = pa(k);
      b(k) = pb(k);
    }
    on = true;
  }
  void plus() const { set(0.0); }
  // After the plus side's SCF: 2 P0 - P+.
  void minus() const { set(1.0); }
  void set(double mirror) const {
    using namespace common_arrays_c;
    if (!on) return;
    for (long k = 1; k <= molkst_c::mpack; ++k) {
      pa(k) = (1.0 + mirror) * a(k) - mirror * pa(k);
      pb(k) = (1.0 + mirror) * b(k) - mirror * pb(k);
      p(k) = pa(k) + pb(k);
    }
  }
};

// The point-group search accepts an element within 0.1 Angstrom, and the
// operations are fitted to the atoms, but a molecule only near a symmetry
// keeps its misfit: H2O2 optimised without PRECISE (dihedral 178.3, 0.015
// Angstrom off C2h) had its torsion at 134.03 in its own axes (C2h) and
// 126.5 with NOREOR (Ci), against 128.62 from the rows all computed; the
// error grows as the square of the misfit (dimethyl ether 0.3 cm-1 at
// 0.0036).  Only the operations that map the atoms onto their images within
// 1e-3 Angstrom (root mean square) are used, if they make a group; else
// none.
void keep_fitting_operations() {
  namespace sc = symmetry_c;
  using common_arrays_c::coord;
  const int n = molkst_c::numat;
  if (sc::nsym < 2 || n < 1) return;
  std::vector<int> kept = {1};
  for (int k = 2; k <= sc::nsym; ++k)
    if (operation_rms(coord, n, k) <= 1.0e-3) kept.push_back(k);
  const int found = sc::nsym;
  if (static_cast<int>(kept.size()) == found) return;
  // Closed: the product of two kept operations is a kept one.
  bool group = true;
  for (int i : kept)
    for (int j : kept) {
      const Mat3 p = operation_product(i, j);
      bool in = false;
      for (int k : kept) in = in || is_operation(p, k);
      group = group && in;
    }
  if (!group) kept.resize(1);
  for (std::size_t m = 0; m < kept.size(); ++m) {
    const int k = kept[m], to = static_cast<int>(m) + 1;
    for (int b = 1; b <= 3; ++b)
      for (int a = 1; a <= 3; ++a) sc::r(a, b, to) = sc::r(a, b, k);
    for (int i = 1; i <= n; ++i) sc::ipo(i, to) = sc::ipo(i, k);
  }
  sc::nsym = static_cast<int>(kept.size());
  out(sp(4) + "THE ATOMS FIT" + fmt::I(sc::nsym, 3) + " OF THEM WITHIN 0.001 ANGSTROM: THE FORCE MATRIX USES" +
      (sc::nsym == 1 ? " NONE" : " THOSE"));
  out("");
}

}  // namespace

void fmat(Array1<double>& fmatrx, int& nvib, double time_scf, double time_grad, Array2<double>& dipder,
          double& ref_heat, Array1<double>& ref_vectors, bool no_sym) {
  using namespace common_arrays_c;
  using molkst_c::tleft;
  // The displaced geometries keep the bonding of the reference geometry:
  // the second derivatives are those of one smooth function.
  const BondingHeld held;
  const double to_mdyn = 4.184e21 / funcon_c::fpc(10);
  int kept = 0;
  for (int i = 1; i <= molkst_c::natoms; ++i) {
    na(i) = 0;
    if (labels(i) != 99 && labels(i) != 107) labels(++kept) = labels(i);
  }
  molkst_c::natoms = molkst_c::numat = kept;
  const int nvar = molkst_c::nvar;
  const long npack = static_cast<long>(nvar) * (nvar + 1) / 2;
  for (long k = 1; k <= npack; ++k) fmatrx(k) = 0.0;
  const int nv = std::max(nvar, 3 * kept);
  Array1<double> gplus(nv), gminus(nv), hplus(nv), hminus(nv), row(nv), column(nv), spare(nv);
  gplus.fill(0.0);
  gminus.fill(0.0);
  column.fill(0.0);
  spare.fill(0.0);
  double dip_minus[3] = {0.0, 0.0, 0.0};
  // The geometry of the matrix for the restart record (coord moves with
  // every displaced point); reading it back leaves the current one alone.
  Array2<double> xyz(3, std::max(kept, 1));
  for (int i = 1; i <= kept; ++i)
    for (int k = 1; k <= 3; ++k) xyz(k, i) = coord(k, i);
  int limit = 100000;
  if (has_keyword(" CYCLES")) limit = nint(keyword_number(molkst_c::keywrd, find_keyword(molkst_c::keywrd, " CYCLES")));
  const bool precise = has_keyword("PREC");
  const bool debug = has_keyword("FMAT");
  const bool large = debug && has_keyword("LARGE");
  const bool restart = has_keyword("RESTART") && !has_keyword("NLLSQ");
  if (!has_keyword("IRC=")) {
    out("");
    out("");
    out(sp(4) + "FIRST DERIVATIVES WILL BE USED IN THE CALCULATION OF SECOND DERIVATIVES");
  }
  double tlast = tleft;
  double total = 0.0, estime = 0.0;
  int first_row = 1, counter = 1;
  long lin = 0;
  if (!restart) {
    if (time_scf > 0.0) tleft = tleft - time_grad - time_scf;
    estime = (time_scf + time_grad) * 2.0 * nvar * (precise ? 2.0 : 1.0);
  } else {
    int r = 0;
    forsav(total, dipder, r, fmatrx, xyz, nvar, ref_heat, ref_vectors, counter, spare);
    if (molkst_c::karerr) return;
    lin = static_cast<long>(r) * (r + 1) / 2;
    first_row = r + 1;
    estime = r >= 1 ? (nvar - r) * total / r : (time_scf + time_grad) * 2.0 * nvar * (precise ? 2.0 : 1.0);
  }
  if (time_scf > 0.0) {
    out("");
    out(sp(10) + "ESTIMATED TIME TO COMPLETE CALCULATION =" + fmt::F(estime, 12, 2) + " SECONDS");
  }
  if (restart) {
    if (first_row <= nvar) {
      out("");
      out(sp(10) + "STARTING AGAIN AT LINE" + sp(18) + fmt::I(first_row, 4));
    }
    out("");
    out(sp(10) + "TIME USED UP TO RESTART =" + fmt::F(total, 22, 2));
  }
  if (!no_sym) symr();
  if (molkst_c::karerr) return;
  if (!no_sym) keep_fitting_operations();
  // Each row is the central difference of two gradients 1/240 Angstrom
  // apart (x - 1/480, x + 1/480).  A gradient error of 1e-4 kcal/Angstrom
  // then moves a force constant by 1.7e-4 mdyn/Angstrom, about 0.5 cm-1 of
  // a 130 cm-1 torsion of hydrogens (H2O2, dimethyl ether).  The difference
  // itself errs by (step/2)^2/6 times the third derivative of the gradient
  // along the Cartesian axis, which does not turn with the molecule: with
  // points 1/120 apart the stiff O-H and C-H stretches put 0.3 to 0.4 cm-1
  // of orientation into H2O2's torsion.  The SCFs of the displaced points
  // converge to 1.0e-13 (at 1.0e-10 their density is left about 3e-7 off,
  // 1e-4 kcal/Angstrom in the gradient: 0.5 to 2 cm-1 of spread over
  // orientations in the torsions) and end with full diagonalisations (the
  // pseudo-diagonalisation stops up to 1e-3 kcal/Angstrom short), allowing
  // for the rounding of the heat.  A criterion the user gave is kept.
  const ConvergedScf converged(1.0e-13);
  // VORLAN's SCF keeps its own criterion (0.01 in FORCE), whose noise the
  // shorter step would double: it keeps points 1/120 apart.
  const double step = molkst_c::vorlan ? 1.0 / 120.0 : 1.0 / 240.0;
  // The SCF of a displaced point starts from a density within the square of
  // the step of its own: the plus side's from the reference density (itself
  // converged to the criterion above), the minus side's from the reference
  // mirrored through the plus side's, 2 P0 - P+.  That saves most of the
  // cycles the tighter criterion adds (50-atom alkane: 1,528 SCF cycles,
  // 2,209 without, 1,427 at 1.0e-10).
  StartingDensity start;
  start.keep(xparam);
  if (molkst_c::karerr) return;
  bool dumped = false;
  int skip = 0;
  double heat = 0.0;
  auto progress_line = [&](int i) {
    std::string l = " STEP:" + fmt::I(i, 4) + sp(23) + "INTEGRAL =" + fmt::F(total, 10, 2) + " TIME LEFT:" +
                    fmt::F(tleft, 10, 2);
    return trim(l);
  };
  for (int i = first_row; i <= nvar; ++i) {
    if (!no_sym && (i - 1) % 3 == 0) sympop(fmatrx, (i + 2) / 3, skip, dipder);
    if (skip >= 1) {
      const std::string l = progress_line(i);
      out(l);
      to_screen(l);
      files::flush_unit(chanel_c::iw);
      --skip;
      lin += i;
      continue;
    }
    const double time1 = second(1);
    double delta = step;
    const double x0 = xparam(i);
    if (precise) {
      xparam(i) = x0 + 1.0 / 120.0;
      compfg(xparam, true, heat, true, gplus, true);
      xparam(i) = x0;
      if (molkst_c::karerr) return;
      const double g = norm(gplus, nvar);
      delta = g > 0.0 ? std::min(0.05, std::max(0.005, (1.0 / 12.0) / g)) : 0.05;
    }
    if (debug) out(" STEP:" + fmt::I(i, 3) + " DELTA :" + fmt::F(delta, 12, 5));
    if (precise) {
      xparam(i) = x0 + delta;
      start.plus();
      compfg(xparam, true, heat, true, gplus, true);
      if (molkst_c::karerr) {
        xparam(i) = x0;
        return;
      }
      xparam(i) = x0 - delta;
      start.minus();
      compfg(xparam, true, heat, true, gminus, true);
      xparam(i) = x0;
      if (molkst_c::karerr) return;
      if (debug) {
        out(" GNORM +1.0*DELTA" + fmt::F(norm(gplus, nvar), 12, 5));
        out(" GNORM -1.0*DELTA" + fmt::F(norm(gminus, nvar), 12, 5));
      }
    }
    xparam(i) = x0 + 0.5 * delta;
    start.plus();
    compfg(xparam, true, heat, true, hplus, true);
    if (molkst_c::karerr) {
      xparam(i) = x0;
      return;
    }
    point_dipole(View1<double>(dipder.ptr(1, i), 3));
    xparam(i) = x0 - 0.5 * delta;
    start.minus();
    compfg(xparam, true, heat, true, hminus, true);
    if (molkst_c::karerr) {
      xparam(i) = x0;
      return;
    }
    point_dipole(View1<double>(dip_minus, 3));
    xparam(i) = x0;
    if (debug) {
      out(" GNORM +0.5*DELTA" + fmt::F(norm(hplus, nvar), 12, 5));
      out(" GNORM -0.5*DELTA" + fmt::F(norm(hminus, nvar), 12, 5));
    }
    for (int k = 1; k <= 3; ++k) dipder(k, i) = (dipder(k, i) - dip_minus[k - 1]) * 0.5 / delta;
    for (int j = 1; j <= nvar; ++j) {
      if (precise) {
        row(j) = ((hplus(j) - hminus(j)) * 8.0 - (gplus(j) - gminus(j))) / delta * to_mdyn / 12.0;
        column(j) = ((hplus(j) - hminus(j)) * 2.0 - (gplus(j) - gminus(j))) / (delta * delta * delta) * to_mdyn / 28.0;
      } else {
        row(j) = (hplus(j) - hminus(j)) * 0.5 / delta * to_mdyn;
      }
    }
    for (int j = 1; j <= i; ++j) fmatrx(lin + j) += row(j);
    lin += i;
    for (int j = i; j <= nvar; ++j) fmatrx(static_cast<long>(j) * (j - 1) / 2 + i) += row(j);
    if (large) {
      out(" CONTRIBUTIONS TO F-MATRIX");
      out(" ELEMENT  +1.0*DELTA  +0.5*DELTA  -0.5*DELTA  -1.0*DELTA   2'ND ORDER 4TH ORDER");
      for (int j = 1; j <= nvar; ++j)
        out(fmt::I(j, 7) + fmt::F(gplus(j), 12, 6) + fmt::F(hplus(j), 12, 6) + fmt::F(hminus(j), 12, 6) +
            fmt::F(gminus(j), 12, 6) + fmt::F(row(j), 12, 6) + fmt::F(column(j), 12, 6));
    }
    // This reading watches the stop file: a line written into it during the
    // row makes the row look 1e7 seconds long and ends the run with a dump.
    double step = second(2) - time1;
    tleft = std::max(0.1, tleft - step);
    if (step > 1.0e7) step -= 1.0e7;
    total += step;
    std::string l;
    if (dumped) {
      l = " STEP:" + fmt::I(i, 4) + " RESTART FILE WRITTEN, INTEGRAL =" + fmt::F(std::min(total, 9999999.9), 10, 2) +
          " TIME LEFT:" + fmt::F(tleft, 10, 2);
      dumped = false;
    } else {
      l = " STEP:" + fmt::I(i, 4) + " TIME =" + fmt::F(step, 9, 2) + " SECS, INTEGRAL =" + fmt::F(total, 10, 2) +
          " TIME LEFT:" + fmt::F(tleft, 10, 2);
    }
    out(l);
    files::flush_unit(chanel_c::iw);
    if (chanel_c::log) files::write_line(chanel_c::ilog, l);
    to_screen(progress_line(i));
    const double mean = total / i;
    if (tlast - tleft > molkst_c::tdump) {
      tlast = tleft;
      forsav(total, dipder, i, fmatrx, xyz, nvar, ref_heat, ref_vectors, counter, spare);
      if (molkst_c::karerr) return;
      dumped = true;
    }
    // Ten seconds are kept in hand for the restart file; a driver that gives
    // each job a second (see DriverLimits) keeps none, or no FORCE job of
    // it would pass its first row.
    const double margin = driver_limits.active ? 0.0 : 10.0;
    if ((i != nvar && mean > tleft - margin) || i - first_row >= limit - 1) {
      out("");
      out("");
      out(sp(10) + "- - - - - - - TIME UP - - - - - - -");
      out("");
      out("");
      out("");
      out(" POINT REACHED =" + fmt::I(i, 4));
      out("");
      out(" RESTART USING KEY-WORD \"RESTART\"");
      out(sp(10) + "ESTIMATED TIME FOR THE NEXT STEP =" + fmt::F(mean, 9, 2) + " SECONDS");
      int last_row = i;
      forsav(total, dipder, last_row, fmatrx, xyz, nvar, ref_heat, ref_vectors, counter, spare);
      if (molkst_c::karerr) return;
      out("");
      out("");
      out(sp(10) + "FORCE MATRIX WRITTEN TO DISK");
      nvib = -1;
      note_job_not_converged();
      return;
    }
  }
  for (int j = 1; j <= molkst_c::natoms; ++j)
    if (atmass(j) < 1.0e-20 && labels(j) < 99) {
      int last_row = nvar;
      forsav(total, dipder, last_row, fmatrx, xyz, nvar, ref_heat, ref_vectors, counter, spare);
      if (molkst_c::karerr) return;
      out(" AT LEAST ONE ATOM HAS A ZERO MASS. A RESTART");
      out(" FILE HAS BEEN WRITTEN AND THE JOB STOPPED");
      karend("AT LEAST ONE ATOM HAS A ZERO MASS.  A RESTART FILE HAS BEEN WRITTEN AND THE JOB STOPPED");
      return;
    }
  if (has_keyword("ISOT") && first_row <= nvar) {
    int last_row = nvar;
    forsav(total, dipder, last_row, fmatrx, xyz, nvar, ref_heat, ref_vectors, counter, spare);
  }
}

}  // namespace karvo
