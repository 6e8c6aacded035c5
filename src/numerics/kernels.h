// Inner loops of the eigensolver and the products, on raw contiguous
// vectors (0-based, unit stride).  Each reduction keeps independent partial
// sums so that vector lanes can be used; the order of the additions is
// therefore not the plain left-to-right one.  Where the compiler supports
// it, each kernel is built for several instruction sets and the best one
// for the processor is chosen when the program starts.
#pragma once

namespace karvo::kernels {

// Sum of x[k]*y[k], k < n.
double dot(const double* x, const double* y, long n);

// y[k] += alpha*x[k], k < n.
void axpy(long n, double alpha, const double* x, double* y);

// y[k] += alpha*x[k] for k < n1, then the sum of z[k]*y[k] over k < n2
// (n2 >= n1) with the updated y: one sweep for a rank-one step followed by
// the dot product of the next step.
double axpy_dot(long n1, double alpha, const double* x, double* y, long n2, const double* z);

// y[k] += alpha*x[k], k < n, and the sum of |y[k]| afterwards.
double axpy_asum(long n, double alpha, const double* x, double* y);

// Row j of a packed symmetric matrix (row[0..j-1], the last on the
// diagonal) times the vector x: adds the row's share of the symmetric
// product to p, p[k] += row[k]*x[j-1] for k < j-1 and p[j-1] += row.x.
void sym_row_product(long j, const double* row, const double* x, double* p);

// Rank-two updates of row j of a packed symmetric matrix by the c pairs
// (u[t], q[t]) in turn, t = 0..c-1:
// row[k] = row[k] - u[t][j-1]*q[t][k] - q[t][j-1]*u[t][k], k < j.
void sym_row_update(long j, double* row, int c, const double* const* u, const double* const* q);

// The update above, then the updated row's share of the product with x
// added to p (as sym_row_product), in one sweep.
void sym_row_update_product(long j, double* row, int c, const double* const* u, const double* const* q,
                            const double* x, double* p);

// Plane rotations applied in turn, t = 0..count-1, to elements k0 <= k < k1
// of the column pairs x[t], y[t] (never the same column): with a = x[t][k]
// and b = y[t][k], x[t][k] = c[t]*a + s[t]*b and y[t][k] = c[t]*b - s[t]*a.
// Each element gets the same operations as in that plain loop.
void rotate_pairs(long k0, long k1, long count, double* const* x, double* const* y, const double* c,
                  const double* s);

}  // namespace karvo::kernels
