// Frequency-dependent polarizability: the first-order TDHF equations solved
// for a field along each axis at the photon energy omega; the converged
// coefficient and perturbation matrices go to the scratch file.
#include <cmath>
#include <string>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "polar/polar.h"
#include "polar/polar_c.h"
#include "polar/response.h"
#include "results/print.h"

namespace karvo {
namespace {

using print::out;

// -Tr(a b)
double minus_trace(ConstSquare a, ConstSquare b, int n) {
  // Summing the element products directly gives the trace in n*n steps, without forming the
  // product matrix.
  double s = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) s += a(i, j) * b(j, i);
  return -s;
}

void dipole_matrix(Square h, int d) {
  using namespace common_arrays_c;
  hmuf(h, d, coord, nfirst, nlast, nat, molkst_c::norbs, molkst_c::numat);
}

}  // namespace

// Each direction starts from the bare dipole matrix in w2 and repeats four steps: Fock matrix to
// the orbital basis (w3), response matrix U (w1), density (w6), new Fock matrix (w2). w5 keeps the
// dipole matrix throughout. The scratch records chosen by mode are the ones betaf and beopor read,
// so this has to run first for each frequency they need.
void alphaf(int mode, double atol, int maxita, Square w1, Square w2, Square w3, Square w4, Square w5, Square w6,
            Square w7, Square w8, ConstSquare cvec, View1<const double> w) {
  using polar_c::allalp;
  using polar_c::alpavg;
  const int n = molkst_c::norbs, nocc = molkst_c::nclose;
  const double h = funcon_c::fpc(4), a0 = funcon_c::fpc(3), a3 = a0 * a0 * a0;
  const bool debug = has_keyword(" DEBUG");
  const char letter[] = " XYZ";
  const View1<const double> eig(common_arrays_c::eigs.data(), n);
  alpavg = 0.0;
  out("");
  out(" +++++ ALPHA AT " + fmt::F(polar_c::omega, 13, 5) + " EV.");

  auto alpha_line = [&](int e, int d) {
    if (debug)
      out(std::string("      ALPHA(") + letter[e] + "," + letter[d] + ") = " + fmt::D(allalp(e, d), 14, 7, 1));
  };
  bool stopped = false;  // a direction ended at the iteration limit
  for (int d = 1; d <= 3; ++d) {
    const double t0 = second(1);
    dipole_matrix(w5, d);
    for (int j = 1; j <= n; ++j)
      for (int i = 1; i <= n; ++i) {
        w2(i, j) = w5(i, j);
        w4(i, j) = 0.0;
      }
    // With maxita at zero or below, iconv is set from the start and the loop body runs once: the
    // result is the response to the bare field, without feedback from the induced density.
    int iconv = maxita <= 0 ? -1 : 0;
    double diff = 0.0, alpha = 0.0, dalpha = 0.0;
    int it = 0;
    do {
      ++it;
      // The last possible pass is number maxita + 1: with maxita = 1, pass 1 leaves iconv alone
      // here and pass 2 forces the end.
      if (it > 1 && it > maxita) iconv = -1;
      transf(w2, w3, cvec, n);
      makeuf(w1, w4, w3, eig, iconv, n, nocc, diff, atol);
      if (molkst_c::karerr) return;
      densf(w1, cvec, w6, w7, n, nocc, w8);
      const double a = minus_trace(w5, w6, n);
      // The first pass has no earlier value to compare with, so the size of alpha itself stands
      // for the change.
      dalpha = it == 1 ? std::fabs(a) : std::fabs(alpha - a);
      alpha = a;
      for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) w2(i, j) = 0.0;
      ffreq2(w2, w6, w);
      ffreq1(w2, w6, w7, w7, n);
      // The negated comparison also catches a NaN, which would pass a plain test for being greater
      // than the bound.
      if (it > 1 && !(std::fabs(w2(1, 1)) <= 1.0e6)) {
        polarizability_failed();
        return;
      }
      // Only the two-electron part is divided by h; the dipole matrix is added as it is.
      for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) w2(i, j) = w2(i, j) / h + w5(i, j);
    } while (iconv == 0);
    if (diff >= atol && maxita > 0) {
      out(" WARNING: ALPHA(" + std::string(1, letter[d]) + ") STOPPED AT THE ITERATION LIMIT," + fmt::I(maxita, 5) +
          " ITERATIONS, LAST CHANGE" + fmt::D(diff, 12, 5, 1));
      stopped = true;
    }
    if (debug) {
      out("");
      out(" CONVERGED IN" + fmt::I(it, 4) + " ITERATIONS IN" + fmt::F(second(1) - t0, 10, 2) + " SECONDS");
      out("           DENSITY CONVERG. TO " + fmt::D(diff, 12, 5, 1));
      out("             ALPHA CONVERG. TO " + fmt::D(dalpha, 12, 5, 1));
      out("");
    }
    // This has to come before the loop over e, which overwrites w5 with other dipole matrices
    // while w6 still holds the density for d.
    allalp(d, d) = minus_trace(w5, w6, n);
    alpha_line(d, d);
    alpavg += allalp(d, d);
    // Mode 0 fills records 2 to 4 with U and 5 to 7 with the Fock matrices; mode 1 fills 8 to 10
    // and 11 to 13. w3 is the matrix w1 was made from, whereas w2 is already one step newer.
    dawrit(w1.data(), n * n, 6 * mode + 1 + d);
    dawrit(w3.data(), n * n, 6 * mode + 4 + d);
    for (int e = 1; e <= 3; ++e) {
      if (e == d) continue;
      dipole_matrix(w5, e);
      allalp(e, d) = minus_trace(w5, w6, n);
      alpha_line(e, d);
    }
  }
  // A polarizability that did not converge is no result, nor is anything
  // built on it.
  if (stopped) {
    property_not_converged("polarizability ALPHA", "MAXITA", maxita);
    return;
  }
  for (int d = 1; d <= 3; ++d) allalp(d, d) = pol_vol(allalp(d, d));
  alpavg = (allalp(1, 1) + allalp(2, 2) + allalp(3, 3)) / 3.0;
  double s = 1.0;
  int p = 0;
  out("");
  if (alpavg > 1.0e6) {
    // The power brings large values to about five or six digits before the point: 2.0E7 has a
    // rounded logarithm of 7, so p = -2 and 200000 is printed.
    p = -(static_cast<int>(std::lround(std::log10(alpavg))) - 5);
    s = std::pow(10.0, p);
    out(std::string(27, ' ') + "COMPONENTS OF ALPHA*10**(" + fmt::I(p, 3) + ")");
  } else {
    out(std::string(27, ' ') + "COMPONENTS OF ALPHA");
  }
  out("");
  out(std::string(21, ' ') + "*X" + std::string(11, ' ') + "*Y" + std::string(11, ' ') + "*Z");
  for (int e = 1; e <= 3; ++e)
    out(std::string(10, ' ') + " *=" + letter[e] + ":" + fmt::F(s * allalp(e, 1), 13, 4) + fmt::F(s * allalp(e, 2), 13, 4) +
        fmt::F(s * allalp(e, 3), 13, 4));
  out("");
  // s is either exactly 1 or at most 0.1, so 0.9 separates the plain from the scaled form.
  if (s >= 0.9)
    out("  ISOTROPIC AVERAGE ALPHA = " + fmt::F(alpavg, 13, 5) + " A.U. =" + fmt::F(alpavg * a3, 13, 5) + " ANG.**3");
  else
    out("  ISOTROPIC AVERAGE ALPHA*10**(" + fmt::I(p, 3) + ") = " + fmt::F(s * alpavg, 13, 5) + " A.U. =" +
        fmt::F(s * alpavg * a3, 13, 5) + " ANG.**3");
  to_screen("To_file: POLAR");
}

}  // namespace karvo
