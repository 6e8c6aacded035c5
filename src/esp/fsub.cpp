// Boys function, odd double factorials and the overlap of the contracted
// Gaussians of the ESP basis.
#include <cmath>
#include <vector>

#include "esp/esp.h"
#include "esp/esp_c.h"

namespace karvo {

// Computes the Boys function F_m(t) into f, and builds the overlap matrix ovl of the contracted
// Gaussians from their primitives. fsub takes the asymptotic series for t above 24 and falls
// through to the power series when that has not converged in time. ovlp fills row i from the
// diagonal on and mirrors it into column i, so the full matrix needs one call for each i from 1 to
// ncc.
void fsub(int m, double t, double& f) {
  const double e = 0.5 * std::exp(-t), a = m + 0.5;
  if (t > 24.0) {
    // Asymptotic series: Gamma(m + 1/2) / (2 t^(m + 1/2)) less the decaying terms.
    double big = std::sqrt(0.785398163397448 / t);
    for (int j = 1; j <= m; ++j) big *= (j - 0.5) / t;
    std::vector<double> c;
    c.push_back(-e / t);
    // Up to this term the factor (a - k) / t stays below 1 in size, so the terms still shrink.
    const int kmax = static_cast<int>(t + m - 0.5) - 1;
    double sum = c[0];
    for (int k = 0;; ++k) {
      if (std::fabs((big + sum) - big) < 1.0e-20) {
        double s = 0.0;
        for (int j = static_cast<int>(c.size()) - 1; j >= 0; --j) s += c[j];
        f = big + s;
        return;
      }
      if (k + 1 > kmax) break;
      c.push_back(c.back() * (a - (k + 1)) / t);
      sum += c.back();
    }
  }
  // Power series exp(-t) sum (2t)^k / ((2m+1)(2m+3)...(2m+2k+1)).
  double term = e / a, head = term;
  // The terms grow while a + k is below t: for t = 5, m = 0 the head takes k = 1 to 4 (last factor
  // 5/4.5) and the tail starts with 5/5.5.
  const int nhead = static_cast<int>(t - a);
  for (int k = 1; k <= nhead; ++k) {
    term *= t / (a + k);
    head += term;
  }
  // The tail starts after s_0 when the head has no further terms.
  int k = nhead < 1 ? 1 : nhead + 1;
  term *= t / (a + k);
  std::vector<double> tail{term};
  if (std::fabs((head + term) - head) >= 1.0e-20) {
    double run = head + term;
    for (;;) {
      ++k;
      term *= t / (a + k);
      tail.push_back(term);
      const double next = run + term;
      if (next == run) break;
      run = next;
    }
  }
  // Summed smallest first, so that the small terms are not lost to rounding.
  double s = 0.0;
  for (int j = static_cast<int>(tail.size()) - 1; j >= 0; --j) s += tail[j];
  f = head + s;
}

// Multiplies the odd numbers up to m, or up to m - 1 for an even m: 5 gives 1 x 3 x 5 = 15, 4
// gives 3.
double dex2(int m) {
  if (m < 2) return 1.0;
  double r = 1.0;
  const int k = (m + 1) / 2;
  for (int j = 1; j <= k; ++j) r *= 2 * j - 1;
  return r;
}

void ovlp(int i) {
  using namespace esp_c;
  constexpr double pi = 3.14159265358979323846;
  const int v = (i - 1) * icd;
  const bool s_type = iam(v + 1, 1) == 0;
  // Primitive overlaps of the primitives k of i with every primitive j from i on.
  std::vector<double> prim(static_cast<std::size_t>(npr - v) * icd);
  for (int j = v + 1; j <= npr; ++j) {
    const double b = ex(j);
    const double bx[3] = {cen(j, 1), cen(j, 2), cen(j, 3)};
    for (int k = 1; k <= icd; ++k) {
      const double a = ex(v + k);
      const double ax[3] = {cen(v + k, 1), cen(v + k, 2), cen(v + k, 3)};
      const double p = a + b, rp = 1.0 / p, xi = a * b * rp;
      double r2 = 0.0, pc[3];
      for (int c = 0; c < 3; ++c) {
        r2 += (ax[c] - bx[c]) * (ax[c] - bx[c]);
        pc[c] = (a * ax[c] + b * bx[c]) * rp;
      }
      double s0 = std::pow(pi * rp, 1.5) * std::exp(-xi * r2);
      double val = s0;
      if (s_type) {
        if (iam(j, 1) == 1) {
          const int c = iam(j, 2) - 1;
          val = (pc[c] - bx[c]) * s0;
        }
      } else {
        // The s functions come first in the basis, so from a p function i on each j is a p
        // function too.
        const int ca = iam(v + k, 2) - 1, cb = iam(j, 2) - 1;
        val = (pc[ca] - ax[ca]) * s0 * (pc[cb] - bx[cb]);
        if (ca == cb) val += s0 * 0.5 * rp;
      }
      prim[static_cast<std::size_t>(j - v - 1) * icd + (k - 1)] = val;
    }
  }
  for (int m = i; m <= ncc; ++m) {
    double s = 0.0;
    for (int jj = (m - 1) * icd + 1; jj <= m * icd; ++jj)
      for (int k = 1; k <= icd; ++k) s += cc(jj) * cc(v + k) * prim[static_cast<std::size_t>(jj - v - 1) * icd + (k - 1)];
    ovl(i, m) = s;
    ovl(m, i) = s;
  }
}

}  // namespace karvo
