// Cartesian force-constant matrix from central differences of analytic
// gradients, with the dipole derivatives; rows supplied by symmetry are
// not computed, and the work is dumped at intervals and when time is up.
#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/symmetry.h"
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
  if (has_keyword(" CYCLES")) limit = nint(reada(molkst_c::keywrd, find_keyword(molkst_c::keywrd, " CYCLES")));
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
  // The gradients are differenced 1/240 Angstrom apart, so an error of
  // 1e-4 kcal/Angstrom in one moves force constants by 0.01.  Their SCFs
  // converge to 1.0e-10 (at the reference point's 1.0e-7 frequencies moved
  // by up to 9 cm-1 with the orientation) and end with full diagonalisations
  // (the pseudo-diagonalisation stops up to 1e-3 kcal/Angstrom short, which
  // left 0.6 cm-1 of it), allowing for the rounding of the heat.  A criterion
  // the user gave is kept.
  struct Criterion {
    double before = scf_criterion();
    bool full_before = set_scf_full_diagonalisation(true);
    ~Criterion() {
      set_scf_criterion(before);
      set_scf_full_diagonalisation(full_before);
    }
  } criterion;
  if (!has_keyword(" SCFCRT") && !has_keyword(" RELSCF")) set_scf_criterion(std::min(criterion.before, 1.0e-10));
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
    double delta = 1.0 / 120.0;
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
      compfg(xparam, true, heat, true, gplus, true);
      if (molkst_c::karerr) {
        xparam(i) = x0;
        return;
      }
      xparam(i) = x0 - delta;
      compfg(xparam, true, heat, true, gminus, true);
      xparam(i) = x0;
      if (molkst_c::karerr) return;
      if (debug) {
        out(" GNORM +1.0*DELTA" + fmt::F(norm(gplus, nvar), 12, 5));
        out(" GNORM -1.0*DELTA" + fmt::F(norm(gminus, nvar), 12, 5));
      }
    }
    xparam(i) = x0 + 0.5 * delta;
    compfg(xparam, true, heat, true, hplus, true);
    if (molkst_c::karerr) {
      xparam(i) = x0;
      return;
    }
    point_dipole(View1<double>(dipder.ptr(1, i), 3));
    xparam(i) = x0 - 0.5 * delta;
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
