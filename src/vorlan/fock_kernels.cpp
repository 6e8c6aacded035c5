// Coulomb and exchange terms of one atom pair, and the one-centre terms of
// one atom, on blocks of the atom-pair storage.  A pair's integrals are
// (mu nu|la si) at (ij - 1) t_B + kl, ij and kl the packed numbers of the
// orbital pairs of A (the higher-numbered atom) and B.
#include <algorithm>

#include "scf/scf.h"
#include "vorlan/vorlan.h"

namespace karvo {
namespace {

inline int packed(int x, int y) { return x >= y ? x * (x - 1) / 2 + y : y * (y - 1) / 2 + x; }

// Orbital-pair numbers of a local triangle of up to 18 orbitals.
const Fixed1<int, 19> local_fact = [] {
  Fixed1<int, 19> t;
  for (int k = 1; k <= 19; ++k) t(k) = k * (k - 1) / 2;
  return t;
}();

// A pair's local triangle, the second atom's nj orbitals first, then the
// first atom's ni: its density pt from the blocks, and half of it in ps.
void local_density(int ni, int nj, const double* pii, const double* pjj, const double* pij, double* pt, double* ps) {
  auto at = [](int a, int b) { return a * (a - 1) / 2 + b; };  // a >= b, 1-based
  for (int a = 1; a <= nj; ++a)
    for (int b = 1; b <= a; ++b) pt[at(a, b) - 1] = pjj[at(a, b) - 1];
  for (int a = 1; a <= ni; ++a) {
    for (int b = 1; b <= nj; ++b) pt[at(nj + a, b) - 1] = pij[(a - 1) * nj + b - 1];
    for (int b = 1; b <= a; ++b) pt[at(nj + a, nj + b) - 1] = pii[at(a, b) - 1];
  }
  const int size = (ni + nj) * (ni + nj + 1) / 2;
  for (int k = 0; k < size; ++k) ps[k] = 0.5 * pt[k];
}

// The local triangle's terms fl added to the blocks.
void add_local(int ni, int nj, const double* fl, double* fii, double* fjj, double* fij) {
  auto at = [](int a, int b) { return a * (a - 1) / 2 + b; };
  for (int a = 1; a <= nj; ++a)
    for (int b = 1; b <= a; ++b) fjj[at(a, b) - 1] += fl[at(a, b) - 1];
  for (int a = 1; a <= ni; ++a) {
    for (int b = 1; b <= nj; ++b) fij[(a - 1) * nj + b - 1] += fl[at(nj + a, b) - 1];
    for (int b = 1; b <= a; ++b) fii[at(a, b) - 1] += fl[at(nj + a, nj + b) - 1];
  }
}

}  // namespace

void jab_for_vorlan(const double* pja, const double* pjb, const double* w, double* fa, double* fb) {
  double da[10], db[10];
  for (int a = 1, q = 0; a <= 4; ++a)
    for (int b = 1; b <= a; ++b, ++q) {
      const int ab = (a - 1) * 4 + b - 1, ba = (b - 1) * 4 + a - 1;
      da[q] = a == b ? pja[ab] : pja[ab] + pja[ba];
      db[q] = a == b ? pjb[ab] : pjb[ab] + pjb[ba];
    }
  for (int r = 0; r < 10; ++r) {
    const double* row = w + 10 * r;
    double s = 0.0;
    for (int q = 0; q < 10; ++q) {
      fb[q] += da[r] * row[q];
      s += row[q] * db[q];
    }
    fa[r] += s;
  }
}

namespace {

// The pair terms of focd2z (through fockdorbs) for NI orbitals on the
// first atom and NJ on the second, sizes known: the same operations in
// the same order on the same local triangle, so the same bits.
template <int NI, int NJ>
void pair_terms(const double* pii, const double* pjj, const double* pij, const double* w, double* fii, double* fjj,
                double* fij) {
  constexpr int n = NI + NJ, size = n * (n + 1) / 2;
  auto at = [](int a, int b) { return a * (a - 1) / 2 + b; };  // a >= b, 1-based
  double pt[size], ps[size], fl[size];
  for (int k = 0; k < size; ++k) fl[k] = 0.0;
  local_density(NI, NJ, pii, pjj, pij, pt, ps);
  int pos = 0;
  for (int i = NJ + 1; i <= n; ++i)
    for (int j = NJ + 1; j <= i; ++j) {
      const double aa = i == j ? 1.0 : 2.0;
      for (int k = 1; k <= NJ; ++k)
        for (int l = 1; l <= k; ++l) {
          const double bb = k == l ? 1.0 : 2.0, v = w[pos++];
          const int ij = at(i, j) - 1, kl = at(k, l) - 1;
          fl[ij] += bb * v * pt[kl];
          fl[kl] += aa * v * pt[ij];
          const double x = 0.25 * aa * v * bb;
          const int ik = at(i, k) - 1, il = at(i, l) - 1, jk = at(j, k) - 1, jl = at(j, l) - 1;
          fl[ik] -= x * ps[jl];
          fl[il] -= x * ps[jk];
          fl[jk] -= x * ps[il];
          fl[jl] -= x * ps[ik];
        }
    }
  add_local(NI, NJ, fl, fii, fjj, fij);
}

}  // namespace

void sps_for_vorlan(int ni, const double* pii, const double* pjj, const double* pij, const double* w, double* fii,
                    double* fjj, double* fij) {
  if (ni == 4)
    pair_terms<4, 1>(pii, pjj, pij, w, fii, fjj, fij);
  else
    pair_terms<1, 4>(pii, pjj, pij, w, fii, fjj, fij);
}

void kab_for_vorlan(const double* pab, const double* w, double* fab) {
  // pair[a][b] = packed(a + 1, b + 1) - 1, a table the loops unroll over.
  static constexpr int pair[4][4] = {{0, 1, 3, 6}, {1, 2, 4, 7}, {3, 4, 5, 8}, {6, 7, 8, 9}};
  for (int mu = 0; mu < 4; ++mu)
    for (int la = 0; la < 4; ++la) {
      double sum = 0.0;
      for (int nu = 0; nu < 4; ++nu) {
        const double* row = w + pair[mu][nu] * 10;
        for (int si = 0; si < 4; ++si) sum += pab[nu * 4 + si] * row[pair[la][si]];
      }
      fab[mu * 4 + la] -= 0.5 * sum;
    }
}

void fock1_for_vorlan(double* f, const double* p, View1<const double> w, int& kr, int n, int t) {
  // Full squares of the atom's density.
  double ps[81];
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= n; ++l) ps[(k - 1) * n + l - 1] = p[packed(k, l) - 1];
  const double* wv = w.data() + kr;  // wv[(c - 1) t + r - 1] = W(r, c)
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      const int ij = packed(i, j);
      double sum = 0.0;
      for (int k = 1; k <= n; ++k) {
        const int jk = packed(j, k);
        for (int l = 1; l <= n; ++l) {
          const double pkl = ps[(k - 1) * n + l - 1];
          sum += pkl * (wv[(packed(k, l) - 1) * t + ij - 1] - 0.5 * wv[(packed(i, l) - 1) * t + jk - 1]);
        }
      }
      f[ij - 1] += sum;
    }
  kr += t * t;
}

void focd2z(int ni, int nj, double* fii, double* fjj, double* fij, const double* pii, const double* pjj,
            const double* pij, View1<const double> wj, View1<const double> wk, bool self, int& kr) {
  const int ti = ni * (ni + 1) / 2, tj = nj * (nj + 1) / 2;
  if (self) {
    // An atom with its own images: the Coulomb term once, into its block.
    for (int ij = 1; ij <= ti; ++ij) {
      double sum = 0.0;
      for (int k = 1, kl = 1; k <= ni; ++k)
        for (int l = 1; l <= k; ++l, ++kl) sum += (k == l ? 1.0 : 2.0) * pii[kl - 1] * wj(kr + (ij - 1) * tj + kl);
      fii[ij - 1] += sum;
    }
    kr += ti * tj;
    return;
  }
  // Local triangle: B's orbitals 1..nj, then A's nj+1..nj+ni.
  const int n = ni + nj, size = n * (n + 1) / 2;
  double pt[171], ps[171], fl[171], none[171];  // the first size elements are used
  std::fill(pt, pt + size, 0.0);
  std::fill(fl, fl + size, 0.0);
  std::fill(none, none + size, 0.0);
  local_density(ni, nj, pii, pjj, pij, pt, ps);
  const View1<double> f(fl, size);
  const View1<const double> vt(pt, size), vs(ps, size), vn(none, size);
  const View1<const int> ifact(local_fact.data(), 19);
  int kk = kr;
  if (wj.data() == wk.data()) {
    fockdorbs(nj + 1, n, 1, nj, f, vs, vt, wj, kk, ifact);
  } else {
    // Coulomb integrals and exchange integrals apart (translation vectors).
    fockdorbs(nj + 1, n, 1, nj, f, vn, vt, wj, kk, ifact);
    kk = kr;
    fockdorbs(nj + 1, n, 1, nj, f, vs, vn, wk, kk, ifact);
  }
  kr = kk;
  add_local(ni, nj, fl, fii, fjj, fij);
}

}  // namespace karvo
