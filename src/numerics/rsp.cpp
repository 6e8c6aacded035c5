// Symmetric eigensolver: Householder reduction of the packed matrix to
// tridiagonal form, rational QL for the eigenvalues, inverse iteration for
// the wanted eigenvectors, and back-transformation.  From level3_order on,
// the reduction and the back-transformation work on a square copy through
// level-3 BLAS, and long groups of close roots are taken in batches; the
// decisions (rows left alone, signs, groups) stay those of the packed forms.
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

// Inverse iteration for the roots of one diagonal block of the
// tridiagonal matrix, from the block's root index block.from on; stops at
// the first root above nnow that starts a group, and records there where
// to go on (block.from, and -1 when the block is done).
void invit_block(int ld, int n, View1<const double> d, View1<const double> e, View1<const double> e2, int nwant,
                 View1<const double> eig, View1<const int> tags, View1<double> vec, View1<double> b1,
                 View1<double> b2, View1<double> b3, View1<double> b4, View1<double> y, int blocked_from,
                 InvitLater::Block& block, int nnow);

constexpr double tiny = 1.0e-20;
constexpr double eps52 = 2.220446049250313e-16;   // 2**-52
constexpr double eps53 = 1.1102230246251565e-16;  // 2**-53
constexpr int one = 1;

// Reflector of row i: r[0..i-2] its off-diagonal part and r[i-1] its
// diagonal element, as the earlier steps left them.  Returns h, or 0 when
// the row is already tridiagonal and is left as it is.
double reflector(int i, double* r, View1<double> d, View1<double> e, View1<double> e2, double& dmax) {
  const int l = i - 1;
  double& aii = r[l];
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

// Steps of the reduction per panel.
constexpr int panel = 64;
// Inverse iteration: roots taken together, and the fewest distant group
// members for which that is done.
constexpr int batch_roots = 64;
constexpr int batch_far = 32;
// Reflectors per block of the back-transformation.
constexpr int back_block = 64;

// The reduction of etred3 on a square copy s of the matrix (n x n by
// columns; column i, rows 1..i, holds row i of the packed lower triangle,
// so that each row keeps its packed layout).  Steps are taken in panels:
// within a panel the rank-two updates wait in U (the u) and Q (the q), a
// row is brought up to date just before it is reduced, and the product of
// the leading block with u is corrected for the waiting updates; at the end
// of the panel they reach the leading block in one rank-2k update.  The
// rows left alone, the signs and the record are those of etred3 (the record
// in s), h of each row in hv (0 for a row left alone).
void etred3_square(int n, double* s, View1<double> d, View1<double> e, View1<double> e2, double* hv) {
  const std::size_t nn = n;
  std::vector<double> us(nn * panel), qs(nn * panel), p(nn), tq(panel), tu(panel);
  const double minus = -1.0, plus = 1.0, zero = 0.0;
  double dmax = std::fabs(s[(nn - 1) + nn * (nn - 1)]);
  for (int i = n; i >= 3;) {
    int c = 0;
    for (int steps = 0; steps < panel && i >= 3; ++steps, --i) {
      const int l = i - 1;
      double* col = s + nn * (i - 1);
      if (c > 0) {
        dgemv_("N", &i, &c, &minus, us.data(), &n, qs.data() + (i - 1), &n, &plus, col, &one, 1);
        dgemv_("N", &i, &c, &minus, qs.data(), &n, us.data() + (i - 1), &n, &plus, col, &one, 1);
      }
      const double h = reflector(i, col, d, e, e2, dmax);
      hv[i - 1] = h;
      if (h == 0.0) continue;
      // p = A u / h, K = u.p / 2h, q = p - K u, A the leading block less
      // the waiting updates.
      const double* u = col;
      dsymv_("U", &l, &plus, s, &n, u, &one, &zero, p.data(), &one, 1);
      if (c > 0) {
        dgemv_("T", &l, &c, &plus, qs.data(), &n, u, &one, &zero, tq.data(), &one, 1);
        dgemv_("T", &l, &c, &plus, us.data(), &n, u, &one, &zero, tu.data(), &one, 1);
        dgemv_("N", &l, &c, &minus, us.data(), &n, tq.data(), &one, &plus, p.data(), &one, 1);
        dgemv_("N", &l, &c, &minus, qs.data(), &n, tu.data(), &one, &plus, p.data(), &one, 1);
      }
      for (int k = 0; k < l; ++k) p[k] /= h;
      const double kk = kernels::dot(u, p.data(), l) / (2.0 * h);
      double* ut = us.data() + nn * c;
      double* qt = qs.data() + nn * c;
      for (int k = 0; k < l; ++k) {
        ut[k] = u[k];
        qt[k] = p[k] - kk * u[k];
      }
      ++c;
    }
    // The waiting updates, on the leading block of the rows still to come.
    if (c > 0) dsyr2k_("U", "N", &i, &c, &minus, us.data(), &n, qs.data(), &n, &plus, s, &n, 1, 1);
  }
  d(1) = s[0];
  e(1) = 0.0;
  e2(1) = 0.0;
  if (n >= 2) {
    d(2) = s[1 + nn];
    e(2) = s[nn];
    e2(2) = e(2) * e(2);
  }
}

// The reflectors of etred3_square's record (in s, h of each row in hv) in
// LAPACK's form: rescaled to a unit last element in s, with factors tau.
// Reflector k (k = 1..n-1) acts on rows 1..k; it is that of row k+1, in
// column k+1 of s.  Reflector 1 is the identity.
std::vector<double> lapack_reflectors(int n, double* s, const double* hv) {
  const std::size_t nn = n;
  std::vector<double> tau(nn > 1 ? nn - 1 : 0, 0.0);
  for (int i = 3; i <= n; ++i) {
    const double h = hv[i - 1];
    if (h == 0.0) continue;
    double* u = s + nn * (i - 1);
    const double last = u[i - 2];
    for (int k = 0; k < i - 2; ++k) u[k] /= last;
    tau[i - 2] = last * last / h;
  }
  return tau;
}

// The back-transformation of ncol columns of vec by the reflectors in
// LAPACK's form, the reflector of row 3 first, in blocks of back_block as
// compact block reflectors (dlarft, dlarfb).
void apply_reflectors(int n, const double* s, const double* tau, int ncol, double* vec, int ld) {
  if (n < 3 || ncol < 1) return;
  const std::size_t nn = n;
  std::vector<double> t(static_cast<std::size_t>(back_block) * back_block),
      work(static_cast<std::size_t>(ncol) * back_block);
  const int nref = n - 1, ldt = back_block;
  for (int k0 = 1; k0 <= nref; k0 += back_block) {
    const int kb = std::min(back_block, nref - k0 + 1), rows = k0 + kb - 1;
    const double* v = s + nn * k0;  // column k0 + 1 of s
    dlarft_("B", "C", &rows, &kb, v, &n, tau + (k0 - 1), t.data(), &ldt, 1, 1);
    dlarfb_("L", "N", "B", "C", &rows, &ncol, &kb, v, &n, t.data(), &ldt, vec, &ld, work.data(), &ncol, 1, 1, 1, 1);
  }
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
  rsp_first(a, n, nwant, nwant, eig, vec, nullptr);
}

void rsp_first(View1<double> a, int n, int nwant, int nnow, View1<double> eig, View1<double> vec, RspRest* rest) {
  if (rest) *rest = RspRest();
  if (n == 1) {
    eig(1) = a(1);
    if (vec.data()) vec(1) = 1.0;
    return;
  }
  for (int i = 1; i <= n; ++i) a(ipack(i, i)) += i * 1.0e-10;
  int ierr = 0;
  evvrsp(-1, n, nwant, static_cast<long>(n) * n, n, a, eig, vec, 0, ierr, rsp_ql_iterations, level3_order, rest,
         nnow);
}

void rsp_rest(RspRest& rest, View1<double> vec) {
  if (rest.pending() && !rest.invit.blocks.empty()) {
    const int n = rest.n;
    std::vector<double> work(5 * static_cast<std::size_t>(n));
    auto part = [&](std::vector<double>& v, int k) { return View1<double>(v.data() + static_cast<std::size_t>(k) * n, n); };
    const View1<double> d = part(rest.tridiagonal, 0), e = part(rest.tridiagonal, 1), e2 = part(rest.tridiagonal, 2);
    einvit_later(rest.ld, n, d, e, e2, rest.to, View1<const double>(rest.eig.data(), n),
                 View1<const int>(rest.tags.data(), n), vec, part(work, 0), part(work, 1), part(work, 2),
                 part(work, 3), part(work, 4), rest.invit.blocked_from, rest.invit);
  }
  if (rest.pending()) {
    const int ncol = rest.to - rest.from + 1;
    apply_reflectors(rest.n, rest.reflectors.data(), rest.tau.data(), ncol,
                     vec.data() + static_cast<long>(rest.ld) * (rest.from - 1), rest.ld);
  }
  rest = RspRest();
}

void epseta(double& eps, double& eta) {
  eps = 1.0e-39;
  eta = eps52;
}

void evvrsp(int msgflag, int n, int nwant, long lena, int ldvec, View1<double> a, View1<double> eig,
            View1<double> vec, int order, int& ierr, int qlmax, int blocked_from, RspRest* rest, int nnow) {
  ierr = 0;
  if (n <= 0) return;
  std::vector<double> scratch, square, hv;
  std::vector<int> tags;
  try {
    scratch.resize(8 * static_cast<std::size_t>(n));
    tags.resize(n);
  } catch (const std::bad_alloc&) {
    memory_error("rsp");
    return;
  }
  // The square copy of the panel form; without the memory for it the
  // packed form does the work.
  if (n >= std::max(blocked_from, 3)) {
    try {
      square.resize(static_cast<std::size_t>(n) * n);
      hv.resize(n);
    } catch (const std::bad_alloc&) {
      square = std::vector<double>();
    }
  }
  const bool blocked = !square.empty();
  auto work = [&](int k) { return View1<double>(scratch.data() + static_cast<std::size_t>(k) * n, n); };
  View1<double> d = work(0), e = work(1), e2 = work(2);
  View1<int> tag(tags.data(), n);
  if (blocked) {
    for (int i = 1; i <= n; ++i) std::copy_n(&a(ipack(i, 1)), i, square.data() + static_cast<std::size_t>(n) * (i - 1));
    etred3_square(n, square.data(), d, e, e2, hv.data());
    for (int i = 1; i <= n; ++i) std::copy_n(square.data() + static_cast<std::size_t>(n) * (i - 1), i, &a(ipack(i, 1)));
  } else {
    etred3(n, a, d, e, e2, View1<double>(scratch.data() + 3 * static_cast<std::size_t>(n), 5L * n));
  }
  eqlrat(n, d, e, e2, eig, tag, ierr, work(3), qlmax);
  try {
    // Columns above nnow may wait, with the reflectors, for rsp_rest, and
    // so may the inverse iteration of the roots above nnow.
    const int now = blocked && rest && nnow >= 0 && nnow < nwant && n >= 3 ? nnow : nwant;
    InvitLater later;
    later.nnow = now;
    later.blocked_from = blocked_from;
    if (ierr != 0) {
      lapack_tridiagonal(n, nwant, d, e, eig, vec, ldvec);
    } else {
      e2(1) = 0.0;
      if (nwant <= 0) return;
      int verr = 0;
      einvit(ldvec, n, d, e, e2, nwant, eig, tag, vec, verr, work(3), work(4), work(5), work(6), work(7), blocked_from,
             now < nwant ? &later : nullptr);
    }
    if (blocked) {
      const std::vector<double> tau = lapack_reflectors(n, square.data(), hv.data());
      apply_reflectors(n, square.data(), tau.data(), now, vec.data(), ldvec);
      if (now < nwant) {
        rest->reflectors = std::move(square);
        rest->tau = tau;
        if (!later.blocks.empty()) {
          rest->tridiagonal.assign(scratch.begin(), scratch.begin() + 3 * static_cast<std::ptrdiff_t>(n));
          rest->eig.assign(eig.data(), eig.data() + n);
          rest->tags = std::move(tags);
          rest->invit = std::move(later);
        }
        rest->n = n;
        rest->ld = ldvec;
        rest->from = now + 1;
        rest->to = nwant;
      }
    } else {
      rsp_back_transform(n, nwant, a, vec, ldvec);
    }
  } catch (const std::bad_alloc&) {
    memory_error("rsp");
  }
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
        h = reflector(i, &a(ipack(i, 1)), d, e, e2, dmax);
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
        double hnext = l >= 3 ? reflector(l, &a(ipack(l, 1)), d, e, e2, dmax) : 0.0;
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
            View1<double> b2, View1<double> b3, View1<double> b4, View1<double> y, int blocked_from,
            InvitLater* later) {
  ierr = 0;
  const int nnow = later ? later->nnow : nwant;
  if (later) later->blocks.clear();
  int q = 0, tag = 0;
  do {
    const int p = q + 1;
    q = p;
    while (q < n && e2(q + 1) != 0.0) ++q;
    ++tag;
    InvitLater::Block b{p, q, tag, 0, p};
    invit_block(ld, n, d, e, e2, nwant, eig, tags, vec, b1, b2, b3, b4, y, blocked_from, b, nnow);
    if (later && b.from >= 0) later->blocks.push_back(b);
  } while (q < n);
}

void einvit_later(int ld, int n, View1<const double> d, View1<const double> e, View1<const double> e2, int nwant,
                  View1<const double> eig, View1<const int> tags, View1<double> vec, View1<double> b1,
                  View1<double> b2, View1<double> b3, View1<double> b4, View1<double> y, int blocked_from,
                  InvitLater& later) {
  for (InvitLater::Block& b : later.blocks)
    invit_block(ld, n, d, e, e2, nwant, eig, tags, vec, b1, b2, b3, b4, y, blocked_from, b, nwant);
  later.blocks.clear();
}

namespace {
void invit_block(int ld, int n, View1<const double> d, View1<const double> e, View1<const double> e2, int nwant,
                 View1<const double> eig, View1<const int> tags, View1<double> vec, View1<double> b1,
                 View1<double> b2, View1<double> b3, View1<double> b4, View1<double> y, int blocked_from,
                 InvitLater::Block& block, int nnow) {
  const double order = 1.0 - e2(1);
  const double one_d = 1.0, zero_d = 0.0, minus_d = -1.0;
  auto column = [&](int j) { return vec.data() + static_cast<long>(ld) * (j - 1); };
  std::vector<int> roots, groups;
  std::vector<double> xs, w;
  const int p = block.p, q = block.q, tag = block.tag;
  const std::size_t begin = block.from;
  block.from = -1;
  const int uk = q - p + 1;
  for (int r = 1; r <= nwant; ++r)
    if (tags(r) == tag) roots.push_back(r);
  if (roots.empty() || begin >= roots.size()) return;
  if (p == q) {
    // A block of one row: its one root has the unit vector.
    double* z = column(roots[0]);
    std::fill(z, z + n, 0.0);
    z[p - 1] = 1.0;
    return;
  }
  double norm = std::fabs(d(p));
  for (int i = p + 1; i <= q; ++i) norm = std::max(norm, std::fabs(d(i)) + std::fabs(e(i)));
  const double eps2 = 1.0e-3 * norm;
  const double eps3 = eps53 * std::fabs(norm);
  const double eps4 = uk * eps3;
  const double start = eps4 / std::sqrt(static_cast<double>(uk));
  // The shifts and group counts of the roots, in order: a root within
  // eps2 of the one before joins its group, and one that coincides with
  // it to eps3 is moved up by eps3.
  const std::size_t nr = roots.size();
  xs.assign(nr, 0.0);
  groups.assign(nr, 0);
  {
    double x0 = 0.0;
    int group = 0;
    for (std::size_t k = 0; k < nr; ++k) {
      double x1 = eig(roots[k]);
      if (k == 0) {
        group = 0;
      } else if (std::fabs(x1 - x0) >= eps2) {
        group = 0;
      } else {
        ++group;
        if (order * (x1 - x0) <= eps3) x1 = x0 + order * eps3;
      }
      xs[k] = x1;
      groups[k] = group;
      x0 = x1;
    }
  }
  int s = block.restart;  // restart row for a vector that vanished
  // Factorise T - x1 I on rows p..q with row interchanges into the bands
  // c1..c4.  A row is interchanged also on a tie, |e(i)| = |u|: then a
  // row kept in place always has c1 = u different from e(i), and the
  // forward substitution can tell the two cases apart by c1 = e(i).
  auto factorise = [&](double x1, double* c1, double* c2, double* c3, double* c4) {
    double u = d(p) - x1;
    double vv = p < q ? e(p + 1) : 0.0;
    for (int i = p + 1; i <= q; ++i) {
      if (std::fabs(e(i)) >= std::fabs(u)) {
        double xu = u / e(i);
        c4[i] = xu;
        c1[i - 1] = e(i);
        c2[i - 1] = d(i) - x1;
        c3[i - 1] = i < q ? e(i + 1) : 0.0;
        u = vv - xu * c2[i - 1];
        vv = -xu * c3[i - 1];
      } else {
        double xu = e(i) / u;
        c4[i] = xu;
        c1[i - 1] = u;
        c2[i - 1] = vv;
        c3[i - 1] = 0.0;
        u = d(i) - x1 - xu * vv;
        if (i < q) vv = e(i + 1);
      }
    }
    if (std::fabs(u) <= eps3) u = eps3;
    c1[q] = u;
    c2[q] = 0.0;
    c3[q] = 0.0;
  };
  // y (rows p..q at yv[p..q]) = U^-1 y.
  auto back_substitute = [&](const double* c1, const double* c2, const double* c3, double* yv) {
    yv[q] = yv[q] / c1[q];
    if (q - 1 >= p) yv[q - 1] = (yv[q - 1] - c2[q - 1] * yv[q]) / c1[q - 1];
    for (int i = q - 2; i >= p; --i) yv[i] = (yv[i] - c2[i] * yv[i + 1] - c3[i] * yv[i + 2]) / c1[i];
  };
  // Against the m earlier vectors of the block before root r, nearest
  // first; returns the sum of |y| afterwards.
  auto orthogonalise = [&](int r, int m, double* yp) {
    if (m <= 0) {
      double sum = 0.0;
      for (int i = 0; i < uk; ++i) sum += std::fabs(yp[i]);
      return sum;
    }
    int j = r;
    auto previous = [&] {
      do --j;
      while (tags(j) != tag);
      return column(j) + (p - 1);
    };
    const double* v = previous();
    double xu = kernels::dot(yp, v, uk);
    for (int k = 2; k <= m; ++k) {
      const double* vn = previous();
      xu = kernels::axpy_dot(uk, -xu, v, yp, uk, vn);
      v = vn;
    }
    return kernels::axpy_asum(uk, -xu, v, yp);
  };
  // Inverse iteration for root r from the start vector in yv[p..q]: at
  // most five passes; once the vector has grown past 1 one more pass is
  // made.  m earlier vectors are taken out at each pass.  The vector is
  // left normalised in yv[p..q].
  auto iterate = [&](int r, int m, const double* c1, const double* c2, const double* c3, const double* c4,
                     double* yv) {
    double* yp = yv + p;
    bool converged = false;
    for (int pass = 1;; ++pass) {
      back_substitute(c1, c2, c3, yv);
      const double sum = orthogonalise(r, m, yp);
      if (converged) break;
      if (sum >= 1.0) converged = true;
      if (pass == 5) break;
      if (sum == 0.0) {
        yv[s] = eps4;
        s = s + 1;
        if (s > q) s = p;
      } else {
        double scale = eps4 / sum;
        for (int i = p; i <= q; ++i) yv[i] *= scale;
      }
      for (int i = p + 1; i <= q; ++i) {
        double x = yv[i];
        if (c1[i - 1] == e(i)) {  // interchanged at this row
          x = yv[i - 1];
          yv[i - 1] = yv[i];
        }
        yv[i] = x - c4[i] * yv[i - 1];
      }
    }
    double nrm = dnrm2(uk, View1<const double>(yp, uk));
    for (int i = p; i <= q; ++i) yv[i] /= nrm;
  };
  // 1-based work vectors as raw arrays indexed p..q.
  double* w1 = b1.data() - 1;
  double* w2 = b2.data() - 1;
  double* w3 = b3.data() - 1;
  double* w4 = b4.data() - 1;
  double* wy = y.data() - 1;
  const bool batches = uk >= blocked_from;
  std::size_t k = begin;
  while (k < nr) {
    // A root above nnow that starts a group needs no vector before it:
    // it and the rest of the block wait for einvit_later.
    if (roots[k] > nnow && groups[k] == 0) {
      block.from = static_cast<int>(k);
      block.restart = s;
      return;
    }
    // A batch of roots whose groups reach far back: their vectors are
    // taken out of the earlier, distant members of the group (eigenvalues
    // below the batch's by more than 1e-4 norm) together, by matrix
    // products, once the passes are done, and one by one at each pass only
    // out of the near members.  The inverse iteration itself shrinks the
    // distant members' share of a vector to below 1e-10 in the first pass
    // and to rounding in the next, so the result is that of taking them
    // out one by one at each pass, to rounding.
    const int g = groups[k];
    int nfar = 0, nb = 0;
    if (batches && g >= batch_far) {
      const double edge = xs[k] - 1.0e-4 * norm;
      while (nfar < g && xs[k - g + nfar] < edge) ++nfar;
      if (nfar < batch_far || roots[k - g + nfar - 1] - roots[k - g] != nfar - 1) nfar = 0;
      if (nfar > 0)
        while (nb < batch_roots && k + nb < nr && groups[k + nb] == g + nb && roots[k + nb] == roots[k] + nb) ++nb;
    }
    if (nfar == 0 || nb < 2) {
      const int r = roots[k];
      double* z = column(r);
      for (int i = p; i <= q; ++i) wy[i] = start;
      factorise(xs[k], w1, w2, w3, w4);
      iterate(r, g, w1, w2, w3, w4, wy);
      std::fill(z, z + n, 0.0);
      for (int i = p; i <= q; ++i) z[i - 1] = wy[i];
      ++k;
      continue;
    }
    w.resize(static_cast<std::size_t>(nfar) * nb);
    const double* far = column(roots[k - g]) + (p - 1);
    double* ys = column(roots[k]) + (p - 1);
    for (int t = 0; t < nb; ++t) {
      double* yv = ys + static_cast<long>(ld) * t - p;
      for (int i = p; i <= q; ++i) yv[i] = start;
      factorise(xs[k + t], w1, w2, w3, w4);
      iterate(roots[k + t], g + t - nfar, w1, w2, w3, w4, yv);
    }
    dgemm_("T", "N", &nfar, &nb, &uk, &one_d, far, &ld, ys, &ld, &zero_d, w.data(), &nfar, 1, 1);
    dgemm_("N", "N", &uk, &nb, &nfar, &minus_d, far, &ld, w.data(), &nfar, &one_d, ys, &ld, 1, 1);
    for (int t = 0; t < nb; ++t) {
      double* z = column(roots[k + t]);
      double* yp = z + (p - 1);
      const double nrm = dnrm2(uk, View1<const double>(yp, uk));
      for (int i = 0; i < uk; ++i) yp[i] /= nrm;
      std::fill(z, z + (p - 1), 0.0);
      std::fill(z + q, z + n, 0.0);
    }
    k += nb;
  }
}
}  // namespace

}  // namespace karvo
