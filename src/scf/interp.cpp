// Camp-King interpolation: the turn of the occupied space between two
// cycles as a rotation along one coordinate x (0 this cycle, 1 the cycle
// before), with the energy fitted by cubics along x.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "scf/scf.h"

namespace karvo {
namespace {

constexpr int max_points = 12;
double xs[max_points], fs[max_points], dfs[max_points];
int npnts = 0;
double xold = 1.0, xnow = 0.0, xhigh = 0.0, xlow = 0.0, xmin = 0.0;
int icalcn = -1;
bool debug = false;

// The occupied-virtual Fock block of the orbitals in basis (n x n):
// work(:, a) = F basis(:, o+a), fock(j, a) = basis(:, j) . work(:, a).
void ov_block(int n, int o, int v, View1<const double> f, View1<const double> basis, View1<double> work,
              View1<double> fock) {
  if (o < 1 || v < 1) return;
  const std::size_t nn = static_cast<std::size_t>(n);
  std::vector<double> full(nn * nn);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      const double x = f(ipack(i, j));
      full[(i - 1) + nn * (j - 1)] = x;
      full[(j - 1) + nn * (i - 1)] = x;
    }
  mxm(View1<const double>(full.data(), static_cast<long>(full.size())), n, basis.from(static_cast<long>(n) * o + 1), n,
      work, v);
  mtxm(basis, o, work, n, fock, v);
}

void copy(View1<const double> from, View1<double> to, long count) {
  for (long i = 1; i <= count; ++i) to(i) = from(i);
}

// Gram-Schmidt over the columns in the given order; a column that stays
// dependent gets unit elements, at most n of them per call.
void gram_schmidt(View1<double> u, int n, int nd, bool backwards) {
  auto col = [&](int j) { return u.data() + static_cast<long>(nd) * (j - 1); };
  auto norm2 = [&](const double* c) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += c[i] * c[i];
    return s;
  };
  auto scale = [&](double* c, double s) {
    const double r = 1.0 / std::sqrt(s);
    for (int i = 0; i < n; ++i) c[i] *= r;
  };
  int k = 0;
  for (int step = 1; step <= n; ++step) {
    const int j = backwards ? n + 1 - step : step;
    double* cj = col(j);
    bool need_unit = false;
    double s = norm2(cj);
    if (std::fabs(s) < 1.0e-20)
      need_unit = true;
    else
      scale(cj, s);
    if (step == 1) {
      if (need_unit) cj[++k - 1] = 1.0;
      continue;
    }
    for (;;) {
      if (need_unit) {
        if (k >= n) break;  // every unit element tried: the column stays as it is
        cj[++k - 1] = 1.0;
      }
      need_unit = true;
      for (int pass = 1; pass <= 3; ++pass) {
        for (int done = 1; done < step; ++done) {
          const double* cl = col(backwards ? n + 1 - done : done);
          double d = 0.0;
          for (int i = 0; i < n; ++i) d += cj[i] * cl[i];
          for (int i = 0; i < n; ++i) cj[i] -= d * cl[i];
        }
        s = norm2(cj);
        if (!(std::fabs(s) >= 1.0e-20)) break;
        if (s >= 0.01) {
          scale(cj, s);
          need_unit = false;
          break;
        }
        if (pass == 3) break;
        scale(cj, s);
      }
      if (!need_unit) break;
    }
  }
}

}  // namespace

void schmit(View1<double> u, int n, int nd) { gram_schmidt(u, n, nd, false); }
void schmib(View1<double> u, int n, int nd) { gram_schmidt(u, n, nd, true); }

void spline(double* x, double* f, double* df, double xhi, double xlo, double& xbest, double& fbest, int n) {
  auto X = [&](int i) -> double& { return x[i - 1]; };
  auto F = [&](int i) -> double& { return f[i - 1]; };
  auto DF = [&](int i) -> double& { return df[i - 1]; };
  const double xt = X(n), ft = F(n), dt = DF(n);
  double bx = xt, bf = ft;
  int i = n - 1;
  for (; i >= 1 && xt <= X(i); --i) {
    X(i + 1) = X(i);
    F(i + 1) = F(i);
    DF(i + 1) = DF(i);
  }
  X(i + 1) = xt;
  F(i + 1) = ft;
  DF(i + 1) = dt;
  if (n == 1) {
    xbest = bx;
    fbest = bf;
    return;
  }
  const double lower = std::fmax(xlo, X(1) - (DF(1) > 0.0 ? 2.0 : 1.0) * (X(2) - X(1)));
  const double upper = std::fmin(xhi, X(n) + (DF(n) > 0.0 ? 1.0 : 2.0) * (X(n) - X(n - 1)));
  for (int j = 1; j <= n - 1; ++j) {
    if (F(j) < bf) {
      bf = F(j);
      bx = X(j);
    }
    const double h = X(j + 1) - X(j);
    if (h <= 1.0e-8) continue;
    const double s = (F(j + 1) - F(j)) / h;
    const double c3 = (DF(j) + DF(j + 1) - 2.0 * s) / (h * h);
    const double c2 = (3.0 * s - 2.0 * DF(j) - DF(j + 1)) / h;
    auto cubic = [&](double t) { return F(j) + DF(j) * t + c2 * t * t + c3 * t * t * t; };
    auto candidate = [&](double t) {
      const double v = cubic(t);
      if (v <= bf) {
        bf = v;
        bx = X(j) + t;
      }
    };
    const double tlo = j == 1 ? lower - X(1) : 0.0;
    const double thi = j == n - 1 ? upper - X(n - 1) : h;
    const double w = 3.0 * c3 * DF(j), c = c2 * c2;
    double t = NAN;
    if (w <= c) {
      if (c2 <= 0.0) {
        if (!(std::fabs(c2) > 1.0e10 * std::fabs(c3)) && c3 != 0.0) t = (std::sqrt(c - w) - c2) / (3.0 * c3);
      } else if (c > 500.0 * std::fabs(w)) {
        const double z = w / c;
        t = (((0.039063 * z + 0.0625) * z + 0.125) * z + 0.5) * DF(j) / (-c2);
      } else if (c3 != 0.0) {
        t = (std::sqrt(c - w) - c2) / (3.0 * c3);
      }
    }
    if (std::isfinite(t) && tlo <= t && t <= thi) candidate(t);
    if (j == 1) candidate(tlo);
    if (j == n - 1) candidate(thi);
  }
  xbest = bx;
  fbest = bf;
}

void interp(int o, int v, int& mode, double e, View1<const double> f, View1<double> c, View1<double> angles,
            View1<double> vec, View1<double> fock, View1<double> p, View1<double> h, View1<double> vecl,
            double& eold) {
  const int n = molkst_c::norbs;
  const long nn = n;
  const int m = std::min(o, v);
  if (molkst_c::numcal != icalcn) {
    icalcn = molkst_c::numcal;
    npnts = 0;
    debug = has_keyword("INTERP");
  }
  // Matrices with leading dimension n (fock: o x v, vecl: o x o, leading dimension o).
  auto C = [&](int i, int j) -> double& { return c(i + nn * (j - 1)); };
  auto VEC = [&](int i, int j) -> double& { return vec(i + nn * (j - 1)); };
  auto P = [&](int i, int j) -> double& { return p(i + nn * (j - 1)); };
  auto FOCK = [&](int i, int j) -> double& { return fock(i + static_cast<long>(o) * (j - 1)); };
  // A fresh start from the orbitals in c (also when there is nothing to
  // interpolate: no occupied-virtual pair, or no turn between the cycles).
  auto start_from_c = [&] {
    ov_block(n, o, v, f, c, p, fock);
    copy(c, vec, nn * n);
    xold = 1.0;
    eold = e;
    mode = 2;
  };
  int index_new = 0;
  double x_new = 0.0;
  if (mode != 2) {
    if (mode != 3) {
      start_from_c();
      return;
    }
    if (npnts >= max_points) {
      // No room for another point: end the series.
      copy(c, vec, nn * n);
      mode = 2;
      eold = e;
      return;
    }
    ov_block(n, o, v, f, c, p, fock);
    index_new = ++npnts;
    x_new = xnow;
    if (debug)
      files::write_line(chanel_c::iw, "   INTERPOLATED ENERGY:" + fmt::F(e * funcon_c::fpc(9), 13, 6));
  } else {
    if (m < 1) {
      start_from_c();
      return;
    }
    // Overlaps of the new orbitals with the reference: all columns for the
    // occupied rows; the virtual rows are used only against old virtuals.
    mtxm(c, n, vec, n, p, n);
    long k = 0;
    for (int i = 1; i <= o; ++i)
      for (int j = 1; j <= i; ++j) {
        double s = 0.0;
        for (int a = o + 1; a <= n; ++a) s += P(i, a) * P(j, a);
        h(++k) = s;
      }
    rsp(h, o, o, angles, vecl);
    for (int j = 1; j <= o; ++j)
      for (int i = 1; i <= o; ++i) VEC(i, j) = vecl(i + static_cast<long>(o) * (j - 1));
    for (int kk = 1; kk <= std::max(1, o / 2); ++kk) {
      std::swap(angles(kk), angles(o + 1 - kk));
      for (int i = 1; i <= o; ++i) std::swap(VEC(i, kk), VEC(i, o + 1 - kk));
    }
    for (int kk = 1; kk <= m; ++kk) angles(kk) = std::asin(std::sqrt(std::fmin(1.0, std::fmax(0.0, angles(kk)))));
    if (!(angles(1) > 0.0)) {
      start_from_c();
      return;
    }
    // V: the old-virtual part of each new occupied combination, completed
    // to an orthonormal v x v matrix.
    for (int a = 1; a <= v; ++a)
      for (int kk = 1; kk <= m; ++kk) {
        double s = 0.0;
        for (int i = 1; i <= o; ++i) s += P(i, o + a) * VEC(i, kk);
        VEC(a, o + kk) = s;
      }
    schmit(vec.from(nn * o + 1), v, n);
    // W = S_oo^T U.
    for (int i = 1; i <= o; ++i)
      for (int j = 1; j < i; ++j) std::swap(P(i, j), P(j, i));
    for (int j = 1; j <= o; ++j) {
      for (int i = 1; i <= o; ++i) h(i) = P(j, i);
      for (int l = 1; l <= o; ++l) {
        double s = 0.0;
        for (int i = 1; i <= o; ++i) s += h(i) * VEC(i, l);
        P(j, l) = s;
      }
    }
    schmib(p, o, n);
    // Q = S_vv V.
    for (int a = 1; a <= v; ++a) {
      for (int j = 1; j <= v; ++j) h(j) = P(o + a, o + j);
      for (int l = 1; l <= v; ++l) {
        double s = 0.0;
        for (int j = 1; j <= v; ++j) s += h(j) * VEC(j, o + l);
        P(a, o + l) = s;
      }
    }
    schmib(p.from(nn * o + 1), v, n);
    // Slope at the previous cycle from the previous Fock block.
    double d2 = 0.0;
    for (int i = 1; i <= o; ++i)
      for (int a = 1; a <= v; ++a) {
        double s = 0.0;
        for (int kk = 1; kk <= m; ++kk) s += angles(kk) * P(i, kk) * VEC(a, o + kk);
        d2 += FOCK(i, a) * s;
      }
    xs[1] = xold;
    fs[1] = eold;
    dfs[1] = -4.0 * d2;
    // New reference orbitals: C_occ U and C_virt Q.
    std::vector<double> u(static_cast<std::size_t>(o) * o), q(static_cast<std::size_t>(v) * v);
    for (int j = 1; j <= o; ++j)
      for (int i = 1; i <= o; ++i) u[(i - 1) + static_cast<std::size_t>(o) * (j - 1)] = VEC(i, j);
    for (int l = 1; l <= v; ++l)
      for (int kk = 1; kk <= v; ++kk) q[(kk - 1) + static_cast<std::size_t>(v) * (l - 1)] = P(kk, o + l);
    mxm(c, n, View1<const double>(u.data(), static_cast<long>(u.size())), o, vec, o);
    mxm(c.from(nn * o + 1), n, View1<const double>(q.data(), static_cast<long>(q.size())), v, vec.from(nn * o + 1), v);
    ov_block(n, o, v, f, vec, p, fock);
    xnow = 0.0;
    xhigh = 3.14159265358979323846 / (2.0 * angles(1));
    xlow = -0.5 * xhigh;
    npnts = 2;
    index_new = 1;
    x_new = 0.0;
  }
  double slope = 0.0;
  for (int kk = 1; kk <= m; ++kk) slope += angles(kk) * FOCK(kk, kk);
  xs[index_new - 1] = x_new;
  fs[index_new - 1] = e;
  dfs[index_new - 1] = -4.0 * slope;
  double fbest = 0.0;
  spline(xs, fs, dfs, xhigh, xlow, xmin, fbest, npnts);
  // Interpolate while the lowering reached since x = 1 is at most nine
  // tenths of the lowering the fit predicts.
  if (0.9 * (eold - fbest) >= eold - e && index_new <= 10) {
    xnow = xmin;
    copy(vec, c, nn * n);
    for (int kk = 1; kk <= m; ++kk) {
      const double phi = xnow * angles(kk);
      const double cs = std::cos(phi), sn = std::sin(phi);
      for (int i = 1; i <= n; ++i) {
        C(i, kk) = cs * VEC(i, kk) - sn * VEC(i, o + kk);
        C(i, o + kk) = sn * VEC(i, kk) + cs * VEC(i, o + kk);
      }
      if (debug) files::write_line(chanel_c::iw, " ROTATION ANGLE:" + fmt::F(phi * 57.29578, 12, 4));
    }
    mode = 3;
    return;
  }
  if (mode == 3) {
    copy(c, vec, nn * n);
    mode = 2;
  }
  eold = e;
}

void reset_interp_state() { icalcn = -1; }

}  // namespace karvo
