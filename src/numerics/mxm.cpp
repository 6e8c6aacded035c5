// Dot product and norm, dense products through dgemm, packed symmetric
// products, and the program's BLAS argument-error handler.
#include <cmath>
#include <cstring>
#include <string>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "numerics/blas.h"
#include "numerics/kernels.h"
#include "numerics/numerics.h"

namespace karvo {

double dot(View1<const double> x, View1<const double> y, int n) {
  if (n < 1) return 0.0;
  return kernels::dot(x.data(), y.data(), n);
}

double dnrm2(int n, View1<const double> x) {
  double s = dot(x, x, n);
  return s > 0.0 ? std::sqrt(s) : 1.0e-30;
}

namespace {

// c (m x n) = op(a) op(b), c overwritten.  An empty product (k < 1) is a
// zero matrix; nothing is asked of BLAS then, nor for an empty c, since
// dgemm would take the zero leading dimensions for argument errors.
void gemm(const char* ta, const char* tb, int m, int n, int k, const double* a, int lda, const double* b, int ldb,
          double* c) {
  if (m < 1 || n < 1) return;
  if (k < 1) {
    std::memset(c, 0, sizeof(double) * static_cast<std::size_t>(m) * n);
    return;
  }
  const double one = 1.0, zero = 0.0;
  dgemm_(ta, tb, &m, &n, &k, &one, a, &lda, b, &ldb, &zero, c, &m, 1, 1);
}

}  // namespace

void mxm(View1<const double> a, int m, View1<const double> b, int k, View1<double> c, int n) {
  gemm("N", "N", m, n, k, a.data(), m, b.data(), k, c.data());
}

void mtxm(View1<const double> a, int m, View1<const double> b, int k, View1<double> c, int n) {
  gemm("T", "N", m, n, k, a.data(), k, b.data(), k, c.data());
}

void mxmt(View1<const double> a, int m, View1<const double> b, int k, View1<double> c, int n) {
  gemm("N", "T", m, n, k, a.data(), m, b.data(), n, c.data());
}

void mtxmc(View1<const double> a, int m, View1<const double> b, int k, View1<double> c) {
  // Row i of the lower triangle: column i of a (as a 1 x k matrix) times
  // the first i columns of b.
  for (int i = 1; i <= m; ++i) mxm(a.from(static_cast<long>(k) * (i - 1) + 1), 1, b, k, c.from(ipack(i, 1)), i);
}

void mult(View1<const double> a, View1<const double> b, View1<double> c, int n) {
  if (n < 1) return;
  const long nn = n;
  double* cp = c.data();
  const double* ap = a.data();
  const double* bp = b.data();
  std::memset(cp, 0, sizeof(double) * static_cast<std::size_t>(nn * nn));
  for (long j = 0; j < nn; ++j)
    for (long k = 0; k < nn; ++k) kernels::axpy(nn, ap[k + nn * j], bp + nn * k, cp + nn * j);
}

void mamult(View1<const double> a, View1<const double> b, View1<double> c, int n, double scale) {
  // Row i of the lower triangle of A B, c(i, j) for j <= i, gathered along
  // contiguous packed rows:
  //   sum over l <= j      of A(i, l) B(j, l)   (rows i of A and j of B),
  //   sum over j < l <= i  of A(i, l) B(l, j)   (row l of B, scaled by A(i, l)),
  //   sum over l > i       of A(l, i) B(l, j)   (row l of B, scaled by A(l, i)).
  // A scale of 0.0 overwrites c, so that whatever c held does not matter.
  if (n < 1) return;
  const double* ap = a.data();
  const double* bp = b.data();
  for (long i = 1; i <= n; ++i) {
    double* ci = c.data() + (ipack(i, 1) - 1);
    const double* ai = ap + (ipack(i, 1) - 1);
    for (long j = 0; j < i; ++j) ci[j] = (scale == 0.0 ? 0.0 : ci[j] * scale);
    for (long j = 1; j <= i; ++j) ci[j - 1] += kernels::dot(ai, bp + (ipack(j, 1) - 1), j);
    for (long l = 2; l <= i; ++l) kernels::axpy(l - 1, ai[l - 1], bp + (ipack(l, 1) - 1), ci);
    for (long l = i + 1; l <= n; ++l) kernels::axpy(i, ap[ipack(l, i) - 1], bp + (ipack(l, 1) - 1), ci);
  }
}

void supdot(View1<double> s, View1<const double> h, View1<const double> v, int n) {
  if (n < 1) return;
  const double* hp = h.data();
  const double* vp = v.data();
  double* sp = s.data();
  for (long i = 1; i <= n; ++i) sp[i - 1] = kernels::dot(hp + (ipack(i, 1) - 1), vp, i);
  for (long j = 2; j <= n; ++j) kernels::axpy(j - 1, vp[j - 1], hp + (ipack(j, 1) - 1), sp);
}

void xerbla(std::string_view name, int info) {
  std::string six(name.substr(0, std::min<std::size_t>(name.size(), 6)));
  six.resize(6, ' ');
  files::write_line(chanel_c::iw, " ** ON ENTRY TO " + fmt::A(six, 6) + " PARAMETER NUMBER " + fmt::I(info, 2) +
                                      " HAD " + "AN ILLEGAL VALUE");
  karend("Error in BLAS");
}

}  // namespace karvo

// Replaces the libraries' handler, which would print its own text and
// leave the job running.  The name comes with its length (Fortran callers)
// or as a terminated string (the C-written BLAS); only the first six
// characters are shown.
extern "C" void xerbla_(const char* name, const int* info, int name_length) {
  std::size_t n = 0;
  std::size_t limit = (name_length > 0 && name_length < 64) ? static_cast<std::size_t>(name_length) : 6;
  while (name && n < limit && n < 6 && name[n] != '\0') ++n;
  karvo::xerbla(std::string_view(name ? name : "", n), info ? *info : 0);
}
