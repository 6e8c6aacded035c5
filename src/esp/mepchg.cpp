// Charges fitted to the PMEP model potential on the points of the QPMEP job.
#include <cmath>
#include <new>
#include <vector>

#include "esp/esp.h"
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
#include "numerics/numerics.h"

namespace karvo {

// Fits one charge per atom to the PMEP potential at the npts points by least squares, with the
// total charge and, on request, the dipole held by Lagrange multipliers. The potentials and the
// 1/r table go into normal equations, the independent constraint rows border them, and the
// inverted matrix gives the charges. These may then be averaged over equivalent atoms before the
// deviations are taken and the results printed. A return before the end leaves last_mep_charges
// and last_mep_rms as an earlier fit set them.
void mepchg(View2<const double> coord, View2<const double> points, int npts) {
  using common_arrays_c::nat;
  using fmt::F;
  using fmt::I;
  using fmt::X;
  const int n = molkst_c::numat;
  const std::string& key = molkst_c::keywrd;
  const double a0 = funcon_c::fpc(3), au = funcon_c::fpc(4) * funcon_c::fpc(9);
  put("");
  put("");
  put(" ATOMIC CHARGES DERIVED FROM MOLECULAR ELECTROSTATIC POTENTIAL");
  put(X(8) + (index(key, " WILLIAMS") > 0 ? "(WILLIAMS SURFACES)" : "(CONNOLLY SURFACES)"));
  put("");
  const int ic = index(key, " CHARGE=");
  const int qt = ic > 0 ? nint(keyword_number(key, ic)) : 0;
  bool dipole = false;
  double target[3] = {molkst_c::ux, molkst_c::uy, molkst_c::uz};
  if (index(key, "DIPOLE") > 0) {
    // The dipole of a charged molecule depends on the choice of origin, so it is held only for
    // total charge 0. Each component defaults to ux, uy or uz unless its DIP keyword replaces it.
    if (qt == 0) {
      dipole = true;
      put("");
      put(X(12) + "DIPOLE CONSTRAINTS WILL BE USED");
      put("");
      const char* names[3] = {"DIPX=", "DIPY=", "DIPZ="};
      for (int c = 0; c < 3; ++c) {
        const int i = index(key, names[c]);
        if (i > 0) target[c] = keyword_number(key, i);
      }
    } else {
      put(fmt::ld("DIPOLE CONSTRAINTS NOT USED FOR CHARGED MOLECULE"));
    }
  }
  // Takes charge times bohr to the unit of the dipole components; targets are divided by it and
  // the printed dipole is multiplied by it.
  const double cf = funcon_c::fpc(1) * 1.0e-10 * funcon_c::fpc(8) * funcon_c::fpc(3);
  // The largest order the equations can have; dropped constraint rows leave the end of the matrix
  // unused.
  const int nn = dipole ? n + 4 : n + 1;
  try {
    // Design table and the potential at the points.
    std::vector<double> d(static_cast<std::size_t>(npts) * n), v(static_cast<std::size_t>(npts));
    Array1<double> pb, r(n);
    atom_blocks(pb);
    for (int k = 1; k <= npts; ++k) {
      const double* pt = &points(1, k);
      for (int i = 1; i <= n; ++i) {
        r(i) = std::sqrt(dist2(pt, &coord(1, i)));
        d[static_cast<std::size_t>(k - 1) * n + i - 1] = a0 / r(i);
      }
      double pot = 0.0;
      pmepco(pb, r, pt, pot, coord, static_cast<int>(pb.size()), 1);
      v[k - 1] = pot / au;
    }
    Array1<double> a(static_cast<long>(nn) * nn), b(nn);
    a.fill(0.0);
    b.fill(0.0);
    auto A = [&](int i, int j) -> double& { return a(i + static_cast<long>(j - 1) * nn); };
    for (int k = 0; k < npts; ++k) {
      const double* row = &d[static_cast<std::size_t>(k) * n];
      for (int i = 1; i <= n; ++i) {
        b(i) += v[k] * row[i - 1];
        for (int j = 1; j <= n; ++j) A(i, j) += row[i - 1] * row[j - 1];
      }
    }
    // The charge row and, with DIPOLE, the three dipole rows; those that
    // depend on the others (a planar or linear molecule) are left out.
    const int ncon = dipole ? 4 : 1;
    // Filled with ones, so row 0 already sums the charges; the loop below overwrites only the
    // dipole rows.
    std::vector<std::vector<double>> rows(static_cast<std::size_t>(ncon), std::vector<double>(n, 1.0));
    std::vector<double> targets(static_cast<std::size_t>(ncon));
    targets[0] = qt;
    for (int c = 1; c < ncon; ++c) {
      targets[c] = target[c - 1] / cf;
      for (int i = 1; i <= n; ++i) rows[c][i - 1] = coord(c, i) / a0;
    }
    // The tolerance is half a unit of the fourth decimal, the last one printed for a dipole,
    // brought to atomic units.
    const FitConstraints fc = independent_constraints(rows, targets, 5.0e-5 / cf);
    if (!fc.consistent) put(dipole_not_reproduced);
    // Counts on only for kept rows, so they border the matrix without gaps: a molecule in the
    // plane z = 0 loses its z row and, with DIPOLE, order ends at n + 3 instead of n + 4.
    int order = n;
    for (int c = 0; c < ncon; ++c) {
      if (!fc.kept[c]) continue;
      ++order;
      for (int i = 1; i <= n; ++i) A(order, i) = A(i, order) = rows[c][i - 1];
      b(order) = targets[c];
    }
    // The leading block of the equations, packed by columns of order `order`.
    Array1<double> s(static_cast<long>(order) * order);
    for (int j = 1; j <= order; ++j)
      for (int i = 1; i <= order; ++i) s(i + static_cast<long>(j - 1) * order) = A(i, j);
    double det = 0.0;
    // Inverts s in place; from here on s holds the inverse.
    osinv(s, order, det);
    if (det == 0.0) {
      put(" The MEP fitting equations are singular (too few independent points); no charges are fitted");
      return;
    }
    Array1<double> q(n);
    // Only the first n unknowns are charges; the remaining ones are the multipliers and are not
    // worked out.
    for (int i = 1; i <= n; ++i) {
      double t = 0.0;
      for (int j = 1; j <= order; ++j) t += s(i + static_cast<long>(j - 1) * order) * b(j);
      q(i) = t;
    }
    if (index(key, "SYMAVG") > 0) {
      Array2<bool> eq;
      equivalent_atoms(coord, n, eq);
      if (molkst_c::karerr) return;
      average_charges(q, eq, n);
    }
    // Taken after the averaging, so the deviations describe the charges that are printed.
    double dev = 0.0, tot = 0.0;
    for (int k = 0; k < npts; ++k) {
      double fit = 0.0;
      for (int i = 1; i <= n; ++i) fit += q(i) * d[static_cast<std::size_t>(k) * n + i - 1];
      dev += (fit - v[k]) * (fit - v[k]);
      tot += v[k] * v[k];
    }
    const double rms = npts > 0 ? std::sqrt(dev / npts) * au : 0.0;
    // The deviation relative to the size of the potential itself; 0 when there are no points or
    // the potential vanishes at all of them.
    const double rrms = tot > 0.0 ? std::sqrt(dev / npts) / std::sqrt(tot / npts) : 0.0;
    if (!finite_result("MEP charges", q.data(), n)) return;
    put("   ATOM NO.    TYPE    CHARGE");
    for (int i = 1; i <= n; ++i) put(X(5) + I(i, 2) + X(9) + fmt::A(elemts_c::elemnt(nat(i)), 2) + X(1) + F(q(i), 10, 4));
    put("");
    put("  NUMBER OF POINTS " + X(4) + I(npts, 6));
    put("  RMS DEVIATION " + X(4) + F(rms, 9, 4));
    put("  RRMS DEVIATION " + X(3) + F(rrms, 9, 4));
    if (qt == 0) {
      double dm[3] = {0.0, 0.0, 0.0};
      for (int i = 1; i <= n; ++i)
        for (int c = 0; c < 3; ++c) dm[c] += q(i) * coord(c + 1, i) / a0 * cf;
      put("");
      put("");
      put(" DIPOLE MOMENT EVALUATED FROM THE MEP CHARGES");
      put("       D(X)     D(Y)     D(Z)     TOTAL");
      put(X(3) + F(dm[0], 9, 4) + F(dm[1], 9, 4) + F(dm[2], 9, 4) +
          F(std::sqrt(dm[0] * dm[0] + dm[1] * dm[1] + dm[2] * dm[2]), 9, 4));
    }
    // Kept for callers that check the fit (tests).
    last_mep_charges.assign(q.begin(), q.end());
    last_mep_rms = rms;
  } catch (const std::bad_alloc&) {
    memory_error("mepchg");
  }
}

}  // namespace karvo
