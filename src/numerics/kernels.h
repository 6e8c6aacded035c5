// Inner loops of the eigensolver and the products, on raw contiguous
// vectors (0-based, unit stride).  Each reduction keeps four independent
// partial sums so that the compiler can use vector lanes; the order of the
// additions is therefore not the plain left-to-right one.
#pragma once

#include <cmath>

namespace karvo::kernels {

// Sum of x[k]*y[k], k < n.
inline double dot(const double* x, const double* y, long n) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  long k = 0;
  for (; k + 4 <= n; k += 4) {
    s0 += x[k] * y[k];
    s1 += x[k + 1] * y[k + 1];
    s2 += x[k + 2] * y[k + 2];
    s3 += x[k + 3] * y[k + 3];
  }
  for (; k < n; ++k) s0 += x[k] * y[k];
  return (s0 + s2) + (s1 + s3);
}

// y[k] += alpha*x[k], k < n.
inline void axpy(long n, double alpha, const double* x, double* y) {
  for (long k = 0; k < n; ++k) y[k] += alpha * x[k];
}

// y[k] += alpha*x[k] for k < n1, then the sum of z[k]*y[k] over k < n2
// (n2 >= n1) with the updated y: one sweep for a rank-one step followed by
// the dot product of the next step.
inline double axpy_dot(long n1, double alpha, const double* x, double* y, long n2, const double* z) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  long k = 0;
  for (; k + 4 <= n1; k += 4) {
    double y0 = y[k] + alpha * x[k], y1 = y[k + 1] + alpha * x[k + 1];
    double y2 = y[k + 2] + alpha * x[k + 2], y3 = y[k + 3] + alpha * x[k + 3];
    y[k] = y0;
    y[k + 1] = y1;
    y[k + 2] = y2;
    y[k + 3] = y3;
    s0 += z[k] * y0;
    s1 += z[k + 1] * y1;
    s2 += z[k + 2] * y2;
    s3 += z[k + 3] * y3;
  }
  for (; k < n1; ++k) {
    y[k] += alpha * x[k];
    s0 += z[k] * y[k];
  }
  for (; k < n2; ++k) s0 += z[k] * y[k];
  return (s0 + s2) + (s1 + s3);
}

// y[k] += alpha*x[k], k < n, and the sum of |y[k]| afterwards.
inline double axpy_asum(long n, double alpha, const double* x, double* y) {
  double s0 = 0.0, s1 = 0.0;
  long k = 0;
  for (; k + 2 <= n; k += 2) {
    y[k] += alpha * x[k];
    y[k + 1] += alpha * x[k + 1];
    s0 += std::fabs(y[k]);
    s1 += std::fabs(y[k + 1]);
  }
  for (; k < n; ++k) {
    y[k] += alpha * x[k];
    s0 += std::fabs(y[k]);
  }
  return s0 + s1;
}

// Row j of a packed symmetric matrix (row[0..j-1], the last on the
// diagonal) times the vector x: adds the row's share of the symmetric
// product to p, p[k] += row[k]*x[j-1] for k < j-1 and p[j-1] += row.x.
inline void sym_row_product(long j, const double* row, const double* x, double* p) {
  long m = j - 1;
  double xj = x[m];
  for (long k = 0; k < m; ++k) p[k] += row[k] * xj;
  p[m] += dot(row, x, j);
}

// Rank-two update of row j of a packed symmetric matrix,
// row[k] = row[k] - u[j-1]*q[k] - q[j-1]*u[k], k < j.
inline void sym_row_update(long j, double* row, const double* u, const double* q) {
  double uj = u[j - 1], qj = q[j - 1];
  for (long k = 0; k < j; ++k) row[k] = row[k] - uj * q[k] - qj * u[k];
}

// The two above in one sweep: update row j with u and q, then add the
// updated row's share of the product with x to p.
inline void sym_row_update_product(long j, double* row, const double* u, const double* q, const double* x,
                                   double* p) {
  long m = j - 1;
  double uj = u[m], qj = q[m], xj = x[m];
  double s0 = 0.0, s1 = 0.0;
  long k = 0;
  for (; k + 2 <= m; k += 2) {
    double a0 = row[k] - uj * q[k] - qj * u[k];
    double a1 = row[k + 1] - uj * q[k + 1] - qj * u[k + 1];
    row[k] = a0;
    row[k + 1] = a1;
    p[k] += a0 * xj;
    p[k + 1] += a1 * xj;
    s0 += a0 * x[k];
    s1 += a1 * x[k + 1];
  }
  for (; k < m; ++k) {
    double a0 = row[k] - uj * q[k] - qj * u[k];
    row[k] = a0;
    p[k] += a0 * xj;
    s0 += a0 * x[k];
  }
  double am = row[m] - uj * q[m] - qj * u[m];
  row[m] = am;
  p[m] += (s0 + s1) + am * xj;
}

}  // namespace karvo::kernels
