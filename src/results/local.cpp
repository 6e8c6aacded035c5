// Localized orbitals of a conventional run: pairwise rotations of the
// occupied orbitals that maximise the sum of their squared atomic
// populations, equivalent sets resolved against the Fock operator, energies
// from the canonical eigenvalues, and the print of their composition.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "results/print.h"
#include "results/results.h"
#include "vibrations/vibrations.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace common_arrays_c;
using namespace print;

// Population of orbital i of the matrix on atom a (overlap neglected).
double population(View2<const double> v, int i, int a) {
  // An atom without orbitals gives zero, as the loop does not run.
  double s = 0.0;
  for (int k = nfirst(a); k <= nlast(a); ++k) s += v(k, i) * v(k, i);
  return s;
}

// The quantity that the sweeps maximise. A normalised orbital adds 1 when it lies on one atom and
// 0.5 when it is spread evenly over two.
double localisation_value(View2<const double> v, int nocc) {
  double s = 0.0;
  for (int i = 1; i <= nocc; ++i)
    for (int a = 1; a <= numat; ++a) {
      const double q = population(v, i, a);
      s += q * q;
    }
  return s;
}

// One sweep over the ordered pairs of orbitals; returns the sum of the gains.
// The atomic populations of the orbitals (q, orbital by orbital) and their
// sums of squares are kept up to date through each rotation, so that a pair
// costs one pass over its coefficient products.
double sweep(View2<double> v, int nocc) {
  const int n = norbs, na = numat;
  std::vector<double> q(static_cast<std::size_t>(nocc) * na), sq(nocc + 1), b(na);
  std::vector<int> lo(na + 1);
  // Zero-based start of each atom's orbitals, with n as the closing entry: atoms of 4 and 1
  // orbitals give 0, 4, 5. An atom's range ends where the next begins, so the orbitals must be
  // numbered atom by atom without gaps.
  for (int at = 1; at <= na; ++at) lo[at - 1] = nfirst(at) - 1;
  lo[na] = n;
  for (int i = 1; i <= nocc; ++i) {
    double s = 0.0;
    for (int at = 1; at <= na; ++at) {
      const double x = population(v, i, at);
      q[static_cast<std::size_t>(i - 1) * na + at - 1] = x;
      s += x * x;
    }
    sq[i] = s;
  }
  double total = 0.0;
  for (int i = 1; i <= nocc; ++i)
    for (int j = 1; j <= nocc; ++j) {
      // Both (i, j) and (j, i) are visited, so each pair of orbitals is treated twice in a sweep.
      if (j == i) continue;
      double* qi = &q[static_cast<std::size_t>(i - 1) * na];
      double* qj = &q[static_cast<std::size_t>(j - 1) * na];
      const double* x = &v(1, i);
      const double* y = &v(1, j);
      double bb = 0.0, ab = 0.0, bd = 0.0, ad = 0.0;
      for (int at = 0; at < na; ++at) {
        double t = 0.0;
        for (int k = lo[at]; k < lo[at + 1]; ++k) t += x[k] * y[k];
        b[at] = t;
        bb += t * t;
        ab += qi[at] * t;
        bd += t * qj[at];
        ad += qi[at] * qj[at];
      }
      // With d the difference of the two populations on an atom and b their cross product there,
      // big_b is the sum of b d and big_a the sum of b b - d d / 4. Turning by an angle x changes
      // the localisation value by big_a - big_a cos 4x + big_b sin 4x.
      const double big_b = ab - bd, big_a = bb - 0.25 * (sq[i] + sq[j] - 2.0 * ad);
      // g is the largest gain that a rotation of this pair can give.
      const double r = std::sqrt(big_a * big_a + big_b * big_b), g = big_a + r;
      // Pairs with nothing to gain are left alone. This also keeps r = 0 from the division below,
      // since g is then zero.
      if (g < 1.0e-14) continue;
      total += g;
      // Squared cosine of the best angle, found by halving 4x twice from cos 4x = -big_a / r.
      // Orbitals (1,1) and (1,-1) over root 2 on two atoms have big_a 0.5 and big_b 0, so t is
      // 0.5; the 45 degree turn puts each on one atom and the gain is 1.
      const double t = (std::sqrt((1.0 - big_a / r) * 0.5) + 1.0) * 0.5;
      // The sine is always taken as positive, so the sign of big_b is met by choosing between the
      // angle and its complement to 90 degrees.
      const double c2 = big_b * (t - (1.0 - t)) >= 0.0 ? t : 1.0 - t;
      const double cs = std::sqrt(c2), sn = std::sqrt(1.0 - c2);
      double* xi = &v(1, i);
      double* yj = &v(1, j);
      for (int k = 0; k < n; ++k) {
        // Both old values are read first because each new coefficient needs the two of them.
        const double xv = xi[k], yv = yj[k];
        xi[k] = cs * xv + sn * yv;
        yj[k] = cs * yv - sn * xv;
      }
      // Populations of the turned pair.
      double si = 0.0, sj = 0.0;
      // The new populations follow from the old ones and the cross products b, without another
      // pass over the coefficients. b must therefore still be that of the orbitals before the
      // turn.
      const double c2c = cs * cs, s2s = sn * sn, cross = 2.0 * cs * sn;
      for (int at = 0; at < na; ++at) {
        const double a = qi[at], d = qj[at];
        qi[at] = c2c * a + cross * b[at] + s2s * d;
        qj[at] = c2c * d - cross * b[at] + s2s * a;
        si += qi[at] * qi[at];
        sj += qj[at] * qj[at];
      }
      sq[i] = si;
      sq[j] = sj;
    }
  return total;
}

// Upper-case two-character symbols of the composition lines.
std::string upper_symbol(int el) {
  // Number 99 is shown as XX, and numbers outside 1 to 99 as two blanks, so the columns keep their
  // width.
  if (el == 99) return "XX";
  if (el < 1 || el > 98) return "  ";
  return fixed(upper(trim_both(symbol(el))), 2);
}

void composition(View2<const double> v, int nocc) {
  for (int i = 1; i <= nocc; ++i) {
    std::vector<std::pair<double, int>> share;
    double sum = 0.0;
    for (int a = 1; a <= numat; ++a) {
      const double q = population(v, i, a);
      sum += q * q;
      share.push_back({100.0 * q, a});
    }
    // Decreasing share; of equal shares the higher atom number first.
    std::stable_sort(share.begin(), share.end(), [](const auto& x, const auto& y) {
      return x.first != y.first ? x.first > y.first : x.second > y.second;
    });
    // The reciprocal of the sum of squared populations is the number of centres: shares of 0.5 and
    // 0.5 give 1 / 0.5 = 2. An orbital with no population prints 0 and avoids the division.
    std::string l = fmt::F(sum > 0.0 ? 1.0 / sum : 0.0, 10, 4);
    int on_line = 0;
    for (const auto& [pct, a] : share) {
      // The shares are in decreasing order, so the first one below 1 per cent ends the list.
      if (pct < 1.0) break;
      if (on_line == 5) {
        out(l);
        l = std::string(10, ' ');
        on_line = 0;
      }
      l += "   " + upper_symbol(nat(a)) + fmt::I(a, 3) + fmt::F(pct, 6, 2);
      ++on_line;
    }
    out(l);
  }
}

}  // namespace

// Orbitals with equal atomic populations can be mixed among themselves, so each such set is turned
// to make the Fock operator diagonal within it. c0 and eig must be the canonical orbitals and
// energies from before the sweeps.
void resolv(View2<double> l, View2<const double> c0, int n, View1<const double> eig, int nocc) {
  std::vector<double> ov;  // overlaps of the set's orbitals with the canonical ones
  for (int i = 1; i < nocc; ++i) {
    bool polar = false;
    for (int a = 1; a <= numat && !polar; ++a) {
      if (nlast(a) - nfirst(a) < 1) continue;
      const double q = population(l, i, a);
      // An orbital is passed over when an atom with two or more orbitals holds between 0.001 and
      // 0.499 of it.
      polar = q > 0.001 && q < 0.499;
    }
    if (polar) continue;
    std::vector<int> set = {i};
    for (int j = i + 1; j <= nocc; ++j) {
      bool same = true;
      // A set holds the later orbitals whose population on every atom agrees with that of orbital
      // i to within 0.001.
      for (int a = 1; a <= numat && same; ++a) same = std::fabs(population(l, i, a) - population(l, j, a)) <= 0.001;
      if (same) set.push_back(j);
    }
    const int m = static_cast<int>(set.size());
    if (m == 1) continue;
    ov.assign(static_cast<std::size_t>(m) * nocc, 0.0);
    for (int k = 0; k < m; ++k)
      for (int q = 1; q <= nocc; ++q) {
        double s = 0.0;
        for (int r = 1; r <= n; ++r) s += l(r, set[k]) * c0(r, q);
        ov[k + static_cast<std::size_t>(m) * (q - 1)] = s;
      }
    Array1<double> f(m * (m + 1) / 2), e(m);
    Array2<double> vec(m, m);
    for (int k = 1; k <= m; ++k)
      for (int kk = 1; kk <= k; ++kk) {
        double s = 0.0;
        for (int q = 1; q <= nocc; ++q)
          s += ov[(k - 1) + static_cast<std::size_t>(m) * (q - 1)] * eig(q) * ov[(kk - 1) + static_cast<std::size_t>(m) * (q - 1)];
        // Fock element between two members of the set, from their overlaps with the canonical
        // orbitals weighted by the canonical energies.
        f(ipack(k, kk)) = s;
      }
    rsp(f, m, m, e, vec);
    // The members are copied first, since each new orbital is a combination of all the old ones
    // and is written over them.
    Array2<double> old(n, m);
    for (int k = 1; k <= m; ++k)
      for (int r = 1; r <= n; ++r) old(r, k) = l(r, set[k - 1]);
    for (int k = 1; k <= m; ++k)
      for (int r = 1; r <= n; ++r) {
        double s = 0.0;
        for (int kk = 1; kk <= m; ++kk) s += vec(kk, k) * old(r, kk);
        l(r, set[k - 1]) = s;
      }
  }
}

void local(View2<double> c, int nocc, View1<double> eig, int mode, std::string_view label) {
  const int n = norbs;
  Array1<double> eig0(n);
  Array2<double> c0(n, n);
  // The canonical energies and orbitals are kept for resolv, for the energies of the localized
  // orbitals and for the restoration at the end.
  for (int i = 1; i <= n; ++i) eig0(i) = eig(i);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) c0(i, j) = c(i, j);
  int sweeps = 0;
  double value = 0.0;
  for (;;) {
    const double total = sweep(c, nocc);
    ++sweeps;
    value = localisation_value(c, nocc);
    // Stops once a whole sweep gains no more than 1.0e-7, or after 100 sweeps if it has not
    // settled.
    if (total <= 1.0e-7 || sweeps >= 100) break;
  }
  resolv(c, c0, n, eig0, nocc);
  Array1<double> e(nocc);
  for (int i = 1; i <= nocc; ++i) {
    double s = 0.0;
    for (int m = 1; m <= nocc; ++m) {
      double o = 0.0;
      for (int k = 1; k <= n; ++k) o += c(k, i) * c0(k, m);
      // The energy is the average of the canonical energies weighted by the squared overlaps: an
      // equal mixture of levels at -10 and -6 comes out at -8.
      s += eig0(m) * o * o;
    }
    e(i) = s;
  }
  for (int i = 1; i <= nocc; ++i) {
    // Selection sort into increasing energy; the coefficient columns move with their energies so
    // that eig(i) still belongs to column i.
    int best = i;
    for (int j = i + 1; j <= nocc; ++j)
      if (e(j) <= e(best)) best = j;
    std::swap(e(i), e(best));
    if (best != i)
      for (int k = 1; k <= n; ++k) std::swap(c(k, i), c(k, best));
    eig(i) = e(i);
  }
  if (mode == 1) {
    out("");
    out(ten("NUMBER OF ITERATIONS =") + fmt::I(sweeps, 4) + ten("LOCALISATION VALUE =") + fmt::F(value, 14, 9));
    out("");
    out("   NUMBER OF CENTERS" + std::string(14, ' ') + "(COMPOSITION OF ORBITALS)");
    empty(2);
    composition(c, nocc);
    phase_lock(c, n);
    empty(2);
    out(std::string(20, ' ') + " LOCALIZED ORBITALS ");
    empty(2);
    matout(c, eig, nocc, n, n);
    to_screen("To_file: LMOs");
  }
  auto heading = [](const char* t) {
    out("");
    out(ten(t));
    out("");
  };
  if (label == "cb") {
    heading("BONDING CONTRIBUTION OF EACH BETA  M.O.");
    molval(c, pb, 2.0);
    to_screen("To_file: Localized beta M.O.s");
  } else if (nbeta == 0) {
    heading("BONDING CONTRIBUTION OF EACH M.O.");
    molval(c, p, 2.0);
    to_screen("To_file: Localized RHF M.O.s");
  } else {
    heading("BONDING CONTRIBUTION OF EACH ALPHA M.O.");
    molval(c, pa, 2.0);
    to_screen("To_file: Localized alpha M.O.s");
  }
  // With GRAPH the localized orbitals and their energies stay in c and eig on return. Otherwise
  // the first nocc columns, the ones turned by the sweeps and resolv, get their canonical values
  // back.
  if (has(" GRAPH")) return;
  for (int i = 1; i <= nocc; ++i) {
    eig(i) = eig0(i);
    for (int k = 1; k <= n; ++k) c(k, i) = c0(k, i);
  }
}

}  // namespace karvo
