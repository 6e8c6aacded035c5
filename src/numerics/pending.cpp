// Least forms of the eigensolver and matrix kernels, on LAPACK, until the
// program's own routines are in place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "numerics/numerics.h"

// Solves the symmetric eigenproblem by expanding the packed triangle into a square array that
// LAPACK overwrites with eigenvectors, sums dot products from left to right, and inverts a matrix
// in place by pivoted elimination. The three routines share no state. Both matrix routines modify
// the caller's a.
extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
                       double* work, const int* lwork, int* info);

namespace karvo {

void rsp(View1<double> a, int n, int nwant, View1<double> eig, View1<double> vec) {
  if (n < 1) return;
  std::vector<double> full(static_cast<std::size_t>(n) * n);
  for (int i = 1; i <= n; ++i) {
    // The shift is written into a itself, before row i is copied, so the square array receives the
    // raised diagonal: for i = 3 element 6 grows by 3.0e-10.
    a(i * (i + 1) / 2) += i * 1.0e-10;
    for (int j = 1; j <= i; ++j) {
      double v = a(i * (i - 1) / 2 + j);
      full[(i - 1) + static_cast<std::size_t>(n) * (j - 1)] = v;
      full[(j - 1) + static_cast<std::size_t>(n) * (i - 1)] = v;
    }
  }
  // dsyev needs at least max(1, 3n-1) work values.
  int lwork = std::max(1, 3 * n), info = 0;
  std::vector<double> work(lwork), w(n);
  dsyev_("V", "L", &n, full.data(), &n, w.data(), work.data(), &lwork, &info);
  for (int i = 1; i <= n; ++i) eig(i) = w[i - 1];
  // Eigenvalues come back ascending, so the first nwant columns belong to the lowest ones; nwant
  // must not exceed n.
  for (int j = 1; j <= nwant; ++j)
    for (int i = 1; i <= n; ++i) vec(i + n * (j - 1)) = full[(i - 1) + static_cast<std::size_t>(n) * (j - 1)];
}

double dot(View1<const double> x, View1<const double> y, int n) {
  double s = 0.0;
  for (int i = 1; i <= n; ++i) s += x(i) * y(i);
  return s;
}

void minv(View1<double> a, int n, double& det) {
  // Gauss-Jordan elimination with complete pivoting.
  det = 1.0;
  if (n < 1) return;
  std::vector<int> l(n + 1), m(n + 1);
  auto A = [&](int i, int j) -> double& { return a(i + n * (j - 1)); };
  for (int k = 1; k <= n; ++k) {
    l[k] = k;
    m[k] = k;
    double big = A(k, k);
    // The strict comparison keeps the first of equally large elements, column by column.
    for (int j = k; j <= n; ++j)
      for (int i = k; i <= n; ++i)
        if (std::fabs(big) < std::fabs(A(i, j))) {
          big = A(i, j);
          l[k] = i;
          m[k] = j;
        }
    int j = l[k];
    if (j > k)
      for (int i = 1; i <= n; ++i) std::swap(A(k, i), A(j, i));
    int i = m[k];
    if (i > k)
      for (int jj = 1; jj <= n; ++jj) std::swap(A(jj, k), A(jj, i));
    if (big == 0.0) {
      det = 0.0;
      return;
    }
    for (int ii = 1; ii <= n; ++ii)
      if (ii != k) A(ii, k) = -A(ii, k) / big;
    // Uses column k already divided by -big, but row k before its division.
    for (int ii = 1; ii <= n; ++ii)
      for (int jj = 1; jj <= n; ++jj)
        if (ii != k && jj != k) A(ii, jj) += A(ii, k) * A(k, jj);
    for (int jj = 1; jj <= n; ++jj)
      if (jj != k) A(k, jj) /= big;
    det *= big;
    A(k, k) = 1.0 / big;
  }
  // Undone last to first, with rows and columns exchanging roles because this is now the inverse;
  // step n never moves anything.
  for (int k = n - 1; k >= 1; --k) {
    int i = l[k];
    if (i > k)
      for (int j = 1; j <= n; ++j) std::swap(A(j, k), A(j, i));
    int j = m[k];
    if (j > k)
      for (int ii = 1; ii <= n; ++ii) std::swap(A(k, ii), A(j, ii));
  }
}

}  // namespace karvo
