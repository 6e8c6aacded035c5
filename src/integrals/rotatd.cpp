// Body of the pair integrals: the local frame, the local integrals with d
// orbitals in the multipole model, the rotation of all local integrals into
// the molecular frame, the PM7 adjustments and the core-core term.
#include <cmath>

#include "integrals/frame.h"
#include "integrals/integrals.h"
#include "integrals/mndod_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {
namespace {

// Transformation block t (1 ss .. 6 dd): pointer and leading dimension.
struct Block {
  double* p;
  int ld;
};

Block block(int t) {
  static double one = 1.0;
  using namespace mndod_c;
  switch (t) {
    case 1:
      return {&one, 1};
    case 2:
      return {sp.data(), 3};
    case 3:
      return {pp.data(), 6};
    case 4:
      return {sd.data(), 5};
    case 5:
      return {dp.data(), 15};
    default:
      return {d_d.data(), 15};
  }
}

// Local orbitals used for the d integrals of an atom.
int local_orbitals(int ni) {
  using parameters_c::dorbs;
  using parameters_c::natorb;
  if (dorbs(ni)) return 9;
  return natorb(ni) <= 1 ? 1 : 4;
}

// Intermediate of the two half-transformations: x[a][q], A's local
// distribution a and B's molecular distribution q.
double xhalf[45][45];

// Molecular distributions of the orbital squares.
constexpr int pdiag[3] = {3, 6, 10};
constexpr int ddiag[5] = {15, 21, 28, 36, 45};

}  // namespace

void rotmat(int ni, int nj, const double* xi, const double* xj, double& r) {
  using namespace mndod_c;
  double v[3] = {xj[0] - xi[0], xj[1] - xi[1], xj[2] - xi[2]};
  double rxy = std::sqrt(v[0] * v[0] + v[1] * v[1]);
  r = std::sqrt(rxy * rxy + v[2] * v[2]);
  double st = rxy / r, ct, cf, sf;
  if (st <= 1.0e-7) {
    double sgn = v[2] > 0.0 ? 1.0 : v[2] < 0.0 ? -1.0 : 0.0;
    st = sf = 0.0;
    ct = cf = sgn;
  } else {
    cf = v[0] / rxy;
    sf = v[1] / rxy;
    ct = v[2] / r;
  }
  const bool with_d = parameters_c::dorbs(ni) || parameters_c::dorbs(nj);
  double p[3][3], d[5][5];
  frame_coefficients(cf, sf, ct, st, 0.8660254037841, with_d, p, d);
  // R(a, o): local orbital a, molecular orbital o, over all nine orbitals.
  double rr[9][9] = {};
  rr[0][0] = 1.0;
  for (int a = 0; a < 3; ++a)
    for (int m = 0; m < 3; ++m) {
      prot(a + 1, m + 1) = p[a][m];
      rr[a + 1][m + 1] = p[a][m];
    }
  if (with_d)
    for (int a = 0; a < 5; ++a)
      for (int m = 0; m < 5; ++m) {
        drot(a + 1, m + 1) = d[a][m];
        rr[a + 4][m + 4] = d[a][m];
      }
  // Product tables: coefficient of local pair (a, b) in molecular pair (mu, nu).
  const int last = with_d ? 6 : 3;
  for (int t = 2; t <= last; ++t) {
    Block bl = block(t);
    double* out = bl.p;
    for (int row = 1; row <= block_size[t - 1]; ++row) {
      int km = members(t, row), mu = orb1(km) - 1, nu = orb2(km) - 1;
      for (int col = 1; col <= block_size[t - 1]; ++col) {
        int kl = members(t, col), a = orb1(kl) - 1, bb = orb2(kl) - 1;
        double c = rr[a][mu] * rr[bb][nu];
        if (a != bb) c += rr[bb][mu] * rr[a][nu];
        out[(row - 1) + bl.ld * (col - 1)] = c;
      }
    }
  }
}

double charg(double r, int l1, int l2, int m, double da, double db, double a) {
  auto t = [r, a](double z, double x) { return 1.0 / std::sqrt((r + z) * (r + z) + x * x + a); };
  const double dA = da / std::sqrt(2.0), dB = db / std::sqrt(2.0);
  switch (l1 * 100 + l2 * 10 + m) {
    case 0:
      return t(0.0, 0.0);
    case 10:
      return 0.5 * (t(db, 0.0) - t(-db, 0.0));
    case 20:
      return 0.25 * (t(-db, 0.0) - 2.0 * t(0.0, db) + t(db, 0.0));
    case 100:
      return 0.5 * (-t(da, 0.0) + t(-da, 0.0));
    case 110:
      return 0.25 * (t(da - db, 0.0) + t(db - da, 0.0) - t(-da - db, 0.0) - t(da + db, 0.0));
    case 111:
      return 0.5 * (t(0.0, da - db) - t(0.0, da + db));
    case 120:
      return 0.125 * (t(-da - db, 0.0) - 2.0 * t(-da, db) + t(db - da, 0.0) - t(da - db, 0.0) + 2.0 * t(da, db) -
                      t(da + db, 0.0));
    case 121:
      return 0.25 * (-t(-dB, da - dB) + t(dB, da - dB) + t(-dB, da + dB) - t(dB, da + dB));
    case 200:
      return 0.25 * (t(-da, 0.0) - 2.0 * t(0.0, da) + t(da, 0.0));
    case 210:
      return 0.125 * (-t(-da - db, 0.0) + 2.0 * t(-db, da) - t(da - db, 0.0) + t(db - da, 0.0) - 2.0 * t(db, da) +
                      t(da + db, 0.0));
    case 211:
      return 0.25 * (-t(dA, dA - db) + t(-dA, dA - db) + t(dA, dA + db) - t(-dA, dA + db));
    case 220: {
      double tm = t(0.0, da - db), tp = t(0.0, da + db), ts = t(0.0, std::sqrt(da * da + db * db));
      return 0.0625 * (t(-da - db, 0.0) + t(da + db, 0.0) + t(db - da, 0.0) + t(da - db, 0.0) - 2.0 * t(-da, db) -
                       2.0 * t(-db, da) - 2.0 * t(da, db) - 2.0 * t(db, da) + 2.0 * tm + 2.0 * tp) -
             0.015625 * (4.0 * tm + 4.0 * tp - 8.0 * ts);
    }
    case 221:
      return 0.125 * (t(dA - dB, dA - dB) - t(dA + dB, dA - dB) - t(-dA - dB, dA - dB) + t(dB - dA, dA - dB) -
                      t(dA - dB, dA + dB) + t(dA + dB, dA + dB) + t(-dA - dB, dA + dB) - t(dB - dA, dA + dB));
    case 222:
      return 0.25 * (t(0.0, da - db) + t(0.0, da + db) - 2.0 * t(0.0, std::sqrt(da * da + db * db)));
    default:
      return 0.0;
  }
}

namespace {

// Multipole content of a local distribution (packed number 1..45, 0 the
// core): its terms of order l and component m with their coefficients.
struct Terms {
  int n = 0;
  int l[3] = {}, m[3] = {};
  double c[3] = {};
};

const Terms* distribution_terms() {
  static Terms t[46];
  static bool made = false;
  if (made) return t;
  using namespace mndod_c;
  t[0].n = 1;
  t[0].c[0] = 1.0;
  for (int k = 1; k <= 45; ++k) {
    int p = indexd(orb1(k), orb2(k));
    for (int l = 0; l <= 2; ++l)
      for (int m = -2; m <= 2; ++m)
        if (ch(p, l, m) != 0.0) {
          Terms& x = t[k];
          x.l[x.n] = l;
          x.m[x.n] = m;
          x.c[x.n] = ch(p, l, m);
          ++x.n;
        }
  }
  made = true;
  return t;
}

// The multipoles of one pair at distance r (bohr).  A multipole is fixed by
// its class: the shell-pair type of its distribution and its order (0 ss,
// 1 sp l1, 2 pp l0, 3 pp l2, 4 sd l2, 5 pd l1, 6 dd l0, 7 dd l2, 8 core),
// which gives its charge separation and additive term.  The interactions of
// two classes are made once per pair and component.
class Multipoles {
 public:
  Multipoles(int ni, int nj, double r) : r_(r) {
    side(ni, sep_[0], rho_[0]);
    side(nj, sep_[1], rho_[1]);
  }
  // Integral (in hartree) of A's local distribution ij with B's kl (0 the core).
  double integral(int ij, int kl) {
    const Terms* t = distribution_terms();
    const Terms &a = t[ij], &b = t[kl];
    const int ta = ij == 0 ? 0 : mndod_c::blk(ij), tb = kl == 0 ? 0 : mndod_c::blk(kl);
    double sum = 0.0;
    for (int x = 0; x < a.n; ++x)
      for (int y = 0; y < b.n; ++y) {
        if (a.m[x] != b.m[y]) continue;
        int m = a.m[x] < 0 ? -a.m[x] : a.m[x];
        sum += a.c[x] * b.c[y] * value(cls(ta, a.l[x]), cls(tb, b.l[y]), a.l[x], b.l[y], m);
      }
    return sum;
  }

 private:
  static int cls(int t, int l) {
    switch (t) {
      case 0: return 8;
      case 1: return 0;
      case 2: return 1;
      case 3: return l == 0 ? 2 : 3;
      case 4: return 4;
      case 5: return 5;
      default: return l == 0 ? 6 : 7;
    }
  }
  static void side(int e, double* sep, double* rho) {
    using parameters_c::ddp;
    using parameters_c::po;
    constexpr int type[8] = {1, 2, 3, 3, 4, 5, 6, 6};
    for (int c = 0; c < 8; ++c) {
      sep[c] = ddp(type[c], e);
      rho[c] = po(type[c], e);
    }
    sep[0] = sep[2] = sep[6] = sep[8] = 0.0;
    rho[2] = po(7, e);
    rho[6] = po(8, e);
    rho[8] = po(9, e);
  }
  double value(int ca, int cb, int la, int lb, int m) {
    double& v = cache_[ca][cb][m];
    if (!have_[ca][cb][m]) {
      double a = rho_[0][ca] + rho_[1][cb];
      v = charg(r_, la, lb, m, sep_[0][ca], sep_[1][cb], a * a);
      have_[ca][cb][m] = true;
    }
    return v;
  }
  double r_;
  double sep_[2][9], rho_[2][9];
  double cache_[9][9][3];
  bool have_[9][9][3] = {};
};

}  // namespace

double rijkl(int ni, int nj, int ij, int kl, double r) { return Multipoles(ni, nj, r).integral(ij, kl); }

void reppd2(int ni, int nj, double r, View1<const double> ri, View1<double> rep, Fixed2<double, 10, 2>& core) {
  using namespace mndod_c;
  using parameters_c::dorbs;
  using parameters_c::tore;
  // The 34 local sp integrals from the 22 distinct values.
  constexpr int from_ri[35] = {0,  1,  5,  11, 12, 12, 2,  6,  13, 14, 14, 3,  8,  16, 18, 18, 7, 15,
                               10, 20, 4,  9,  17, 19, 21, 7,  15, 10, 20, 22, 4,  9,  17, 21, 19};
  for (int n = 1; n <= 34; ++n) rep(n) = ri(from_ri[n]);
  if (!dorbs(ni) && !dorbs(nj)) return;
  const double e = funcon_c::fpc(4);
  double pc = 0.0, wt = 1.0;
  if (molkst_c::method_pm7) to_point(r * funcon_c::fpc(3), pc, wt);
  const int na = local_orbitals(ni), nb = local_orbitals(nj);
  const int da = na * (na + 1) / 2, db = nb * (nb + 1) / 2;
  Multipoles mp(ni, nj, r);
  for (int n = 35; n <= 491; ++n) {
    int ij = ij_loc(n), kl = kl_loc(n);
    if (ij > da || kl > db) {
      rep(n) = 0.0;
      continue;
    }
    int s = isym(n);
    if (s > 34) {
      rep(n) = rep(s);
    } else if (s < -34) {
      rep(n) = -rep(-s);
    } else {
      double v = e * mp.integral(ij, kl);
      if (molkst_c::method_pm7) {
        bool squares = orb1(ij) == orb2(ij) && orb1(kl) == orb2(kl);
        v = squares ? v * wt + (1.0 - wt) * pc : v * wt;
      }
      rep(n) = v;
    }
  }
  // Core integrals of the d distributions: s dsig, psig dsig, dsig dsig,
  // ppi dpi, dpi dpi, ddel ddel.
  constexpr int dist[6] = {11, 12, 15, 18, 21, 36};
  for (int k = 5; k <= 10; ++k) core(k, 1) = core(k, 2) = 0.0;
  for (int k = 0; k < 6; ++k) {
    if (dorbs(ni)) core(k + 5, 1) = -e * tore(nj) * mp.integral(dist[k], 0);
    if (dorbs(nj)) core(k + 5, 2) = -e * tore(ni) * mp.integral(0, dist[k]);
  }
}

void tx(int da, int db, View1<const double> rep) {
  using namespace mndod_c;
  for (int a = 0; a < da; ++a)
    for (int q = 0; q < db; ++q) xhalf[a][q] = 0.0;
  const int last = da <= 10 && db <= 10 ? 34 : 491;
  for (int n = 1; n <= last; ++n) {
    int ij = ij_loc(n), kl = kl_loc(n);
    if (ij > da || kl > db) continue;
    double v = rep(n);
    if (v == 0.0) continue;
    int t = blk(kl), col = pos(kl);
    Block bl = block(t);
    const double* c = bl.p + bl.ld * (col - 1);
    double* x = xhalf[ij - 1];
    for (int row = 1; row <= block_size[t - 1]; ++row) x[members(t, row) - 1] += v * c[row - 1];
  }
}

void rotatd(int ni, int nj, const double* xi, const double* xj, View1<double> w, int& kr, double& enuc) {
  using namespace mndod_c;
  using parameters_c::iod;
  using parameters_c::natorb;
  using parameters_c::tore;
  double r;
  rotmat(ni, nj, xi, xj, r);
  double ri[22], gab;
  reppd(ni, nj, r, View1<double>(ri, 22), gab);
  double rb = r / funcon_c::fpc(3);
  spcore(ni, nj, rb, cored);
  double pc = 0.0, wt = 1.0;
  if (molkst_c::method_pm7) to_point(r, pc, wt);
  double rep[491];
  reppd2(ni, nj, rb, View1<const double>(ri, 22), View1<double>(rep, 491), cored);
  if (molkst_c::method_pm7) {
    // Charged rows tend to point charges, the others vanish.
    constexpr bool charged[11] = {false, true, false, true, true, false, false, true, false, true, true};
    for (int k = 1; k <= 10; ++k) {
      if (charged[k]) {
        cored(k, 1) = cored(k, 1) * wt - tore(nj) * pc * (1.0 - wt);
        cored(k, 2) = cored(k, 2) * wt - tore(ni) * pc * (1.0 - wt);
      } else {
        cored(k, 1) *= wt;
        cored(k, 2) *= wt;
      }
    }
  }
  const int na = natorb(ni), nb = natorb(nj);
  const int da = na * (na + 1) / 2, db = nb * (nb + 1) / 2;
  if (na * nb > 0) {
    tx(da, db, View1<const double>(rep, 491));
    // Second half: over A's local distributions of each block.
    for (int p = 1; p <= da; ++p) {
      int t = blk(p), row = pos(p);
      Block bl = block(t);
      double* out = &w((p - 1) * db + 1);
      for (int q = 0; q < db; ++q) out[q] = 0.0;
      for (int col = 1; col <= block_size[t - 1]; ++col) {
        double c = bl.p[(row - 1) + bl.ld * (col - 1)];
        if (c == 0.0) continue;
        const double* x = xhalf[members(t, col) - 1];
        for (int q = 0; q < db; ++q) out[q] += c * x[q];
      }
    }
    if (molkst_c::method_pm7) {
      auto at = [&](int p, int q) -> double& { return w((p - 1) * db + q); };
      const double ss = w(1);
      // Shift a set of block values so that their mean is (ss|ss).
      auto level = [&](const int* ps, int np, const int* qs, int nq) {
        double mean = 0.0;
        for (int i = 0; i < np; ++i)
          for (int j = 0; j < nq; ++j) mean += at(ps[i], qs[j]);
        double shift = ss - mean / (np * nq);
        for (int i = 0; i < np; ++i)
          for (int j = 0; j < nq; ++j) at(ps[i], qs[j]) += shift;
      };
      const int one[1] = {1};
      auto core_levels = [&](int k, bool with_p) {
        if (with_p) {
          double c = cored(1, k) - (cored(3, k) + 2.0 * cored(4, k)) / 3.0;
          cored(3, k) += c;
          cored(4, k) += c;
        }
        double c = cored(1, k) - (cored(7, k) + 2.0 * cored(9, k) + 2.0 * cored(10, k)) / 5.0;
        cored(7, k) += c;
        cored(9, k) += c;
        cored(10, k) += c;
      };
      const bool tm_a = iod(ni) > 0 && na == 9, tm_b = iod(nj) > 0 && nb == 9;
      if (tm_a) {
        if (nb > 1) level(ddiag, 5, pdiag, 3);
        level(ddiag, 5, one, 1);
        core_levels(1, nb > 1);
      }
      if (tm_b) {
        if (tm_a) level(ddiag, 5, ddiag, 5);
        if (na > 1) level(pdiag, 3, ddiag, 5);
        level(one, 1, ddiag, 5);
        core_levels(2, na > 1);
      }
    }
  }
  kr += da * db;
  ccrep(ni, nj, rb, enuc, gab);
}

}  // namespace karvo
