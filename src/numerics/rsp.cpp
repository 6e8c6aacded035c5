// Symmetric eigensolver: Householder reduction of the packed matrix to
// tridiagonal form, rational QL for the eigenvalues, inverse iteration for
// the wanted eigenvectors, and back-transformation.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>
#include <vector>

#include "main/main.h"
#include "numerics/blas.h"
#include "numerics/kernels.h"
#include "numerics/numerics.h"
#include "numerics/rsp_stages.h"

namespace karvo {
namespace {

constexpr double tiny = 1.0e-20;
constexpr double eps52 = 2.220446049250313e-16;   // 2**-52
constexpr double eps53 = 1.1102230246251565e-16;  // 2**-53
constexpr int one = 1;

// Reflector of row i (its off-diagonal part r(1..l), l = i-1, and its
// diagonal element, as the earlier steps left them).  Returns h, or 0 when
// the row is already tridiagonal and is left as it is.
double reflector(int i, View1<double> a, View1<double> d, View1<double> e, View1<double> e2, double& dmax) {
  const int l = i - 1;
  double* r = &a(ipack(i, 1));
  double& aii = a(ipack(i, i));
  dmax = std::max(dmax, std::fabs(aii));
  double scale = dasum_(&l, r, &one);
  if (std::fabs(scale - std::fabs(r[l - 1])) < tiny || std::fabs((scale + dmax) - dmax) < tiny) {
    d(i) = std::fabs(aii) < tiny ? 0.0 : aii;
    e(i) = std::fabs(r[l - 1]) < tiny ? 0.0 : r[l - 1];
    e2(i) = e(i) * e(i);
    aii = 0.0;
    return 0.0;
  }
  double rscale = 1.0 / scale;
  dscal_(&l, &rscale, r, &one);
  double gnorm = dnrm2(l, View1<const double>(r, l));
  double f = r[l - 1];
  double g = f >= 0.0 ? -gnorm : gnorm;
  e(i) = scale * g;
  e2(i) = e(i) * e(i);
  double h = gnorm * gnorm - f * g;
  r[l - 1] = f - g;
  d(i) = aii;
  aii = 1.0 / std::sqrt(h);
  return h;
}

// p(1..m) = A x, A the leading m x m block of the packed matrix.
void block_product(int m, View1<double> a, const double* x, double* p) {
  std::fill(p, p + m, 0.0);
  for (int j = 1; j <= m; ++j) kernels::sym_row_product(j, &a(ipack(j, 1)), x, p);
}

// Eigenvalues and the first nwant eigenvectors of the tridiagonal matrix
// by LAPACK (bisection where the QL method fails there too), for a call
// whose own QL iteration did not converge.
void lapack_tridiagonal(int n, int nwant, View1<const double> d, View1<const double> e, View1<double> eig,
                        View1<double> vec, int ld) {
  std::vector<double> dd(n), ee(n), work(5 * static_cast<std::size_t>(n)), w(n);
  std::vector<int> iwork(5 * static_cast<std::size_t>(n)), ifail(n);
  auto load = [&] {
    for (int i = 1; i <= n; ++i) dd[i - 1] = d(i);
    for (int i = 2; i <= n; ++i) ee[i - 2] = e(i);
  };
  int m = 0, info = 0, il = 1, iu = std::max(nwant, 1);
  double vl = 0.0, vu = 0.0, abstol = 0.0, z = 0.0;
  load();
  dstevx_("N", "A", &n, dd.data(), ee.data(), &vl, &vu, &il, &iu, &abstol, &m, eig.data(), &z, &one, work.data(),
          iwork.data(), ifail.data(), &info, 1, 1);
  if (nwant < 1) return;
  load();
  abstol = 2.0 * DBL_MIN;
  dstevx_("V", "I", &n, dd.data(), ee.data(), &vl, &vu, &il, &iu, &abstol, &m, w.data(), vec.data(), &ld,
          work.data(), iwork.data(), ifail.data(), &info, 1, 1);
}

}  // namespace

// Applies the reflectors of rows 3..n, in that order, to the columns of
// vec: for each column, s = u.y and y = y - s h**2 u.  The reflectors are
// taken in groups that stay in cache while every column in turn passes
// through the group, and each sweep that updates a column also forms its
// dot product with the next reflector.  Every column sees exactly the same
// operations as when the reflectors are applied one at a time to all.
void rsp_back_transform(int n, int nwant, View1<const double> a, View1<double> vec, int ld) {
  if (n < 3 || nwant < 1) return;
  const double* ap = a.data();
  auto transformed_from = [&](int i) {
    while (i <= n && ap[ipack(i, i) - 1] == 0.0) ++i;
    return i;
  };
  constexpr long group_values = 65536;  // reflector values of one group
  for (int i0 = transformed_from(3); i0 <= n;) {
    // The group: rows i0 .. i1-1.
    int i1 = i0 + 1;
    for (long size = i0 - 1; i1 <= n && size + (i1 - 1) <= group_values; ++i1) size += i1 - 1;
    for (int j = 1; j <= nwant; ++j) {
      double* y = vec.data() + static_cast<long>(ld) * (j - 1);
      double s = kernels::dot(ap + ipack(i0, 1) - 1, y, i0 - 1);
      for (int i = i0; i < i1;) {
        const int next = transformed_from(i + 1);
        const double h = ap[ipack(i, i) - 1];
        const double* u = ap + ipack(i, 1) - 1;
        const double alpha = -(s * (h * h));
        if (next < i1)
          s = kernels::axpy_dot(i - 1, alpha, u, y, next - 1, ap + ipack(next, 1) - 1);
        else
          kernels::axpy(i - 1, alpha, u, y);
        i = next;
      }
    }
    i0 = transformed_from(i1);
  }
}

void rsp(View1<double> a, int n, int nwant, View1<double> eig, View1<double> vec) {
  if (n == 1) {
    eig(1) = a(1);
    if (vec.data()) vec(1) = 1.0;
    return;
  }
  for (int i = 1; i <= n; ++i) a(ipack(i, i)) += i * 1.0e-10;
  int ierr = 0;
  evvrsp(-1, n, nwant, static_cast<long>(n) * n, n, a, eig, vec, 0, ierr);
}

void epseta(double& eps, double& eta) {
  eps = 1.0e-39;
  eta = eps52;
}

void evvrsp(int msgflag, int n, int nwant, long lena, int ldvec, View1<double> a, View1<double> eig,
            View1<double> vec, int order, int& ierr, int qlmax) {
  ierr = 0;
  if (n <= 0) return;
  std::vector<double> scratch;
  std::vector<int> tags;
  try {
    scratch.resize(8 * static_cast<std::size_t>(n));
    tags.resize(n);
  } catch (const std::bad_alloc&) {
    memory_error("rsp");
    return;
  }
  auto work = [&](int k) { return View1<double>(scratch.data() + static_cast<std::size_t>(k) * n, n); };
  View1<double> d = work(0), e = work(1), e2 = work(2);
  View1<int> tag(tags.data(), n);
  etred3(n, a, d, e, e2, View1<double>(scratch.data() + 3 * static_cast<std::size_t>(n), 5L * n));
  eqlrat(n, d, e, e2, eig, tag, ierr, work(3), qlmax);
  if (ierr != 0) {
    try {
      lapack_tridiagonal(n, nwant, d, e, eig, vec, ldvec);
    } catch (const std::bad_alloc&) {
      memory_error("rsp");
      return;
    }
  } else {
    e2(1) = 0.0;
    if (nwant <= 0) return;
    int verr = 0;
    einvit(ldvec, n, d, e, e2, nwant, eig, tag, vec, verr, work(3), work(4), work(5), work(6), work(7));
  }
  rsp_back_transform(n, nwant, a, vec, ldvec);
}

void etred3(int n, View1<double> a, View1<double> d, View1<double> e, View1<double> e2, View1<double> w) {
  // The rank-two updates of up to `depth` steps are kept pending (u in the
  // reflector rows, q in w) and applied to the leading block in one pass,
  // which also forms the next step's product; in between, a row is brought
  // up to date just before it is reduced, and the product of the block with
  // u is taken from the stored block less the pending updates.  Each
  // element receives the same updates in the same order as step by step.
  constexpr int depth = 4;
  double* p = w.data();
  double* qbuf[depth];
  for (int t = 0; t < depth; ++t) qbuf[t] = w.data() + static_cast<std::size_t>(t + 1) * n;
  const double* us[depth];
  const double* qs[depth];
  int c = 0;
  if (n >= 3) {
    double dmax = std::fabs(a(ipack(n, n)));
    double h = 0.0;
    bool ready = false;         // row i is up to date and its reflector formed
    bool have_product = false;  // p holds the block times u, nothing pending
    for (int i = n; i >= 3; --i) {
      const int l = i - 1;
      if (!ready) {
        if (c > 0) kernels::sym_row_update(i, &a(ipack(i, 1)), c, us, qs);
        h = reflector(i, a, d, e, e2, dmax);
        have_product = false;
      }
      ready = false;
      if (h != 0.0) {
        // p = A u / h, K = u.p / 2h, q = p - K u.
        const double* u = &a(ipack(i, 1));
        if (!have_product) {
          block_product(l, a, u, p);
          for (int t = 0; t < c; ++t) {
            const double qu = kernels::dot(qs[t], u, l), uu = kernels::dot(us[t], u, l);
            kernels::axpy(l, -qu, us[t], p);
            kernels::axpy(l, -uu, qs[t], p);
          }
        }
        for (int k = 0; k < l; ++k) p[k] /= h;
        const double kk = kernels::dot(u, p, l) / (2.0 * h);
        double* q = qbuf[c];
        for (int k = 0; k < l; ++k) q[k] = p[k] - kk * u[k];
        us[c] = u;
        qs[c] = q;
        ++c;
      }
      if (c == depth || (i == 3 && c > 0)) {
        // Row l first: it is the next step's row.
        kernels::sym_row_update(l, &a(ipack(l, 1)), c, us, qs);
        double hnext = l >= 3 ? reflector(l, a, d, e, e2, dmax) : 0.0;
        if (hnext != 0.0) {
          const double* unext = &a(ipack(l, 1));
          std::fill(p, p + (l - 1), 0.0);
          for (int j = 1; j < l; ++j) kernels::sym_row_update_product(j, &a(ipack(j, 1)), c, us, qs, unext, p);
        } else {
          for (int j = 1; j < l; ++j) kernels::sym_row_update(j, &a(ipack(j, 1)), c, us, qs);
        }
        c = 0;
        ready = l >= 3;
        h = hnext;
        have_product = hnext != 0.0;
      }
    }
  }
  d(1) = a(1);
  e(1) = 0.0;
  e2(1) = 0.0;
  if (n >= 2) {
    d(2) = a(3);
    e(2) = a(2);
    e2(2) = a(2) * a(2);
  }
}

void eqlrat(int n, View1<const double> d, View1<const double> e, View1<double> e2, View1<double> eig,
            View1<int> tags, int& ierr, View1<double> w, int qlmax) {
  eig(1) = d(1);
  ierr = 0;
  tags(1) = 1;
  if (n == 1) return;
  for (int i = 2; i <= n; ++i) {
    eig(i) = d(i);
    w(i - 1) = e2(i);
  }
  w(n) = 0.0;
  double f = 0.0, t = 0.0;
  double b = 3.469446951953614e-18;   // 2**-58
  double c = 4.930380657631324e-32;   // 2**-104
  int k = 0, tag = 0;
  for (int l = 1; l <= n; ++l) {
    double hl = std::fabs(eig(l)) + std::fabs(e(l));
    if (hl > t) {
      t = hl;
      b = t * eps52 / 64.0;
      c = (t * eps52) * (t * eps52);
    }
    int m = l;
    while (w(m) > c) ++m;
    if (m > k) {
      if (m != n) e2(m + 1) = 0.0;
      ++tag;
      k = m;
    }
    if (m != l) {
      bool converged = false;
      for (int iter = 1; iter <= qlmax && !converged; ++iter) {
        // Shift from the leading 2 x 2 block.
        double s = std::sqrt(w(l));
        double g = eig(l);
        double pp = (eig(l + 1) - g) / (2.0 * s);
        double r = std::sqrt(pp * pp + 1.0);
        eig(l) = pp >= 0.0 ? s / (pp + r) : s / (pp - r);
        double hs = g - eig(l);
        for (int i = l + 1; i <= n; ++i) eig(i) -= hs;
        f += hs;
        // Rational QL sweep.
        g = eig(m) + b;
        double h = g;
        s = 0.0;
        for (int i = m - 1; i >= l; --i) {
          double pr = g * h;
          r = pr + w(i);
          w(i + 1) = s * r;
          s = w(i) / r;
          eig(i + 1) = h + s * (h + eig(i));
          g = eig(i) + b - w(i) / g;
          h = g * pr / r;
          if (h == 0.0) break;
        }
        if (h == 0.0) {
          w(l) = s * g;
          eig(l) = 0.0;
          converged = true;
          break;
        }
        eig(l) = h;
        if (std::fabs(c / h) >= std::fabs(s * g)) {
          w(l) = s * g;
          converged = true;
          break;
        }
        w(l) = h * s * g;
        if (w(l) == 0.0) converged = true;
      }
      if (!converged) {
        ierr = l;
        return;
      }
    }
    // Insert the eigenvalue among the sorted ones; equal values keep their order.
    double v = eig(l) + f;
    int i = l;
    while (i > 1 && eig(i - 1) > v) {
      eig(i) = eig(i - 1);
      tags(i) = tags(i - 1);
      --i;
    }
    eig(i) = v;
    tags(i) = tag;
  }
}

void einvit(int ld, int n, View1<const double> d, View1<const double> e, View1<const double> e2, int nwant,
            View1<const double> eig, View1<const int> tags, View1<double> vec, int& ierr, View1<double> b1,
            View1<double> b2, View1<double> b3, View1<double> b4, View1<double> y) {
  ierr = 0;
  const double order = 1.0 - e2(1);
  auto column = [&](int j) { return vec.data() + static_cast<long>(ld) * (j - 1); };
  int q = 0, tag = 0;
  do {
    const int p = q + 1;
    q = p;
    while (q < n && e2(q + 1) != 0.0) ++q;
    ++tag;
    const int uk = q - p + 1;
    double x0 = 0.0, eps2 = 0.0, eps3 = 0.0, eps4 = 0.0, start = 0.0;
    int group = 0, s = p;
    bool first = true;
    for (int r = 1; r <= nwant; ++r) {
      if (tags(r) != tag) continue;
      double* z = column(r);
      double x1 = eig(r);
      if (first) {
        first = false;
        if (p == q) {
          std::fill(z, z + n, 0.0);
          z[p - 1] = 1.0;
          x0 = x1;
          continue;
        }
        double norm = std::fabs(d(p));
        for (int i = p + 1; i <= q; ++i) norm = std::max(norm, std::fabs(d(i)) + std::fabs(e(i)));
        eps2 = 1.0e-3 * norm;
        eps3 = eps53 * std::fabs(norm);
        eps4 = uk * eps3;
        start = eps4 / std::sqrt(static_cast<double>(uk));
        group = 0;
        s = p;
      } else if (std::fabs(x1 - x0) >= eps2) {
        group = 0;
      } else {
        ++group;
        if (order * (x1 - x0) <= eps3) x1 = x0 + order * eps3;
      }
      // Factorise T - x1 I on rows p..q with row interchanges.  A row is
      // interchanged also on a tie, |e(i)| = |u|: then a row kept in place
      // always has band1 = u different from e(i), and the forward
      // substitution can tell the two cases apart by band1 = e(i).
      for (int i = p; i <= q; ++i) y(i) = start;
      double u = d(p) - x1;
      double vv = p < q ? e(p + 1) : 0.0;
      for (int i = p + 1; i <= q; ++i) {
        if (std::fabs(e(i)) >= std::fabs(u)) {
          double xu = u / e(i);
          b4(i) = xu;
          b1(i - 1) = e(i);
          b2(i - 1) = d(i) - x1;
          b3(i - 1) = i < q ? e(i + 1) : 0.0;
          u = vv - xu * b2(i - 1);
          vv = -xu * b3(i - 1);
        } else {
          double xu = e(i) / u;
          b4(i) = xu;
          b1(i - 1) = u;
          b2(i - 1) = vv;
          b3(i - 1) = 0.0;
          u = d(i) - x1 - xu * vv;
          if (i < q) vv = e(i + 1);
        }
      }
      if (std::fabs(u) <= eps3) u = eps3;
      b1(q) = u;
      b2(q) = 0.0;
      b3(q) = 0.0;
      // Inverse iteration: at most five passes; once the vector has grown
      // past 1 one more pass is made.
      double* yp = &y(p);
      bool converged = false;
      for (int pass = 1;; ++pass) {
        y(q) = y(q) / b1(q);
        if (q - 1 >= p) y(q - 1) = (y(q - 1) - b2(q - 1) * y(q)) / b1(q - 1);
        for (int i = q - 2; i >= p; --i) y(i) = (y(i) - b2(i) * y(i + 1) - b3(i) * y(i + 2)) / b1(i);
        double sum;
        if (group > 0) {
          // Against the earlier vectors of the group, nearest first.
          int j = r;
          auto previous = [&] {
            do --j;
            while (tags(j) != tag);
            return column(j) + (p - 1);
          };
          const double* v = previous();
          double xu = kernels::dot(yp, v, uk);
          for (int m = 2; m <= group; ++m) {
            const double* vn = previous();
            xu = kernels::axpy_dot(uk, -xu, v, yp, uk, vn);
            v = vn;
          }
          sum = kernels::axpy_asum(uk, -xu, v, yp);
        } else {
          sum = 0.0;
          for (int i = p; i <= q; ++i) sum += std::fabs(y(i));
        }
        if (converged) break;
        if (sum >= 1.0) converged = true;
        if (pass == 5) break;
        if (sum == 0.0) {
          y(s) = eps4;
          s = s + 1;
          if (s > q) s = p;
        } else {
          double scale = eps4 / sum;
          for (int i = p; i <= q; ++i) y(i) *= scale;
        }
        for (int i = p + 1; i <= q; ++i) {
          double x = y(i);
          if (b1(i - 1) == e(i)) {  // interchanged at this row
            x = y(i - 1);
            y(i - 1) = y(i);
          }
          y(i) = x - b4(i) * y(i - 1);
        }
      }
      double nrm = dnrm2(uk, View1<const double>(yp, uk));
      std::fill(z, z + n, 0.0);
      for (int i = p; i <= q; ++i) z[i - 1] = y(i) / nrm;
      x0 = x1;
    }
  } while (q < n);
}

}  // namespace karvo
