// Cholesky factor of the packed A matrix (lower triangle by rows, 1/L(k,k)
// on the diagonal) and the solve with it.
#include <cmath>

#include "cosmo/cosmo.h"

namespace karvo {

void coscl1(View1<double> a, View1<int> rowoff, int n, int& status) {
  status = 0;
  for (int k = 1; k <= n; ++k) rowoff(k) = static_cast<int>(static_cast<long>(k) * (k - 1) / 2);
  double* p = a.data();  // 0-based: element (j, m) at j(j-1)/2 + m - 1
  for (long i = 1; i <= n; ++i) {
    const double* ri = p + i * (i - 1) / 2;
    for (long j = i; j <= n; ++j) {
      double* rj = p + j * (j - 1) / 2;
      double s = rj[i - 1];
      for (long m = 0; m < i - 1; ++m) s -= rj[m] * ri[m];
      if (j == i) {
        if (s < 0.0) {
          s = rj[i - 1];
          status = -1;
        }
        rj[i - 1] = 1.0 / std::sqrt(s);
      } else {
        rj[i - 1] = ri[i - 1] * s;
      }
    }
  }
}

void coscl2(View1<const double> a, View1<const int> rowoff, View1<double> x, View1<const double> y, int n) {
  const double* p = a.data();
  for (long i = 1; i <= n; ++i) {
    const double* r = p + i * (i - 1) / 2;
    double s = y(i);
    for (long m = 1; m < i; ++m) s -= r[m - 1] * x(m);
    x(i) = s * r[i - 1];
  }
  for (long i = n; i >= 1; --i) {
    const double* r = p + i * (i - 1) / 2;
    x(i) *= r[i - 1];
    const double xi = x(i);
    for (long m = 1; m < i; ++m) x(m) -= r[m - 1] * xi;
  }
}

}  // namespace karvo
