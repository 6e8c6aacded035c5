// The kernels work on blocks of four values held in GCC vector types: the
// same four lanes, in the same order of operations, whatever instruction
// set a clone is built for, so every clone gives the same numbers.
#include "numerics/kernels.h"

#include <cmath>
#include <cstring>

#include "numerics/vector_paths.h"

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// No fused multiply-add in the clones that have it: the same roundings
// everywhere.
#pragma GCC optimize("fp-contract=off")
// GCC notes that the default build passes such vectors differently; no
// vector ever crosses a call here.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace karvo::kernels {
namespace {

// Four doubles in 32 bytes; the arithmetic operators act lane by lane. The type's natural
// alignment is 32 bytes, stricter than that of a double array.
typedef double v4 __attribute__((vector_size(32)));

// Always inlined, also in unoptimised builds: a vector passed to a function
// built for another instruction set would not arrive where it is expected.
#define KARVO_VECTOR_HELPER inline __attribute__((always_inline))

// The copy through memcpy lets p be aligned for a double only. Reading through a v4 pointer would
// assume 32-byte alignment, and the kernels load at any offset k.
KARVO_VECTOR_HELPER v4 load(const double* p) {
  v4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
KARVO_VECTOR_HELPER void store(double* p, v4 v) { std::memcpy(p, &v, sizeof v); }
KARVO_VECTOR_HELPER v4 splat(double x) { return v4{x, x, x, x}; }
// The grouping, lanes 0 and 2 plus lanes 1 and 3, is part of the result: floating-point addition
// is not associative, so another order may change the last bits.
KARVO_VECTOR_HELPER double sum(v4 v) { return (v[0] + v[2]) + (v[1] + v[3]); }
KARVO_VECTOR_HELPER v4 vabs(v4 v) { return v4{std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2]), std::fabs(v[3])}; }

}  // namespace

// Three loops share k. With n = 23 the first takes 0..15 into four separate sums, the second
// 16..19 into s0, and the last adds 20..22 one by one. For n <= 0 the result is 0.
KARVO_VECTOR_BODY double dot_impl(const double* x, const double* y, long n) {
  v4 s0 = splat(0.0), s1 = s0, s2 = s0, s3 = s0;
  long k = 0;
  for (; k + 16 <= n; k += 16) {
    s0 += load(x + k) * load(y + k);
    s1 += load(x + k + 4) * load(y + k + 4);
    s2 += load(x + k + 8) * load(y + k + 8);
    s3 += load(x + k + 12) * load(y + k + 12);
  }
  for (; k + 4 <= n; k += 4) s0 += load(x + k) * load(y + k);
  // The block sums are joined before the leftover values are added; this order fixes the rounding.
  double r = sum((s0 + s2) + (s1 + s3));
  for (; k < n; ++k) r += x[k] * y[k];
  return r;
}
KARVO_AVX512_KERNEL(double, dot, (const double* x, const double* y, long n), (x, y, n))

KARVO_VECTOR_BODY void axpy_impl(long n, double alpha, const double* x, double* y) {
  const v4 a = splat(alpha);
  long k = 0;
  // Each element depends on its own x and y only, so where the blocks end does not matter to the
  // result.
  for (; k + 4 <= n; k += 4) store(y + k, load(y + k) + a * load(x + k));
  for (; k < n; ++k) y[k] += alpha * x[k];
}
KARVO_AVX512_KERNEL(void, axpy, (long n, double alpha, const double* x, double* y), (n, alpha, x, y))

KARVO_VECTOR_BODY double axpy_dot_impl(long n1, double alpha, const double* x, double* y, long n2, const double* z) {
  // Updates y over n1 values and, in the same pass, sums z times the updated y over n2 values.
  const v4 a = splat(alpha);
  v4 s0 = splat(0.0), s1 = s0, s2 = s0, s3 = s0;
  long k = 0;
  for (; k + 16 <= n1; k += 16) {
    v4 y0 = load(y + k) + a * load(x + k);
    v4 y1 = load(y + k + 4) + a * load(x + k + 4);
    v4 y2 = load(y + k + 8) + a * load(x + k + 8);
    v4 y3 = load(y + k + 12) + a * load(x + k + 12);
    // The new values are stored before z is read, so a z that is the same array as y also gives
    // its updated values, as in the scalar loop below.
    store(y + k, y0);
    store(y + k + 4, y1);
    store(y + k + 8, y2);
    store(y + k + 12, y3);
    s0 += load(z + k) * y0;
    s1 += load(z + k + 4) * y1;
    s2 += load(z + k + 8) * y2;
    s3 += load(z + k + 12) * y3;
  }
  for (; k + 4 <= n1; k += 4) {
    v4 y0 = load(y + k) + a * load(x + k);
    store(y + k, y0);
    s0 += load(z + k) * y0;
  }
  double r = sum((s0 + s2) + (s1 + s3));
  for (; k < n1; ++k) {
    y[k] += alpha * x[k];
    r += z[k] * y[k];
  }
  // Values of y from n1 on enter the product unchanged: with n1 = 5 and n2 = 7 these are elements
  // 5 and 6. When n2 <= n1 nothing is added here, and the product still covers all n1 values.
  for (; k < n2; ++k) r += z[k] * y[k];
  return r;
}
KARVO_AVX512_KERNEL(double, axpy_dot, (long n1, double alpha, const double* x, double* y, long n2, const double* z), (n1, alpha, x, y, n2, z))

KARVO_VECTOR_BODY double axpy_asum_impl(long n, double alpha, const double* x, double* y) {
  const v4 a = splat(alpha);
  v4 s = splat(0.0);
  long k = 0;
  for (; k + 4 <= n; k += 4) {
    v4 y0 = load(y + k) + a * load(x + k);
    store(y + k, y0);
    // The magnitudes are those of y after the update.
    s += vabs(y0);
  }
  double r = sum(s);
  for (; k < n; ++k) {
    y[k] += alpha * x[k];
    r += std::fabs(y[k]);
  }
  return r;
}
KARVO_AVX512_KERNEL(double, axpy_asum, (long n, double alpha, const double* x, double* y), (n, alpha, x, y))

KARVO_VECTOR_BODY void sym_row_product_impl(long j, const double* row, const double* x, double* p) {
  // Row j of a symmetric matrix, stored up to its diagonal at m. Each element left of the diagonal
  // serves twice, as (m, k) into p[m] and as (k, m) into p[k]. For j = 3, p[0] gains row[0]*x[2],
  // p[1] gains row[1]*x[2], and p[2] gains the full product of the row. p is added to, so its
  // starting values count.
  const long m = j - 1;
  const double xj = x[m];
  const v4 b = splat(xj);
  v4 s = splat(0.0);
  long k = 0;
  for (; k + 4 <= m; k += 4) {
    v4 r0 = load(row + k);
    store(p + k, load(p + k) + r0 * b);
    s += r0 * load(x + k);
  }
  double r = sum(s);
  for (; k < m; ++k) {
    p[k] += row[k] * xj;
    r += row[k] * x[k];
  }
  // The diagonal has no mirror element and is added once.
  p[m] += r + row[m] * xj;
}
KARVO_AVX512_KERNEL(void, sym_row_product, (long j, const double* row, const double* x, double* p), (j, row, x, p))

KARVO_VECTOR_BODY void sym_row_update_impl(long j, double* row, int c, const double* const* u, const double* const* q) {
  // Subtracts c symmetric rank-2 terms from row j, diagonal included, so the loops run to j and
  // not to m. With c = 0 the row keeps its values.
  const long m = j - 1;
  long k = 0;
  for (; k + 4 <= j; k += 4) {
    v4 a0 = load(row + k);
    for (int t = 0; t < c; ++t) a0 = a0 - splat(u[t][m]) * load(q[t] + k) - splat(q[t][m]) * load(u[t] + k);
    store(row + k, a0);
  }
  for (; k < j; ++k) {
    double a0 = row[k];
    // Same order of subtractions as in the blocks, so an element rounds alike in either loop.
    for (int t = 0; t < c; ++t) a0 = a0 - u[t][m] * q[t][k] - q[t][m] * u[t][k];
    row[k] = a0;
  }
}
KARVO_AVX512_KERNEL(void, sym_row_update, (long j, double* row, int c, const double* const* u, const double* const* q), (j, row, c, u, q))

KARVO_VECTOR_BODY void sym_row_update_product_impl(long j, double* row, int c, const double* const* u, const double* const* q,
                                         const double* x, double* p) {
  // The row update and the product with the updated row in one pass over memory. Two block sums
  // are kept here against one in sym_row_product, so p[m] may differ in the last bits from the two
  // separate calls.
  const long m = j - 1;
  const double xj = x[m];
  const v4 b = splat(xj);
  v4 s0 = splat(0.0), s1 = s0;
  long k = 0;
  for (; k + 8 <= m; k += 8) {
    v4 a0 = load(row + k), a1 = load(row + k + 4);
    for (int t = 0; t < c; ++t) {
      const v4 vu = splat(u[t][m]), vq = splat(q[t][m]);
      a0 = a0 - vu * load(q[t] + k) - vq * load(u[t] + k);
      a1 = a1 - vu * load(q[t] + k + 4) - vq * load(u[t] + k + 4);
    }
    store(row + k, a0);
    store(row + k + 4, a1);
    // The product must use a0 after all c terms are subtracted, not the old row.
    store(p + k, load(p + k) + a0 * b);
    store(p + k + 4, load(p + k + 4) + a1 * b);
    s0 += a0 * load(x + k);
    s1 += a1 * load(x + k + 4);
  }
  for (; k + 4 <= m; k += 4) {
    v4 a0 = load(row + k);
    for (int t = 0; t < c; ++t) a0 = a0 - splat(u[t][m]) * load(q[t] + k) - splat(q[t][m]) * load(u[t] + k);
    store(row + k, a0);
    store(p + k, load(p + k) + a0 * b);
    s0 += a0 * load(x + k);
  }
  double r = sum(s0 + s1);
  for (; k < m; ++k) {
    double a0 = row[k];
    for (int t = 0; t < c; ++t) a0 = a0 - u[t][m] * q[t][k] - q[t][m] * u[t][k];
    row[k] = a0;
    p[k] += a0 * xj;
    r += a0 * x[k];
  }
  // The diagonal is updated apart from the loops, which would add it to p[m] twice.
  double am = row[m];
  for (int t = 0; t < c; ++t) am = am - u[t][m] * q[t][m] - q[t][m] * u[t][m];
  row[m] = am;
  p[m] += r + am * xj;
}
KARVO_AVX512_KERNEL(void, sym_row_update_product, (long j, double* row, int c, const double* const* u, const double* const* q, const double* x, double* p), (j, row, c, u, q, x, p))

KARVO_VECTOR_BODY void rotate_pairs_impl(long k0, long k1, long count, double* const* x, double* const* y, const double* c,
                               const double* s) {
  // Pairs are taken in order, so an array that appears in several pairs carries the earlier
  // rotations into the later ones. Positions k0 to k1 - 1 are independent of one another, so a
  // range may be split over several calls.
  for (long t = 0; t < count; ++t) {
    double* xt = x[t];
    double* yt = y[t];
    const double ct = c[t], st = s[t];
    const v4 cv = splat(ct), sv = splat(st);
    long k = k0;
    for (; k + 4 <= k1; k += 4) {
      // Both old values are read before either store, because each result needs both. With c = 0
      // and s = 1, (a, b) becomes (b, -a).
      const v4 a = load(xt + k), b = load(yt + k);
      store(xt + k, cv * a + sv * b);
      store(yt + k, cv * b - sv * a);
    }
    for (; k < k1; ++k) {
      const double a = xt[k], b = yt[k];
      xt[k] = ct * a + st * b;
      yt[k] = ct * b - st * a;
    }
  }
}
KARVO_AVX512_KERNEL(void, rotate_pairs, (long k0, long k1, long count, double* const* x, double* const* y, const double* c, const double* s), (k0, k1, count, x, y, c, s))

}  // namespace karvo::kernels
