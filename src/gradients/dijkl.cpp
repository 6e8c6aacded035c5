// Changes of the two-electron integrals over the active M.O.s: when one
// atom moves at fixed M.O. coefficients, and when the active M.O.s rotate
// to first order.
#include <vector>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "gradients/gradients.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"

namespace karvo {
namespace {

int pair_count(int n) { return n == 1 ? 1 : n == 4 ? 10 : n == 9 ? 45 : 0; }

// The eight index permutations of (ij|kl) that a real integral shares.
void store8(Array<double, 4>& xy, int i, int j, int k, int l, double v) {
  xy(i, j, k, l) = xy(i, j, l, k) = xy(j, i, k, l) = xy(j, i, l, k) = v;
  xy(k, l, i, j) = xy(k, l, j, i) = xy(l, k, i, j) = xy(l, k, j, i) = v;
}

// Every (ij|kl) once: i >= j, i >= k >= l, and l <= j when k = i.
template <typename F>
void each_quadruple(int nmos, F f) {
  for (int i = 1; i <= nmos; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= i; ++k)
        for (int l = 1; l <= (k == i ? j : k); ++l) f(i, j, k, l);
}

// Orbital-pair vector of M.O.s i and j (columns of c): every atom but the
// moved one in order, then the moved atom; its length.
int pair_vector(View2<const double> c, int i, int j, int moved_atom, View1<double> x) {
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  int q = 0;
  auto atom = [&](int at) {
    const int f = nfirst(at), n = nlast(at) - f + 1;
    if (pair_count(n) == 0) return;
    for (int mu = f; mu < f + n; ++mu)
      for (int nu = f; nu <= mu; ++nu) x(++q) = c(mu, i) * c(nu, j) + c(nu, i) * c(mu, j);
  };
  for (int at = 1; at <= molkst_c::numat; ++at)
    if (at != moved_atom) atom(at);
  atom(moved_atom);
  return q;
}

}  // namespace

void dijkl1(View2<const double> c, int n, int moved_atom, View1<const double> w, View1<double> pair_ij,
            View1<double> contracted_ij, View1<double> pair_kl, Array<double, 4>& xy) {
  (void)n;
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  const int nmos = meci_c::nmos, numat = molkst_c::numat;
  const int na = pair_count(nlast(moved_atom) - nfirst(moved_atom) + 1);
  // Position of each atom's part in the pair vectors.
  std::vector<int> start(static_cast<std::size_t>(numat) + 1, 0);
  int total = 0;
  for (int at = 1; at <= numat; ++at)
    if (at != moved_atom) {
      start[static_cast<std::size_t>(at)] = total;
      total += pair_count(nlast(at) - nfirst(at) + 1);
    }
  const int own = total;
  for (int i = 1; i <= nmos; ++i)
    for (int j = 1; j <= i; ++j) {
      const int m = pair_vector(c, i, j, moved_atom, pair_ij);
      for (int q = 1; q <= m; ++q) contracted_ij(q) = 0.0;
      if (na > 0) {
        int kr = 1;
        for (int b = 1; b <= numat; ++b) {
          if (b == moved_atom) continue;
          const int nb = pair_count(nlast(b) - nfirst(b) + 1);
          if (nb == 0) continue;
          const int q = start[static_cast<std::size_t>(b)] + 1;
          formxy(w.from(kr), kr, contracted_ij.from(own + 1), contracted_ij.from(q), pair_ij.from(own + 1), na,
                 pair_ij.from(q), nb);
        }
      }
      // pair_ij is not read again: pair_kl may share its room.
      for (int k = 1; k <= i; ++k)
        for (int l = 1; l <= (k == i ? j : k); ++l) {
          const int mk = pair_vector(c, k, l, moved_atom, pair_kl);
          double v = 0.0;
          for (int q = 1; q <= mk; ++q) v += pair_kl(q) * contracted_ij(q);
          store8(xy, i, j, k, l, v);
        }
    }
}

void dijkl2(View2<const double> dcoef) {
  using meci_c::dijkl;
  const int nmos = meci_c::nmos, norbs = molkst_c::norbs;
  auto term = [&](int a, int b, int pair) {
    return dot(dcoef.col(a), View1<const double>(&dijkl(1, b, pair), norbs), norbs);
  };
  each_quadruple(nmos, [&](int i, int j, int k, int l) {
    const int ij = static_cast<int>(ipack(i, j)), kl = static_cast<int>(ipack(k, l));
    double v;
    if (i == j && j == k && k == l) {
      v = 4.0 * term(i, j, kl);
    } else {
      const double t1 = term(i, j, kl), t3 = term(k, l, ij);
      v = t1 + (i == j ? t1 : term(j, i, kl)) + t3 + (k == l ? t3 : term(l, k, ij));
    }
    store8(meci_c::xy, i, j, k, l, v);
  });
}

}  // namespace karvo
