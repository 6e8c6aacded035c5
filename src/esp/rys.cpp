// Numerical pieces of the potential grid file: Rys roots and weights,
// Gauss-Hermite one-dimensional integrals, the model terms of a point, and
// the inverse square root of the overlap of the Slater basis.
#include <cmath>
#include <vector>

#include "esp/esp.h"
#include "esp/gauss_hermite_table.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "numerics/numerics.h"

namespace karvo {

void rys(double x, int n, double* u, double* w) {
  constexpr double r1 = 0.275255128608411, r2 = 2.72474487139158;
  for (int i = 0; i < 4; ++i) u[i] = w[i] = 0.0;
  const bool one = n == 1;
  if (x <= 3.0e-7) {
    if (one) {
      w[0] = 1.0 - x / 3.0;
      u[0] = 0.5 - x / 5.0;
    } else {
      u[0] = 0.130693606237085 - 0.0290430236082028 * x;
      u[1] = 2.86930639376291 - 0.637623643058102 * x;
      w[0] = 0.652145154862545 - 0.122713621927067 * x;
      w[1] = 0.347854845137453 - 0.210619711404725 * x;
    }
    return;
  }
  if (x > 33.0 && one) {
    w[0] = std::sqrt(0.785398163397448 / x);
    u[0] = 0.5 / (x - 0.5);
    return;
  }
  if (x > 33.0) {
    const double ww = std::sqrt(0.785398163397448 / x);
    if (x <= 40.0) {
      const double e = std::exp(-x);
      u[0] = r1 / (x - r1) + (10.9243702330261 - 0.87894730749888 * x) * e;
      u[1] = r2 / (x - r2) + (81.0642367843811 - 9.28903924275977 * x) * e;
      w[1] = 0.0917517095361369 * ww + (4.468573893084 * x - 77.9250653461045) * e;
    } else {
      u[0] = r1 / (x - r1);
      u[1] = r2 / (x - r2);
      w[1] = 0.0917517095361369 * ww;
    }
    // The weights add up to F0, here sqrt(pi / (4 x)), so the first weight is what the second
    // leaves over.
    w[0] = ww - w[1];
    return;
  }
  // Between the closed forms: the rule from the Boys moments F0..F3,
  // interpolated in a table of F0..F9 on a 0.05 grid (seven Taylor terms).
  static const std::vector<double> table = [] {
    std::vector<double> t(10 * 661);
    for (int i = 0; i <= 660; ++i)
      for (int m = 0; m < 10; ++m) fsub(m, 0.05 * i, t[10 * i + m]);
    return t;
  }();
  // Nearest grid row: x = 1.03 gives i = 21, the grid point 1.05 and d = 0.02. Since the
  // derivative of F_m is -F_(m+1), column k + j supplies Taylor term j of F_k; k + j reaches 9,
  // the last column.
  const int i = static_cast<int>(20.0 * x + 0.5);
  const double d = 0.05 * i - x;
  const double* row = &table[10 * i];
  double f[4];
  for (int k = 0; k < 4; ++k) {
    double sum = 0.0, term = 1.0;
    for (int j = 0; j < 7; ++j) {
      sum += row[k + j] * term;
      term *= d / (j + 1);
    }
    f[k] = sum;
  }
  if (one) {
    w[0] = f[0];
    u[0] = f[1] / (f[0] - f[1]);
    return;
  }
  // t^2 of the two nodes are the roots of s^2 + a s + b, orthogonal to 1 and s.
  const double det = f[1] * f[1] - f[0] * f[2];
  // As x nears 0 the moments tend to 1, 1/3, 1/5 and 1/7, which gives a = -6/7 and b = 3/35.
  const double a = (f[0] * f[3] - f[1] * f[2]) / det, b = (f[2] * f[2] - f[1] * f[3]) / det;
  const double root = std::sqrt(a * a - 4.0 * b);
  // The smaller root without cancellation.
  const double big = a > 0.0 ? (-a - root) / 2.0 : (-a + root) / 2.0;
  double s1 = b / big, s2 = big;
  if (s1 > s2) std::swap(s1, s2);
  u[0] = s1 / (1.0 - s1);
  u[1] = s2 / (1.0 - s2);
  // Solves w0 + w1 = F0 together with w0 t0^2 + w1 t1^2 = F1, written in u. The swap above keeps
  // u[1] the larger root.
  w[1] = (f[1] - u[0] * (f[0] - f[1])) * (1.0 + u[1]) / (u[1] - u[0]);
  w[0] = f[0] - w[1];
}

// ni and nj are one more than the powers, so ni = 1, nj = 3 integrates (p + q - b)^2. That
// polynomial has degree ni + nj - 2, for which a Gauss-Hermite rule of k points is exact. s
// stretches the nodes only; the sums are not multiplied by it.
void vint(double& xint, double& yint, double& zint, int ni, int nj, double px, double py, double pz, double ax,
          double ay, double az, double bx, double by, double bz, double s) {
  const int k = (ni + nj) / 2;
  xint = yint = zint = 0.0;
  for (int r = gh_first[k]; r <= gh_last[k]; ++r) {
    const double q = s * gh_node[r - 1], h = gh_weight[r - 1];
    auto term = [&](double p, double a, double b) {
      double v = 1.0;
      for (int e = 1; e < ni; ++e) v *= p + q - a;
      for (int e = 1; e < nj; ++e) v *= p + q - b;
      return v;
    };
    xint += h * term(px, ax, bx);
    yint += h * term(py, ay, by);
    zint += h * term(pz, az, bz);
  }
}

void evec(float* v, double x, double y, double z, const double* xyz, int n) {
  for (int j = 0; j < n; ++j) {
    const float dx = static_cast<float>(x - xyz[3 * j]), dy = static_cast<float>(y - xyz[3 * j + 1]),
                dz = static_cast<float>(z - xyz[3 * j + 2]);
    const float r2 = dx * dx + dy * dy + dz * dz;
    // The floor of 0.01 on r2 holds 1/r to about 10 for a point on top of an atom, where the
    // division would otherwise blow up.
    const float q = 1.0f / (std::max(r2, 0.01f) + 1.0e-7f);
    const float q32 = q * std::sqrt(q);
    float* o = v + 7 * j;
    o[0] = std::sqrt(q);
    o[1] = dx * q32;
    o[2] = dy * q32;
    o[3] = dz * q32;
    o[4] = q;
    o[5] = q32;
    o[6] = q * q;
  }
}

void get_minus_point_five_overlap(View2<double> r) {
  using namespace common_arrays_c;
  const int n = molkst_c::norbs;
  std::vector<double> beta(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const int z = nat(i);
    for (int o = nfirst(i); o <= nlast(i); ++o) {
      const int k = o - nfirst(i);
      beta[o] = k == 0 ? parameters_c::betas(z) : k <= 3 ? parameters_c::betap(z) : parameters_c::betad(z);
    }
  }
  if (!i1fact.allocated()) {
    i1fact.allocate(n + 3);
    for (int k = 1; k <= n; ++k) i1fact(k) = k * (k + 1) / 2;
  }
  // Overlap from the resonance form of the one-electron matrix between atoms.
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int t = nfirst(i); t <= nlast(i); ++t) {
      const long row = static_cast<long>(t) * (t - 1) / 2;
      for (int w = 1; w < nfirst(i); ++w) {
        const double sum = beta[w] + beta[t];
        // Inverts h = S (beta_w + beta_t) / 2: h = -3 with betas -10 and -20 gives S = 0.2. The
        // one-electron matrix in h is lost here.
        h(row + w) = sum == 0.0 ? 0.0 : 2.0 * h(row + w) / sum + 1.0e-14;
      }
      for (int w = nfirst(i); w <= t; ++w) h(row + w) = 0.0;
      h(row + t) = 1.0;
    }
  std::vector<double> eig(static_cast<std::size_t>(n)), vec(static_cast<std::size_t>(n) * n);
  rsp(h, n, n, View1<double>(eig.data(), n), View1<double>(vec.data(), static_cast<long>(vec.size())));
  // The floor of 1.0e-10 limits each factor to 1.0e5 when the basis is nearly dependent.
  for (double& e : eig) e = 1.0 / std::sqrt(std::max(std::fabs(e), 1.0e-10));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.0;
      for (int k = 0; k < n; ++k) s += vec[static_cast<std::size_t>(k) * n + i - 1] * eig[k] * vec[static_cast<std::size_t>(k) * n + j - 1];
      r(i, j) = s;
      r(j, i) = s;
    }
}

}  // namespace karvo
