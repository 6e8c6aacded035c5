// LU factorisation with partial pivoting, and determinant and inverse from
// the factors (the LINPACK pair, with the reference BLAS steps written out).
#include <cmath>
#include <utility>

#include "numerics/numerics.h"

namespace karvo {
namespace {

// Column-major element (i, j) with leading dimension lda, 1-based.
struct Matrix {
  double* m;
  long lda;
  double& operator()(long i, long j) const { return m[(i - 1) + lda * (j - 1)]; }
  double* at(long i, long j) const { return &(*this)(i, j); }
};

// y += t x over n values; nothing for a zero multiplier (reference daxpy).
void axpy(long n, double t, const double* x, double* y) {
  if (n <= 0 || t == 0.0) return;
  for (long i = 0; i < n; ++i) y[i] += t * x[i];
}

void scal(long n, double t, double* x) {
  for (long i = 0; i < n; ++i) x[i] *= t;
}

}  // namespace

void dgefa(View1<double> a, int lda, int n, View1<int> ipvt, int& info) {
  info = 0;
  if (n < 1) return;
  Matrix A{a.data(), lda};
  for (int k = 1; k <= n - 1; ++k) {
    // Pivot: the first element of largest magnitude on or below the diagonal.
    int l = k;
    double big = std::fabs(A(k, k));
    for (int i = k + 1; i <= n; ++i)
      if (std::fabs(A(i, k)) > big) {
        big = std::fabs(A(i, k));
        l = i;
      }
    ipvt(k) = l;
    if (A(l, k) == 0.0) {
      info = k;
      continue;
    }
    if (l != k) std::swap(A(l, k), A(k, k));
    scal(n - k, -1.0 / A(k, k), A.at(k + 1, k));
    for (int j = k + 1; j <= n; ++j) {
      double t = A(l, j);
      if (l != k) {
        A(l, j) = A(k, j);
        A(k, j) = t;
      }
      axpy(n - k, t, A.at(k + 1, k), A.at(k + 1, j));
    }
  }
  ipvt(n) = n;
  if (A(n, n) == 0.0) info = n;
}

void dgedi(View1<double> a, int lda, int n, View1<const int> ipvt, View1<double> det, View1<double> work, int job) {
  Matrix A{a.data(), lda};
  if (job / 10 != 0) {
    const double ten = 10.0;
    det(1) = 1.0;
    det(2) = 0.0;
    for (int i = 1; i <= n; ++i) {
      if (ipvt(i) != i) det(1) = -det(1);
      det(1) = A(i, i) * det(1);
      if (det(1) == 0.0) break;
      while (std::fabs(det(1)) < 1.0) {
        det(1) = ten * det(1);
        det(2) = det(2) - 1.0;
      }
      while (std::fabs(det(1)) >= ten) {
        det(1) = det(1) / ten;
        det(2) = det(2) + 1.0;
      }
    }
  }
  if (job % 10 == 0) return;
  // Inverse of U.
  for (int k = 1; k <= n; ++k) {
    A(k, k) = 1.0 / A(k, k);
    scal(k - 1, -A(k, k), A.at(1, k));
    for (int j = k + 1; j <= n; ++j) {
      double t = A(k, j);
      A(k, j) = 0.0;
      axpy(k, t, A.at(1, k), A.at(1, j));
    }
  }
  // Inverse of U times inverse of L.
  for (int k = n - 1; k >= 1; --k) {
    for (int i = k + 1; i <= n; ++i) {
      work(i) = A(i, k);
      A(i, k) = 0.0;
    }
    for (int j = k + 1; j <= n; ++j) axpy(n, work(j), A.at(1, j), A.at(1, k));
    const int l = ipvt(k);
    if (l != k)
      for (int i = 1; i <= n; ++i) std::swap(A(i, k), A(i, l));
  }
}

}  // namespace karvo
