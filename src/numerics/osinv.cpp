// In-place inverses of small dense matrices by Gauss-Jordan elimination
// with complete pivoting.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "main/main.h"
#include "numerics/numerics.h"

namespace karvo {
namespace {

// Overwrites a matrix with its inverse and builds the determinant from the pivots. Each step
// brings the largest remaining element to the diagonal, records its position and eliminates with
// it; afterwards the recorded interchanges are undone in reverse. The variant changes only the
// singularity test and the bounding of d.
enum class Variant { osinv, minv };

// Shared by osinv and minv, which differ in the singularity test and in
// how the running determinant is bounded.
void gauss_jordan(View1<double> a, int n, double& d, Variant variant, const char* name) {
  d = 1.0;
  if (n < 1) return;
  std::vector<int> prow, pcol;
  try {
    prow.resize(n + 1);
    pcol.resize(n + 1);
  } catch (const std::bad_alloc&) {
    memory_error(name);
    return;
  }
  const long nn = n;
  double* m = a.data();
  auto A = [m, nn](long i, long j) -> double& { return m[(i - 1) + nn * (j - 1)]; };
  for (int k = 1; k <= n; ++k) {
    double p = A(k, k);
    int r = k, c = k;
    for (int j = k; j <= n; ++j)
      for (int i = k; i <= n; ++i)
        if (std::fabs(A(i, j)) > std::fabs(p)) {
          p = A(i, j);
          r = i;
          c = j;
        }
    prow[k] = r;
    // The displaced row changes sign, so the interchange has determinant +1 and d needs no
    // correction: rows (0, 2) and (3, 0) become (3, 0) and (0, -2), whose pivots multiply to -6.
    if (r > k)
      for (int j = 1; j <= n; ++j) {
        double hold = -A(k, j);
        A(k, j) = A(r, j);
        A(r, j) = hold;
      }
    pcol[k] = c;
    if (c > k)
      for (int i = 1; i <= n; ++i) {
        double hold = -A(i, k);
        A(i, k) = A(i, c);
        A(i, c) = hold;
      }
    if (variant == Variant::osinv ? std::fabs(p) < 1.0e-8 : p == 0.0) {
      d = 0.0;
      return;
    }
    for (int i = 1; i <= n; ++i)
      if (i != k) A(i, k) = A(i, k) / (-p);
    // Needs column k already divided by -p and row k still undivided; row k is therefore scaled
    // afterwards.
    for (int j = 1; j <= n; ++j) {
      if (j == k) continue;
      const double akj = A(k, j);
      for (int i = 1; i <= n; ++i)
        if (i != k) A(i, j) = A(i, k) * akj + A(i, j);
    }
    for (int j = 1; j <= n; ++j)
      if (j != k) A(k, j) = A(k, j) / p;
    if (variant == Variant::osinv)
      d = std::min(d * p, 1.0e10);
    else
      d = std::clamp(d, -1.0e25, 1.0e25) * p;
    A(k, k) = 1.0 / p;
  }
  // Row interchanges of the matrix are undone on the columns of the inverse, and column
  // interchanges on its rows. Step n had a single candidate, so nothing was moved there.
  for (int k = n - 1; k >= 1; --k) {
    const int i = prow[k];
    if (i > k)
      for (int j = 1; j <= n; ++j) {
        double hold = A(j, k);
        A(j, k) = -A(j, i);
        A(j, i) = hold;
      }
    const int j = pcol[k];
    if (j > k)
      for (int ii = 1; ii <= n; ++ii) {
        double hold = A(k, ii);
        A(k, ii) = -A(j, ii);
        A(j, ii) = hold;
      }
  }
}

}  // namespace

void osinv(View1<double> a, int n, double& d) { gauss_jordan(a, n, d, Variant::osinv, "osinv"); }

void minv(View1<double> a, int n, double& det) { gauss_jordan(a, n, det, Variant::minv, "minv"); }

}  // namespace karvo
