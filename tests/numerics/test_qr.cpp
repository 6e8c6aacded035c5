#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "numerics/numerics.h"
#include "views.h"

using namespace karvo;

namespace {

using Fv = std::vector<float>;


Fv random_matrix(int n, int p, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  Fv x(n * p);
  for (float& v : x) v = u(gen);
  return x;
}

struct Qr {
  Fv x, qraux, work;
  std::vector<int> jpvt;
};

Qr factorise(Fv x, int n, int p, std::vector<int> jpvt, int job) {
  Qr f{std::move(x), Fv(p), Fv(p), std::move(jpvt)};
  sqrdc(view(f.x), n, n, p, view(f.qraux), view(f.jpvt), view(f.work), job);
  return f;
}

}  // namespace

TEST(Qr, IdentityWithPivoting) {
  // Every reflector is 2 e1 e1'; the last column of a square matrix is
  // not transformed.
  const int m = 4;
  Fv x(m * m, 0.0f);
  for (int i = 0; i < m; ++i) x[i + m * i] = 1.0f;
  Qr f = factorise(x, m, m, std::vector<int>(m, 0), 1);
  for (int i = 0; i < m; ++i) EXPECT_EQ(f.x[i + m * i], i < m - 1 ? -1.0f : 1.0f);
  EXPECT_EQ(f.qraux, (Fv{2.0f, 2.0f, 2.0f, 0.0f}));
  EXPECT_EQ(f.jpvt, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Qr, PivotingOrdersTheDiagonal) {
  // All columns free: |R(j,j)| does not grow (up to the error of the
  // downdated norms) and jpvt is a permutation.  Columns of very different
  // sizes make the pivoting visible.
  const int n = 12, p = 8;
  Fv x = random_matrix(n, p, 1);
  for (int j = 0; j < p; ++j)
    for (int i = 0; i < n; ++i) x[i + n * j] *= std::pow(3.0f, static_cast<float>((j * 5) % p));
  Qr f = factorise(x, n, p, std::vector<int>(p, 0), 1);
  for (int j = 1; j < p; ++j) EXPECT_LE(std::fabs(f.x[j + n * j]), std::fabs(f.x[(j - 1) + n * (j - 1)]) * 1.0001f);
  std::vector<int> sorted = f.jpvt;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> want(p);
  std::iota(want.begin(), want.end(), 1);
  EXPECT_EQ(sorted, want);
  EXPECT_NE(f.jpvt, want);
}

TEST(Qr, InitialAndFinalColumns) {
  // jpvt > 0 moves a column to the front, < 0 to the back; neither is
  // exchanged by the pivoting.
  const int n = 6, p = 5;
  Fv x = random_matrix(n, p, 2);
  for (int i = 0; i < n; ++i) x[i + n * 2] *= 100.0f;  // the largest column, but final
  Qr f = factorise(x, n, p, {0, 1, -1, 0, 0}, 1);
  EXPECT_EQ(f.jpvt[0], 2);
  EXPECT_EQ(f.jpvt[4], 3);
}

TEST(Qr, SquareSystem) {
  // job 111 with k = n: b solves the system (in pivoted order), the
  // residual vanishes and the fitted values are y.
  const int n = 6;
  Fv a = random_matrix(n, n, 3);
  std::vector<double> xs{1.0, -2.0, 0.5, 3.0, -1.5, 2.0};
  Fv y(n);
  for (int i = 0; i < n; ++i) {
    double s = 0.0;
    for (int j = 0; j < n; ++j) s += a[i + n * j] * xs[j];
    y[i] = static_cast<float>(s);
  }
  Qr f = factorise(a, n, n, std::vector<int>(n, 0), 1);
  Fv qty(n), b(n), rsd(n), xb(n), unused(n);
  int info = -1;
  sqrsl(view(f.x), n, n, n, cview(f.qraux), cview(y), view(unused), view(qty), view(b), view(rsd), view(xb), 111,
        info);
  EXPECT_EQ(info, 0);
  for (int j = 0; j < n; ++j) EXPECT_NEAR(b[j], xs[f.jpvt[j] - 1], 1e-4) << j;
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(rsd[i], 0.0f, 1e-5);
    EXPECT_NEAR(xb[i], y[i], 1e-5);
  }
}

TEST(Qr, LeastSquaresAndQ) {
  // Overdetermined: y = xb + rsd with the residual orthogonal to the
  // columns; Q (Q' y) = y.  Shared storage as LINPACK allows: y, qty and b.
  const int n = 10, p = 3;
  Fv x = random_matrix(n, p, 4), y = random_matrix(n, 1, 5);
  Qr f = factorise(x, n, p, std::vector<int>(p, 0), 1);
  Fv qty(n), b(p), rsd(n), xb(n), qy(n), unused(n);
  int info = -1;
  sqrsl(view(f.x), n, n, p, cview(f.qraux), cview(y), view(unused), view(qty), view(b), view(rsd), view(xb), 111,
        info);
  EXPECT_EQ(info, 0);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(xb[i] + rsd[i], y[i], 1e-5);
  for (int j = 0; j < p; ++j) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += x[i + n * (f.jpvt[j] - 1)] * rsd[i];
    EXPECT_NEAR(s, 0.0, 1e-5) << "column " << j;
  }
  sqrsl(view(f.x), n, n, p, cview(f.qraux), cview(qty), view(qy), view(unused), view(unused), view(unused),
        view(unused), 10000, info);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(qy[i], y[i], 1e-5);
  Fv shared = y, rsd2(n);
  sqrsl(view(f.x), n, n, p, cview(f.qraux), cview(shared), view(unused), view(shared), view(shared), view(rsd2),
        view(unused), 110, info);
  for (int j = 0; j < p; ++j) EXPECT_NEAR(shared[j], b[j], 1e-6);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(rsd2[i], rsd[i], 1e-6);
}

TEST(Qr, ZeroColumnAndOneRow) {
  // A zero column is skipped (qraux 0) and leaves a zero diagonal, which
  // sqrsl reports when coefficients are asked for.
  const int n = 4, p = 3;
  Fv x = random_matrix(n, p, 6);
  for (int i = 0; i < n; ++i) x[i + n * 2] = 0.0f;
  Qr f = factorise(x, n, p, std::vector<int>(p, 0), 0);
  EXPECT_EQ(f.qraux[2], 0.0f);
  EXPECT_EQ(f.x[2 + n * 2], 0.0f);
  Fv y = random_matrix(n, 1, 7), qty(n), b(p), unused(n);
  int info = 0;
  sqrsl(view(f.x), n, n, p, cview(f.qraux), cview(y), view(unused), view(qty), view(b), view(unused), view(unused),
        100, info);
  EXPECT_EQ(info, 3);
  // One row: the special case of the published routine.
  Fv one{4.0f}, qr1(1), w1(1), y1{2.0f}, q1(1), b1(1), r1{9.0f}, xb1(1);
  std::vector<int> jp{0};
  sqrdc(view(one), 1, 1, 1, view(qr1), view(jp), view(w1), 1);
  sqrsl(view(one), 1, 1, 1, cview(qr1), cview(y1), view(q1), view(q1), view(b1), view(r1), view(xb1), 11111, info);
  EXPECT_EQ(info, 0);
  EXPECT_EQ(b1[0], 0.5f);
  EXPECT_EQ(r1[0], 0.0f);
  EXPECT_EQ(xb1[0], 2.0f);
}
