// Potential-derived charges: the potential at the points, the constrained
// least-squares fit, its report, MNDO scaling and SYMAVG.
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "esp/esp_internal.h"
#include "geometry/elemts_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/blas.h"

namespace karvo {

namespace {
// Whether the last fit gave charges.
bool fitted = false;

// Returns def when the word is absent from the keyword line, so callers need no separate test.
double keyword_or(std::string_view word, double def) {
  const int i = index(molkst_c::keywrd, word);
  return i > 0 ? keyword_number(molkst_c::keywrd, i) : def;
}
}  // namespace

// Fits atomic charges to the potential at the nesp points by least squares, with the total charge
// and, on request, the dipole held by Lagrange multipliers. b_esp must already hold the right-hand
// side for the n atoms; the constraint targets are added behind it here.
void espfit() {
  using namespace esp_c;
  using common_arrays_c::q;
  const int n = molkst_c::numat, nn = n + 4;
  const double a0 = funcon_c::fpc(3);
  // Cleared first, so that each early return below leaves it false and potcal prints no charges.
  fitted = false;
  // cf takes a dipole from charge times bohr to the unit of dx, dy and dz; the targets below are
  // divided by it and the printed dipole is multiplied by it.
  cf = funcon_c::fpc(1) * funcon_c::fpc(3) * funcon_c::fpc(8) * 1.0e-10;
  if (nesp < 1) {
    put(" No points were made for the ESP fit; no charges are fitted");
    karend("No points were made for the ESP fit");
    return;
  }
  // Sized for all four constraints and stored by columns. The leading dimension stays nn even when
  // fewer equations are solved.
  std::vector<double> a(static_cast<std::size_t>(nn) * nn, 0.0);
  auto A = [&](int i, int j) -> double& { return a[static_cast<std::size_t>(j - 1) * nn + (i - 1)]; };
  std::vector<double> rinv(static_cast<std::size_t>(n));
  for (int k = 1; k <= nesp; ++k) {
    // The distances are divided by a0, so rinv is in reciprocal bohr and the fit works in atomic
    // units.
    for (int i = 1; i <= n; ++i) rinv[i - 1] = a0 / std::sqrt(dist2(potpt.ptr(1, k), co.ptr(1, i)));
    for (int j = 1; j <= n; ++j)
      for (int i = 1; i <= n; ++i) A(i, j) += rinv[i - 1] * rinv[j - 1];
  }
  b_esp(n + 1) = iz;
  b_esp(n + 2) = dx / cf;
  b_esp(n + 3) = dy / cf;
  b_esp(n + 4) = dz / cf;
  // The charge row and, with DIPOLE, the three dipole rows; those that
  // depend on the others (a planar or linear molecule) are left out.
  const int ncon = idip == 1 ? 4 : 1;
  // Every row starts as ones, which is what the charge row needs: the charges must add up to iz.
  // The dipole rows are then overwritten with coordinates in bohr.
  std::vector<std::vector<double>> rows(static_cast<std::size_t>(ncon), std::vector<double>(n, 1.0));
  std::vector<double> targets(static_cast<std::size_t>(ncon));
  for (int c = 0; c < ncon; ++c) {
    targets[c] = b_esp(n + 1 + c);
    if (c > 0)
      for (int i = 1; i <= n; ++i) rows[c][i - 1] = co(c, i) / a0;
  }
  const FitConstraints fc = independent_constraints(rows, targets, 5.0e-5 / cf);
  // Constraints that contradict each other are reported, and the fit goes on with the rows that
  // were kept.
  if (!fc.consistent) put(dipole_not_reproduced);
  // For 12 atoms in the xy plane with DIPOLE, the z row is all zeros and is dropped; slot then
  // holds 13, 14 and 15, and 15 equations are solved.
  std::vector<int> slot;  // the element of q of each equation past the charges
  for (int c = 0; c < ncon; ++c)
    if (fc.kept[c]) slot.push_back(n + 1 + c);
  const int order = n + static_cast<int>(slot.size()), nrhs = 1;
  // The constraint rows border the normal matrix on both sides, while the corner where they meet
  // stays zero.
  for (int k = 0; k < static_cast<int>(slot.size()); ++k)
    for (int i = 1; i <= n; ++i) A(n + 1 + k, i) = A(i, n + 1 + k) = rows[slot[k] - n - 1][i - 1];
  std::vector<double> x(static_cast<std::size_t>(order));
  for (int i = 1; i <= n; ++i) x[i - 1] = b_esp(i);
  for (int k = 0; k < static_cast<int>(slot.size()); ++k) x[n + k] = b_esp(slot[k]);
  // q is made anew with n + 4 elements, the charges first and the multipliers behind them. A
  // dropped constraint leaves a zero in its place.
  q.deallocate();
  q.allocate_fill(0.0, nn);
  std::vector<int> ipiv(static_cast<std::size_t>(nn));
  int info = 0;
  dgesv_(&order, &nrhs, a.data(), &nn, ipiv.data(), x.data(), &order, &info);
  // Ends without charges; fitted is still false, and q holds zeros.
  if (info != 0) {
    put(" The ESP fitting equations are singular (too few independent points); no charges are fitted");
    return;
  }
  for (int i = 1; i <= n; ++i) q(i) = x[i - 1];
  for (int k = 0; k < static_cast<int>(slot.size()); ++k) q(slot[k]) = x[n + k];
  // The solver has overwritten the matrix, so the deviation is found by working out the potential
  // of the charges at each point again.
  double d = 0.0, t = 0.0;
  for (int k = 1; k <= nesp; ++k) {
    double w = 0.0;
    for (int i = 1; i <= n; ++i) w += q(i) * a0 / std::sqrt(dist2(potpt.ptr(1, k), co.ptr(1, i)));
    d += (w - esp_array(k)) * (w - esp_array(k));
    t += esp_array(k) * esp_array(k);
  }
  // The factor 627.51 turns hartree into kcal/mol. rrms is relative to the size of the potential
  // itself and is set to 0 when that is zero everywhere.
  rms = 627.51 * std::sqrt(d / nesp);
  rrms = t > 0.0 ? std::sqrt(d / nesp) / std::sqrt(t / nesp) : 0.0;
  const double deviations[2] = {rms, rrms};
  if (!finite_result("ESP charges", q.data(), n) || !finite_result("deviations of the ESP fit", deviations, 2)) return;
  fitted = true;
}

// Drives the job: potentials from elesn, constraints from the keywords, the fit, then the report.
// SYMAVG comes last and replaces the charges in q, so the deviations and the dipole printed before
// it belong to the charges as fitted.
void potcal() {
  using namespace esp_c;
  using common_arrays_c::nat;
  using common_arrays_c::q;
  using fmt::F;
  using fmt::I;
  using fmt::X;
  elesn();
  if (molkst_c::karerr) return;
  rms = 0.0;
  rrms = 0.0;
  put("");
  put("");
  put(X(12) + "ELECTROSTATIC POTENTIAL CHARGES");
  put("");
  iz = index(molkst_c::keywrd, "CHARGE=") > 0 ? nint(keyword_or("CHARGE=", 0.0)) : 0;
  idip = 0;
  if (index(molkst_c::keywrd, "DIPOLE") > 0) {
    put("");
    // The dipole of a charged molecule depends on the choice of origin, so it is not used as a
    // constraint.
    if (iz != 0) {
      put(X(12) + "  DIPOLE CONSTRAINTS NOT USED");
      put(X(12) + "        CHARGED MOLECULE");
    } else {
      idip = 1;
      put(X(12) + "DIPOLE CONSTRAINTS WILL BE USED");
    }
    put("");
  }
  // Without these keywords the targets are the dipole components held in molkst_c. They are set in
  // any case, but espfit uses them only when idip is 1.
  dx = keyword_or("DIPX=", molkst_c::ux);
  dy = keyword_or("DIPY=", molkst_c::uy);
  dz = keyword_or("DIPZ=", molkst_c::uz);
  espfit();
  if (!fitted) return;
  const int n = molkst_c::numat;
  const bool mndo = molkst_c::method_mndo;
  const double slope = keyword_or("SLOPE=", 1.422);
  const auto& sym = elemts_c::elemnt;
  if (!mndo) {
    put(X(15) + "ATOM NO.    TYPE    CHARGE");
    for (int i = 1; i <= n; ++i) put(X(17) + I(i, 4) + X(9) + fmt::A(sym(nat(i)), 2) + X(1) + F(q(i), 10, 4));
    to_screen("To_file: Esp");
  } else {
    put(X(7) + "ATOM NO.    TYPE    CHARGE   SCALED CHARGE");
    for (int i = 1; i <= n; ++i) {
      // The scaled charge is a plain multiple: with the default slope, 0.5 becomes 0.711.
      qsc(i) = slope * q(i);
      put(X(9) + I(i, 4) + X(9) + fmt::A(sym(nat(i)), 2) + X(1) + F(q(i), 10, 4) + X(2) + F(qsc(i), 10, 4));
    }
  }
  put("");
  put(X(12) + "THE NUMBER OF POINTS IS:" + X(4) + I(nesp, 6));
  put(X(12) + "THE RMS DEVIATION IS:" + X(4) + F(rms, 9, 4));
  put(X(12) + "THE RRMS DEVIATION IS:" + X(3) + F(rrms, 9, 4));
  // Printed only for a neutral molecule, again because of the origin. Without dipole constraints
  // it shows how well the charges reproduce the dipole by themselves.
  if (iz == 0) {
    const double a0 = funcon_c::fpc(3);
    double d[3] = {0.0, 0.0, 0.0};
    for (int i = 1; i <= n; ++i)
      for (int c = 0; c < 3; ++c) d[c] += q(i) * co(c + 1, i) / a0;
    const double tot = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    put("");
    put("");
    put(X(5) + "DIPOLE MOMENT EVALUATED FROM THE POINT CHARGES");
    put("");
    put(X(12) + " X        Y        Z       TOTAL");
    put(X(8) + F(d[0] * cf, 9, 4) + F(d[1] * cf, 9, 4) + F(d[2] * cf, 9, 4) + F(tot * cf, 9, 4));
  }
  if (index(molkst_c::keywrd, "SYMAVG") > 0) {
    try {
      // Fills cequiv, from which average_charges gives equivalent atoms a common charge.
      equivalent_atoms(co, n, cequiv);
    } catch (const std::bad_alloc&) {
      memory_error("potcal");
      return;
    }
    if (molkst_c::karerr) return;
    average_charges(q, cequiv, n);
    put(fmt::ld(" "));
    put(fmt::ld("   ELECTROSTATIC POTENTIAL CHARGES AVERAGED FOR"));
    put(fmt::ld("   SYMMETRY EQUIVALENT ATOMS"));
    put(fmt::ld(" "));
    // qsc still holds the scaled charges from before the averaging, so this column is worked out
    // from the new q.
    if (mndo) {
      put(X(7) + "ATOM NO.    TYPE     CHARGE   SCALED CHARGE");
      for (int i = 1; i <= n; ++i)
        put(X(9) + I(i, 4) + X(9) + fmt::A(sym(nat(i)), 2) + X(1) + F(q(i), 10, 4) + X(2) + F(slope * q(i), 10, 4));
    } else {
      put(X(7) + "ATOM NO.    TYPE    CHARGE");
      for (int i = 1; i <= n; ++i) put(X(9) + I(i, 4) + X(9) + fmt::A(sym(nat(i)), 2) + X(1) + F(q(i), 10, 4));
    }
  }
}

}  // namespace karvo
