// The simple hydrogen-bond term of PM6-D3: every hydrogen between two atoms
// of N, O, F, P, S, Cl lowers the energy by an amount that depends on their
// distance, on how far the hydrogen is from their middle and on the angle
// A-H-B.  Atomic units: bohr in, hartree out.
#include <cmath>
#include <vector>

#include "corrections/corrections.h"

namespace karvo {
namespace {

// Index 1..6 of the acceptor elements N, O, F, P, S, Cl; 0 for the others.
int acceptor_index(int z) {
  switch (z) {
    case 7: return 1;
    case 8: return 2;
    case 9: return 3;
    case 15: return 4;
    case 16: return 5;
    case 17: return 6;
    default: return 0;
  }
}

// Onset distance R0 (bohr) of each acceptor pair.
constexpr double onset[6][6] = {
    {4.95580619390096, 4.69521322049756, 4.51361038303964, 5.75705004325974, 5.49040984445458, 5.2821621803662},
    {4.69521322049756, 4.68973278168166, 4.44293461883933, 5.4286156891311, 5.44335574472965, 5.18862031695641},
    {4.51361038303964, 4.44293461883933, 4.34561357746278, 5.22773805284199, 5.16462109512098, 5.07977251245376},
    {5.75705004325974, 5.4286156891311, 5.22773805284199, 6.61725321392116, 6.27011084754718, 6.03124949908998},
    {5.49040984445458, 5.44335574472965, 5.16462109512098, 6.27011084754718, 6.25631558644032, 5.95698288505716},
    {5.2821621803662, 5.18862031695641, 5.07977251245376, 6.03124949908998, 5.95698288505716, 5.86684309279986}};

double d2(View2<const double> x, int i, int j) {
  double s = 0.0;
  for (int c = 1; c <= 3; ++c) s += (x(c, i) - x(c, j)) * (x(c, i) - x(c, j));
  return s;
}

}  // namespace

namespace {

// The factors of a triple that depend on A-B alone: flong fshort scale / r^4.
double pair_factor(View2<const double> xyz, int a, int b, double r0, double scale) {
  constexpr double longcut = 7.50388;
  const double r2 = d2(xyz, a, b), r = std::sqrt(r2);
  const double fshort = 1.0 / (1.0 + std::exp(-20.0 * (r / r0 - 1.0)));
  const double flong = 1.0 - 1.0 / (1.0 + std::exp(-20.0 * (r / longcut - 1.0)));
  return flong * fshort * scale / (r2 * r2);
}

// The triple's energy from its pair factor.
double triple(int a, int b, int h, View2<const double> xyz, double pair) {
  const double r2 = d2(xyz, a, b), r = std::sqrt(r2);
  double dm2 = 0.0;
  for (int c = 1; c <= 3; ++c) {
    const double d = xyz(c, h) - 0.5 * (xyz(c, a) + xyz(c, b));
    dm2 += d * d;
  }
  const double dm = std::sqrt(dm2);
  const double ah = d2(xyz, a, h), hb = d2(xyz, h, b);
  const double cost = 0.5 * (ah + hb - r2) / std::sqrt(ah * hb + 1.0e-14);
  const double d = (cost - 1.0) * (cost - 1.0);
  const double fangle = d * d / 8.0;
  const double fmid = 1.0 - 1.0 / (1.0 + std::exp(-20.0 * (dm / r - 1.0)));
  return -fmid * fangle * pair;
}

}  // namespace

void eabh(int a, int b, int h, View2<const double> xyz, double r0, double scale, double& e) {
  e = triple(a, b, h, xyz, pair_factor(xyz, a, b, r0, scale));
}

// Each acceptor pair closer than 250 bohr^2 with the hydrogens near its
// middle: those whose triple is bounded below 1e-18 hartree are skipped.
// Nothing is stored; the gradient differentiates each triple by central
// differences of 1e-5 bohr.
void hbsimple(int n, View1<const int> iz, View2<double> xyz, double hbscale, double& ehb, bool want_gradient,
              View2<double> g) {
  ehb = 0.0;
  if (want_gradient)
    for (int i = 1; i <= n; ++i)
      for (int c = 1; c <= 3; ++c) g(c, i) = 0.0;
  std::vector<int> acceptors, hydrogens;
  for (int i = 1; i <= n; ++i) {
    if (acceptor_index(iz(i)) > 0) acceptors.push_back(i);
    if (iz(i) == 1) hydrogens.push_back(i);
  }
  if (hydrogens.empty()) return;
  View2<const double> x = xyz;
  for (std::size_t p = 0; p < acceptors.size(); ++p)
    for (std::size_t q = p + 1; q < acceptors.size(); ++q) {
      const int a = acceptors[p], b = acceptors[q];
      const double r2 = d2(x, a, b);
      if (r2 >= 250.0) continue;
      const double r0 = onset[acceptor_index(iz(a)) - 1][acceptor_index(iz(b)) - 1], scale = hbscale;
      double mid[3];
      for (int c = 0; c < 3; ++c) mid[c] = 0.5 * (x(c + 1, a) + x(c + 1, b));
      const double r = std::sqrt(r2);
      // Beyond r from the middle fmid < exp(-20 (dm/r - 1)), and the segment
      // A-B subtends less than 2 asin(r / 2dm), so that fangle < (r^2 /
      // (2 dm^2))^4 / 8; with flong fshort scale / r^4 this bounds |e|, and
      // falls with dm: hydrogens beyond the dm where it reaches 1e-18
      // hartree (at most 3 r) are skipped.
      const double pair = pair_factor(x, a, b, r0, scale);
      auto bound = [&](double dm) {
        const double u = r2 / (2.0 * dm * dm);
        return pair * std::exp(-20.0 * (dm / r - 1.0)) * u * u * u * u / 8.0;
      };
      double reach = 3.0 * r;
      if (bound(reach) < 1.0e-18) {
        double lo = r, hi = reach;
        if (bound(lo) < 1.0e-18) {
          reach = r;
        } else {
          for (int it = 0; it < 40; ++it) {
            const double m = 0.5 * (lo + hi);
            (bound(m) < 1.0e-18 ? hi : lo) = m;
          }
          reach = hi;
        }
      }
      const double reach2 = reach * reach;
      for (const int h : hydrogens) {
        double dm2 = 0.0;
        for (int c = 0; c < 3; ++c) dm2 += (x(c + 1, h) - mid[c]) * (x(c + 1, h) - mid[c]);
        if (dm2 > reach2) continue;
        const double e = triple(a, b, h, x, pair);
        ehb += e;
        // A triple below 1e-14 hartree changes the gradient by less than
        // 2e-13 hartree/bohr (20 e per bohr at most): it is not differentiated.
        if (!want_gradient || std::fabs(e) < 1.0e-14) continue;
        // Moving H leaves the pair factor as it is.
        for (const int k : {a, b, h})
          for (int c = 1; c <= 3; ++c) {
            const double keep = xyz(c, k);
            xyz(c, k) = keep + 1.0e-5;
            const double ep = triple(a, b, h, x, k == h ? pair : pair_factor(x, a, b, r0, scale));
            xyz(c, k) = keep - 1.0e-5;
            const double em = triple(a, b, h, x, k == h ? pair : pair_factor(x, a, b, r0, scale));
            xyz(c, k) = keep;
            g(c, k) += (ep - em) / 2.0e-5;
          }
      }
    }
}

}  // namespace karvo
