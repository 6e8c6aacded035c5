// Two-electron integrals over the active M.O.s: every M.O. product reduced
// to its one-centre pairs, contracted with the atomic integrals w.
#include <vector>

#include "ci/ci.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {
namespace {

// One-centre pairs of an atom with n orbitals (1, 4 or 9; none otherwise).
int pairs_of(int n) { return n == 1 ? 1 : n == 4 ? 10 : n == 9 ? 45 : 0; }
int orbitals_of_pairs(int p) { return p == 1 ? 1 : p == 10 ? 4 : p == 45 ? 9 : 0; }

// Weight of pair number q (1-based, row by row) of an atom: 0.5 on the
// diagonal, 1 off it.
std::vector<double> pair_weights(int n) {
  std::vector<double> d;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) d.push_back(i == j ? 0.5 : 1.0);
  return d;
}
const std::vector<double>& weights_of(int n) {
  static const std::vector<double> w1 = pair_weights(1), w4 = pair_weights(4), w9 = pair_weights(9);
  return n == 1 ? w1 : n == 4 ? w4 : w9;
}

// Pair density of M.O.s a (column of ca) and b (column of cb) in x.
void pair_density(View1<const double> ca, View1<const double> cb, View1<double> x) {
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  int q = 0;
  for (int at = 1; at <= molkst_c::numat; ++at) {
    const int f = nfirst(at), n = nlast(at) - f + 1;
    if (pairs_of(n) == 0) continue;
    for (int i = f; i < f + n; ++i)
      for (int j = f; j <= i; ++j) x(++q) = ca(i) * cb(j) + ca(j) * cb(i);
  }
}

}  // namespace

void formxy(View1<const double> w, int& pos, View1<double> ya, View1<double> yb, View1<const double> xa, int pa,
            View1<const double> xb, int pb) {
  const std::vector<double>& da = weights_of(orbitals_of_pairs(pa));
  const std::vector<double>& db = weights_of(orbitals_of_pairs(pb));
  for (int kl = 1; kl <= pa; ++kl) {
    const double* row = w.data() + (kl - 1) * pb;
    double sa = 0.0;
    const double fa = da[kl - 1] * xa(kl);
    for (int me = 1; me <= pb; ++me) {
      sa += row[me - 1] * db[me - 1] * xb(me);
      yb(me) += db[me - 1] * row[me - 1] * fa;
    }
    ya(kl) += da[kl - 1] * sa;
  }
  pos += pa * pb;
}

void partxy(View1<const double> x, View1<double> y, View1<const double> w) {
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  const int numat = molkst_c::numat;
  for (int q = 1; q <= molkst_c::lm61; ++q) y(q) = 0.0;
  // Start of each atom's pairs in the pair vector.
  std::vector<int> start(numat + 1, 0), np(numat + 1, 0);
  int q = 0;
  for (int at = 1; at <= numat; ++at) {
    np[at] = pairs_of(nlast(at) - nfirst(at) + 1);
    start[at] = q;
    q += np[at];
  }
  int pos = 0;
  for (int a = 1; a <= numat; ++a) {
    const int pa = np[a];
    if (pa == 0) continue;
    for (int b = 1; b < a; ++b) {
      if (np[b] == 0) continue;
      formxy(w.from(pos + 1), pos, y.from(start[a] + 1), y.from(start[b] + 1), x.from(start[a] + 1), pa,
             x.from(start[b] + 1), np[b]);
    }
    const std::vector<double>& d = weights_of(orbitals_of_pairs(pa));
    for (int kl = 1; kl <= pa; ++kl) {
      double s = 0.0;
      for (int me = 1; me <= pa; ++me) s += w(++pos) * d[me - 1] * x(start[a] + me);
      y(start[a] + kl) += d[kl - 1] * s;
    }
  }
}

void ijkl(View2<const double> c1, View2<const double> c2, int nelec, int nmos, Array3<double>& dijkl,
          View1<double> w1, View1<double> w2, View1<double> w3, Array<double, 4>& xy) {
  (void)w3;
  if (nmos < 1) return;
  const int norbs = molkst_c::norbs, lm61 = molkst_c::lm61;
  const int npair = nmos * (nmos + 1) / 2;
  // The half-transformed pair densities of every active pair, then one
  // pass over the (all M.O., active M.O.) pair densities.
  std::vector<double> half(static_cast<std::size_t>(npair) * lm61 + 1);
  int p = 0;
  for (int h = 1; h <= nmos; ++h)
    for (int j = 1; j <= h; ++j) {
      pair_density(c1.col(h), c1.col(j), w1);
      partxy(w1, View1<double>(half.data() + static_cast<std::size_t>(p) * lm61, lm61), common_arrays_c::w);
      ++p;
    }
  for (int a = 1; a <= norbs; ++a)
    for (int kk = 1; kk <= nmos; ++kk) {
      pair_density(c2.col(a), c1.col(kk), w2);
      for (int pp = 1; pp <= npair; ++pp) {
        const double* y = half.data() + static_cast<std::size_t>(pp - 1) * lm61;
        double s = 0.0;
        for (int q = 1; q <= lm61; ++q) s += w2(q) * y[q - 1];
        dijkl(a, kk, pp) = s;
      }
    }
  for (int i = 1; i <= nmos; ++i)
    for (int j = 1; j <= nmos; ++j)
      for (int l = 1; l <= nmos; ++l)
        for (int m = 1; m <= l; ++m) {
          const double v = dijkl(nelec + i, j, l * (l - 1) / 2 + m);
          xy(l, m, i, j) = xy(l, m, j, i) = xy(m, l, i, j) = xy(m, l, j, i) = v;
          xy(i, j, l, m) = xy(i, j, m, l) = xy(j, i, l, m) = v;
        }
}

}  // namespace karvo
