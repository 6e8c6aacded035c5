// The C.I. matrix over the microstates: the energy of one microstate, and
// the elements between microstates that differ by one or two electrons,
// with the phase of the spin-orbital order alpha 1, beta 1, alpha 2, ...
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ci/ci.h"
#include "ci/meci_c.h"

namespace karvo {
namespace {

inline double sign_of(int n) { return n % 2 == 0 ? 1.0 : -1.0; }

// Occupied spin orbitals of the strings strictly between positions lo and hi.
int between(View1<const int> a, View1<const int> b, int lo, int hi) {
  int n = 0;
  for (int m = lo + 1; m < hi; ++m) n += a(m) + b(m);
  return n;
}

// First and second position where the strings differ.
void differ(View1<const int> x, View1<const int> y, int nmos, int& i, int& j) {
  i = j = 0;
  for (int m = 1; m <= nmos; ++m)
    if (x(m) != y(m)) {
      if (i == 0)
        i = m;
      else if (j == 0)
        j = m;
    }
}

// First and second position where x is below y.
void below(View1<const int> x, View1<const int> y, int nmos, int& i, int& j) {
  i = j = 0;
  for (int m = 1; m <= nmos; ++m)
    if (x(m) < y(m)) {
      if (i == 0)
        i = m;
      else if (j == 0)
        j = m;
    }
}

// One electron of the spin of `moved` goes from orbital i to j; `other`
// is the string of the other spin.
double single(View1<const int> moved, View1<const int> other, int i, int j, int n, int nmos,
              const Array<double, 4>& xy) {
  double s = 0.0;
  for (int m = 1; m <= nmos; ++m) {
    const double jp = xy(i, j, m, m), kp = xy(i, m, j, m);
    s += (jp - kp) * (moved(m) - meci_c::occa(m)) + jp * (other(m) - meci_c::occa(m));
  }
  return sign_of(n) * s;
}

// Room for one more partner in the row being built.
void store_partner() {
  using namespace meci_c;
  if (is > ispqr.extent(2)) {
    Array2<int> wider(ispqr.extent(1), 2 * ispqr.extent(2));
    wider.fill(-99999);
    for (long c = 1; c <= ispqr.extent(2); ++c)
      for (long r = 1; r <= ispqr.extent(1); ++r) wider(r, c) = ispqr(r, c);
    ispqr = std::move(wider);
  }
  ispqr(iiloop, is) = jloop;
  ++is;
}

}  // namespace

double diagi(View1<const int> alpha, View1<const int> beta, View1<const double> e, const Array<double, 4>& xy,
             int nmos) {
  double x = 0.0;
  for (int m = 1; m <= nmos; ++m) {
    if (alpha(m) == 0) continue;
    x += e(m);
    for (int n = 1; n <= nmos; ++n) {
      const double j = xy(m, m, n, n);
      x += 0.5 * (j - xy(m, n, m, n)) * alpha(n) + j * beta(n);
    }
  }
  for (int m = 1; m <= nmos; ++m) {
    if (beta(m) == 0) continue;
    x += e(m);
    for (int n = 1; n < m; ++n) x += (xy(m, m, n, n) - xy(m, n, m, n)) * beta(n);
  }
  return x;
}

double aababc(View1<const int> ia, View1<const int> ib, View1<const int> ja, int nmos, const Array<double, 4>& xy) {
  int i, j;
  differ(ia, ja, nmos, i, j);
  return single(ia, ib, i, j, ib(i) + between(ia, ib, i, j), nmos, xy);
}

double babbbc(View1<const int> ia, View1<const int> ib, View1<const int> jb, int nmos, const Array<double, 4>& xy) {
  int i, j;
  differ(ib, jb, nmos, i, j);
  return single(ib, ia, i, j, between(ia, ib, i, j) + ia(j), nmos, xy);
}

double aabacd(View1<const int> ia, View1<const int> ib, View1<const int> ja, View1<const int> jb, int nmos,
              const Array<double, 4>& xy) {
  int i, j, k, l;
  below(ia, ja, nmos, i, j);
  below(ja, ia, nmos, k, l);
  const int n = between(ja, jb, i, j) + jb(i) + between(ia, ib, k, l) + ib(k);
  return sign_of(n) * (xy(i, k, j, l) - xy(i, l, k, j));
}

double babbcd(View1<const int> ia, View1<const int> ib, View1<const int> ja, View1<const int> jb, int nmos,
              const Array<double, 4>& xy) {
  int i, j, k, l;
  below(ib, jb, nmos, i, j);
  below(jb, ib, nmos, k, l);
  const int n = between(ja, jb, i, j) + ja(j) + between(ia, ib, k, l) + ia(l);
  return sign_of(n) * (xy(i, k, j, l) - xy(i, l, j, k));
}

double aabbcd(View1<const int> ia, View1<const int> ib, View1<const int> ja, View1<const int> jb, int nmos,
              const Array<double, 4>& xy) {
  int a1, a2, b1, b2;
  differ(ia, ja, nmos, a1, a2);
  differ(ib, jb, nmos, b1, b2);
  if (a1 == b1 && a2 == b2 && ia(a1) != ib(a1)) store_partner();
  const int p = ia(a1) >= ja(a1) ? a1 : a2, q = p == a1 ? a2 : a1;
  const int r = ib(b1) >= jb(b1) ? b1 : b2, u = r == b1 ? b2 : b1;
  int n = 0;
  if (r < p) n += ib(p) + ia(r);
  if (u < q) n += jb(q) + ja(u);
  if ((r < p) != (u < q)) ++n;
  for (int m = std::min(p, r); m <= std::max(p, r); ++m) n += ia(m) + ib(m);
  for (int m = std::min(q, u); m <= std::max(q, u); ++m) n += ja(m) + jb(m);
  return sign_of(n) * xy(p, q, r, u);
}

void mecih(View1<const double> diag, View1<double> matrix, int nmos, int lab, const Array<double, 4>& xy) {
  using namespace meci_c;
  long pos = 0;
  for (int s = 1; s <= lab; ++s) {
    is = 2;
    iiloop = s;
    const View1<const int> ia(&microa(1, s), nmos), ib(&microb(1, s), nmos);
    for (int t = 1; t <= s; ++t) {
      const View1<const int> ja(&microa(1, t), nmos), jb(&microb(1, t), nmos);
      int da = 0, db = 0;
      for (int m = 1; m <= nmos; ++m) {
        da += std::abs(ia(m) - ja(m));
        db += std::abs(ib(m) - jb(m));
      }
      double x = 0.0;
      // (Microstates with different electron counts, possible with
      // MICROS, do not couple either.)
      if (da + db >= 5 || nalmat(s) != nalmat(t) || db % 2 != 0) {
        x = 0.0;
      } else if (da + db == 4) {
        jloop = t;
        x = da == 0 ? babbcd(ia, ib, ja, jb, nmos, xy) : da == 2 ? aabbcd(ia, ib, ja, jb, nmos, xy)
                                                                : aabacd(ia, ib, ja, jb, nmos, xy);
      } else if (da == 2) {
        x = aababc(ia, ib, ja, nmos, xy);
      } else if (db == 2) {
        x = babbbc(ia, ib, jb, nmos, xy);
      } else {
        x = diag(s);
      }
      matrix(++pos) = x;
    }
    ispqr(s, 1) = is - 1;
  }
}

}  // namespace karvo
