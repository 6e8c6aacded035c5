// Householder QR factorisation with column pivoting and the least-squares
// solution from its factors, in single precision (the LINPACK pair).
#include <algorithm>
#include <cmath>
#include <utility>

#include "numerics/blas.h"
#include "numerics/numerics.h"

namespace karvo {
namespace {

constexpr int one = 1;

struct Matrix {
  float* m;
  long ldx;
  float& operator()(long i, long j) const { return m[(i - 1) + ldx * (j - 1)]; }
  float* at(long i, long j) const { return &(*this)(i, j); }
};

float nrm2(int n, const float* x) { return snrm2_(&n, x, &one); }
float sdot(int n, const float* x, const float* y) { return sdot_(&n, x, &one, y, &one); }
void saxpy(int n, float t, const float* x, float* y) { saxpy_(&n, &t, x, &one, y, &one); }

void swap_columns(const Matrix& x, int n, int j1, int j2) {
  for (int i = 1; i <= n; ++i) std::swap(x(i, j1), x(i, j2));
}

void copy(int n, const float* from, float* to) {
  for (int i = 0; i < n; ++i) to[i] = from[i];
}

}  // namespace

// On return the upper triangle holds R, and each reflector is split: its tail stays below the
// diagonal and its head goes to qraux, where zero means no reflector. With job 0, pu stays 0, so
// no columns are exchanged and jpvt is not touched.
void sqrdc(View1<float> xv, int ldx, int n, int p, View1<float> qraux, View1<int> jpvt, View1<float> work, int job) {
  Matrix x{xv.data(), ldx};
  int pl = 1, pu = 0;
  if (job != 0) {
    // Initial columns to the front, final columns to the back.
    for (int j = 1; j <= p; ++j) {
      const bool initial = jpvt(j) > 0, last = jpvt(j) < 0;
      // The minus sign marks a final column for the second pass and travels with it if an exchange
      // moves it.
      jpvt(j) = last ? -j : j;
      if (initial) {
        if (j != pl) swap_columns(x, n, pl, j);
        jpvt(j) = jpvt(pl);
        jpvt(pl) = j;
        ++pl;
      }
    }
    pu = p;
    for (int j = p; j >= 1; --j) {
      if (jpvt(j) >= 0) continue;
      jpvt(j) = -jpvt(j);
      if (j != pu) {
        swap_columns(x, n, pu, j);
        std::swap(jpvt(pu), jpvt(j));
      }
      --pu;
    }
  }
  for (int j = pl; j <= pu; ++j) {
    qraux(j) = nrm2(n, x.at(1, j));
    work(j) = qraux(j);
  }
  const int lup = std::min(n, p);
  for (int l = 1; l <= lup; ++l) {
    if (l >= pl && l < pu) {
      // The free column of largest norm into the pivot position.
      float maxnrm = 0.0f;
      int maxj = l;
      for (int j = l; j <= pu; ++j)
        if (qraux(j) > maxnrm) {
          maxnrm = qraux(j);
          maxj = j;
        }
      if (maxj != l) {
        swap_columns(x, n, l, maxj);
        // Only position maxj needs the norms carried over; those of l are finished with once it is
        // the pivot.
        qraux(maxj) = qraux(l);
        work(maxj) = work(l);
        std::swap(jpvt(maxj), jpvt(l));
      }
    }
    qraux(l) = 0.0f;
    if (l == n) continue;
    float nrmxl = nrm2(n - l + 1, x.at(l, l));
    if (nrmxl == 0.0f) continue;
    // With the sign of the diagonal the scaled head lies in 0..1, so adding 1 cannot cancel. A
    // column (3, 4) gives nrmxl 5, scaled (0.6, 0.8), head 1.6 and R diagonal -5.
    if (x(l, l) != 0.0f) nrmxl = std::copysign(nrmxl, x(l, l));
    const float scale = 1.0f / nrmxl;
    for (int i = l; i <= n; ++i) x(i, l) *= scale;
    x(l, l) = 1.0f + x(l, l);
    for (int j = l + 1; j <= p; ++j) {
      float t = -sdot(n - l + 1, x.at(l, l), x.at(l, j)) / x(l, l);
      saxpy(n - l + 1, t, x.at(l, l), x.at(l, j));
      if (j < pl || j > pu || qraux(j) == 0.0f) continue;
      // Downdate the column norm; recompute it when too much was lost.
      float ratio = std::fabs(x(l, j)) / qraux(j);
      // The share of the squared norm left below row l: norm 5 with entry 3 gives 0.64, hence a
      // new norm of 4. Rounding can push ratio past 1, so the clamp keeps the root real.
      float tt = std::max(1.0f - ratio * ratio, 0.0f);
      // work(j) is the norm last computed directly, so this shows how far the downdates have
      // shrunk it since.
      float growth = qraux(j) / work(j);
      float s = 0.05f * tt * (growth * growth);
      if (std::fabs(s) > 1.0e-10f) {
        qraux(j) = qraux(j) * std::sqrt(tt);
      } else {
        qraux(j) = nrm2(n - l, x.at(l + 1, j));
        work(j) = qraux(j);
      }
    }
    qraux(l) = x(l, l);
    x(l, l) = -nrmxl;
  }
}

// The decimal digits of job choose the results; a nonzero value in the last four also forms qty,
// from which b, rsd and xb start, so job 100 gives qty and b.
void sqrsl(View1<float> xv, int ldx, int n, int k, View1<const float> qraux, View1<const float> y, View1<float> qy,
           View1<float> qty, View1<float> b, View1<float> rsd, View1<float> xb, int job, int& info) {
  Matrix x{xv.data(), ldx};
  info = 0;
  const bool cqy = job / 10000 != 0;
  const bool cqty = job % 10000 != 0;
  const bool cb = (job % 1000) / 100 != 0;
  const bool cr = (job % 100) / 10 != 0;
  const bool cxb = job % 10 != 0;
  const int ju = std::min(k, n - 1);
  if (ju == 0) {
    // One row.
    if (cqy) qy(1) = y(1);
    if (cqty) qty(1) = y(1);
    if (cxb) xb(1) = y(1);
    if (cb) {
      if (x(1, 1) != 0.0f)
        b(1) = y(1) / x(1, 1);
      else
        info = 1;
    }
    if (cr) rsd(1) = 0.0f;
    return;
  }
  // Reflector j applied to v(j..n): its vector is qraux(j) followed by
  // x(j+1..n, j), put in place of the diagonal of R for the moment.
  auto reflect = [&](int j, View1<float> v) {
    const float temp = x(j, j);
    x(j, j) = qraux(j);
    float t = -sdot(n - j + 1, x.at(j, j), &v(j)) / x(j, j);
    saxpy(n - j + 1, t, x.at(j, j), &v(j));
    x(j, j) = temp;
  };
  if (cqy) copy(n, y.data(), qy.data());
  if (cqty) copy(n, y.data(), qty.data());
  // Q is the product of reflectors 1 to ju, so Q*y applies the last one first, while the
  // transposed product below runs forwards.
  if (cqy)
    for (int j = ju; j >= 1; --j)
      if (qraux(j) != 0.0f) reflect(j, qy);
  if (cqty)
    for (int j = 1; j <= ju; ++j)
      if (qraux(j) != 0.0f) reflect(j, qty);
  if (cb) copy(k, qty.data(), b.data());
  // The first k entries of qty lead to the fit, the rest to the residual; with the other part
  // zeroed, the reflectors in reverse order turn them into xb and rsd.
  if (cxb) copy(k, qty.data(), xb.data());
  if (cr && k < n) copy(n - k, &qty(k + 1), &rsd(k + 1));
  if (cxb)
    for (int i = k + 1; i <= n; ++i) xb(i) = 0.0f;
  if (cr)
    for (int i = 1; i <= k; ++i) rsd(i) = 0.0f;
  if (cb) {
    // Back substitution with R.
    for (int j = k; j >= 1; --j) {
      if (x(j, j) == 0.0f) {
        // R is singular here: info names the column, and b(1..j) stays unsolved.
        info = j;
        break;
      }
      b(j) = b(j) / x(j, j);
      if (j > 1) saxpy(j - 1, -b(j), x.at(1, j), b.data());
    }
  }
  if (cr || cxb)
    for (int j = ju; j >= 1; --j) {
      if (qraux(j) == 0.0f) continue;
      if (cr) reflect(j, rsd);
      if (cxb) reflect(j, xb);
    }
}

}  // namespace karvo
