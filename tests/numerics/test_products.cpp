#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "numerics/blas.h"
#include "numerics/kernels.h"
#include "numerics/numerics.h"
#include "views.h"

using namespace karvo;

namespace {

using Vec = std::vector<double>;


Vec random_values(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Vec v(n);
  for (double& x : v) x = u(gen);
  return v;
}

// Element (i, j) of a column-major matrix with r rows, 1-based.
double at(const Vec& a, int r, int i, int j) { return a[(i - 1) + static_cast<std::size_t>(r) * (j - 1)]; }

// Element (i, j) of the full symmetric matrix of a packed lower triangle.
double sym(const Vec& p, int i, int j) { return i >= j ? p[ipack(i, j) - 1] : p[ipack(j, i) - 1]; }

const double not_set = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(Products, DotAndNorm) {
  Vec x{1.0, 2.0, 3.0, -4.0, 0.5}, y{2.0, 0.5, -1.0, 1.0, 4.0}, zero(7, 0.0);
  EXPECT_EQ(dot(cview(x), cview(y), 5), 2.0 + 1.0 - 3.0 - 4.0 + 2.0);
  EXPECT_EQ(dot(cview(x), cview(y), 0), 0.0);
  EXPECT_EQ(dot(cview(x), cview(y), -3), 0.0);
  Vec big = random_values(1001, 1), big2 = random_values(1001, 2);
  double plain = 0.0;
  for (std::size_t i = 0; i < big.size(); ++i) plain += big[i] * big2[i];
  EXPECT_NEAR(dot(cview(big), cview(big2), 1001), plain, 1e-13);
  Vec three_four{3.0, 4.0};
  EXPECT_EQ(dnrm2(2, cview(three_four)), 5.0);
  EXPECT_EQ(dnrm2(7, cview(zero)), 1.0e-30);
  EXPECT_EQ(dnrm2(0, cview(three_four)), 1.0e-30);
}

TEST(Products, DenseProductsOverwrite) {
  // c = a b, a' b, a b' against plain sums; c starts as NaN to show that
  // nothing of it is read.
  const int m = 3, k = 4, n = 5;
  Vec a = random_values(m * k, 3), at_ = random_values(k * m, 4), b = random_values(k * n, 5),
      bt = random_values(n * k, 6);
  using Product = void (*)(View1<const double>, int, View1<const double>, int, View1<double>, int);
  struct Case {
    const char* name;
    Product f;
    const Vec& left;
    const Vec& right;
    bool left_transposed, right_transposed;
  } cases[] = {{"mxm", mxm, a, b, false, false}, {"mtxm", mtxm, at_, b, true, false}, {"mxmt", mxmt, a, bt, false, true}};
  for (const Case& cs : cases) {
    Vec c(m * n, not_set);
    cs.f(cview(cs.left), m, cview(cs.right), k, view(c), n);
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j) {
        double s = 0.0;
        for (int l = 1; l <= k; ++l)
          s += (cs.left_transposed ? at(cs.left, k, l, i) : at(cs.left, m, i, l)) *
               (cs.right_transposed ? at(cs.right, n, j, l) : at(cs.right, k, l, j));
        EXPECT_NEAR(at(c, m, i, j), s, 1e-14) << cs.name;
      }
  }
}

TEST(Products, EmptyProductsAreNoBlasError) {
  // A zero inner size gives zeros; an empty result leaves c alone.  Neither
  // may reach dgemm, which would take the zero sizes for argument errors.
  molkst_c::karerr = false;
  Vec a(6, 1.0), b(6, 1.0), c(6, not_set);
  mxm(cview(a), 2, cview(b), 0, view(c), 3);
  for (double x : c) EXPECT_EQ(x, 0.0);
  c.assign(6, not_set);
  mtxm(cview(a), 0, cview(b), 2, view(c), 3);
  mxmt(cview(a), 2, cview(b), 2, view(c), 0);
  mtxmc(cview(a), 0, cview(b), 2, view(c));
  for (double x : c) EXPECT_TRUE(std::isnan(x));
  EXPECT_FALSE(molkst_c::karerr);
}

TEST(Products, Mtxmc) {
  // a = b: the packed lower triangle of the symmetric a'a; a != b: only
  // the lower triangle of a'b.
  const int m = 4, k = 3;
  Vec a = random_values(k * m, 7), b = random_values(k * m, 8);
  for (const Vec* right : {&a, &b}) {
    Vec c(m * (m + 1) / 2, not_set);
    mtxmc(cview(a), m, cview(*right), k, view(c));
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= i; ++j) {
        double s = 0.0;
        for (int l = 1; l <= k; ++l) s += at(a, k, l, i) * at(*right, k, l, j);
        EXPECT_NEAR(c[ipack(i, j) - 1], s, 1e-14) << i << "," << j;
      }
  }
}

TEST(Products, MultIsRightArgumentTimesLeft) {
  const int n = 4;
  Vec id(n * n, 0.0), a = random_values(n * n, 9), b = random_values(n * n, 10), c(n * n, not_set);
  for (int i = 0; i < n; ++i) id[i + n * i] = 1.0;
  mult(cview(id), cview(b), view(c), n);
  EXPECT_EQ(c, b);
  mult(cview(a), cview(id), view(c), n);
  EXPECT_EQ(c, a);
  mult(cview(a), cview(b), view(c), n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double s = 0.0;
      for (int l = 1; l <= n; ++l) s += at(b, n, i, l) * at(a, n, l, j);
      EXPECT_NEAR(at(c, n, i, j), s, 1e-14);
    }
}

TEST(Products, Mamult) {
  // Lower triangle of A B for packed symmetric A, B: scale 0 overwrites
  // (whatever c held, NaN included), scale -1 gives A B minus the old c,
  // and a general scale keeps that share of c.
  const int n = 7;
  const int np = n * (n + 1) / 2;
  Vec a = random_values(np, 11), b = random_values(np, 12), old = random_values(np, 13);
  auto product = [&](int i, int j) {
    double s = 0.0;
    for (int l = 1; l <= n; ++l) s += sym(a, i, l) * sym(b, l, j);
    return s;
  };
  struct Case {
    double scale;
    bool nan_start;
  } cases[] = {{0.0, true}, {0.0, false}, {-1.0, false}, {0.5, false}};
  for (const Case& cs : cases) {
    Vec c = cs.nan_start ? Vec(np, not_set) : old;
    mamult(cview(a), cview(b), view(c), n, cs.scale);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= i; ++j) {
        double want = product(i, j) + (cs.scale == 0.0 ? 0.0 : cs.scale * old[ipack(i, j) - 1]);
        EXPECT_NEAR(c[ipack(i, j) - 1], want, 1e-14) << "scale " << cs.scale << " at " << i << "," << j;
      }
  }
  // The commutator F P - P F the Pulay converger forms: zero for P = F.
  Vec c(np, not_set);
  mamult(cview(a), cview(a), view(c), n, 0.0);
  mamult(cview(a), cview(a), view(c), n, -1.0);
  for (double x : c) EXPECT_NEAR(x, 0.0, 1e-15);
}

TEST(Products, Supdot) {
  const int n = 6;
  const int np = n * (n + 1) / 2;
  Vec id(np, 0.0), h = random_values(np, 14), v = random_values(n, 15), s(n, not_set);
  for (int i = 1; i <= n; ++i) id[ipack(i, i) - 1] = 1.0;
  supdot(view(s), cview(id), cview(v), n);
  EXPECT_EQ(s, v);
  supdot(view(s), cview(h), cview(v), n);
  for (int i = 1; i <= n; ++i) {
    double want = 0.0;
    for (int l = 1; l <= n; ++l) want += sym(h, i, l) * v[l - 1];
    EXPECT_NEAR(s[i - 1], want, 1e-14);
  }
}

namespace {

// Output file on unit iw for one test; the lines written, when closed.
struct Output {
  std::string name;
  Output() : name("xerbla_test_" + std::to_string(::getpid()) + ".out") {
    files::open_unit(chanel_c::iw, name, "replace");
    molkst_c::karerr = false;
  }
  std::vector<std::string> lines() {
    files::close_unit(chanel_c::iw);
    std::vector<std::string> v;
    std::ifstream in(name);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
  ~Output() {
    files::close_unit(chanel_c::iw);
    std::remove(name.c_str());
    molkst_c::karerr = false;
  }
};

}  // namespace

TEST(Products, RotationKernelIsThePlainLoopToTheLastBit) {
  // Rotations in turn on column pairs that share columns, over row ranges
  // with and without a tail of fewer than four elements: every element must
  // come out exactly as from the scalar loop, whatever instruction set runs.
  const long rows = 23, cols = 6;
  const Vec start = random_values(rows * cols, 7u);
  const int pairs[][2] = {{0, 3}, {1, 3}, {0, 4}, {2, 5}, {0, 3}, {5, 1}, {4, 2}};
  const long count = sizeof pairs / sizeof pairs[0];
  Vec c(count), s(count);
  for (long t = 0; t < count; ++t) {
    c[t] = std::cos(0.3 + 0.7 * t);
    s[t] = -std::sin(0.3 + 0.7 * t);
  }
  for (const auto& range : {std::pair<long, long>{0, rows}, {3, 11}, {5, 6}, {8, 8}, {0, 16}}) {
    Vec want = start, got = start;
    std::vector<double*> x(count), y(count);
    for (long t = 0; t < count; ++t) {
      x[t] = got.data() + rows * pairs[t][0];
      y[t] = got.data() + rows * pairs[t][1];
      for (long k = range.first; k < range.second; ++k) {
        double& a = want[k + rows * pairs[t][0]];
        double& b = want[k + rows * pairs[t][1]];
        const double a0 = a, b0 = b;
        a = c[t] * a0 + s[t] * b0;
        b = c[t] * b0 - s[t] * a0;
      }
    }
    kernels::rotate_pairs(range.first, range.second, count, x.data(), y.data(), c.data(), s.data());
    for (std::size_t i = 0; i < want.size(); ++i)
      ASSERT_EQ(got[i], want[i]) << "rows " << range.first << ".." << range.second << ", element " << i;
  }
}

TEST(Products, XerblaEndsTheJob) {
  {
    Output out;
    xerbla("DTRSM ", 7);
    EXPECT_TRUE(molkst_c::karerr);
    EXPECT_EQ(out.lines(), std::vector<std::string>{" ** ON ENTRY TO DTRSM  PARAMETER NUMBER  7 HAD AN ILLEGAL VALUE"});
  }
  // The libraries call the program's handler, not their own: an illegal
  // first argument of dgemm (written in C) and of dsyev (Fortran).
  {
    Output out;
    int n = 2;
    double a[4] = {1, 0, 0, 1}, c[4];
    const double one = 1.0, zero = 0.0;
    dgemm_("X", "N", &n, &n, &n, &one, a, &n, a, &n, &zero, c, &n, 1, 1);
    EXPECT_TRUE(molkst_c::karerr);
    EXPECT_EQ(out.lines(), std::vector<std::string>{" ** ON ENTRY TO DGEMM  PARAMETER NUMBER  1 HAD AN ILLEGAL VALUE"});
  }
  {
    Output out;
    int n = 2, lwork = 10, info = 0;
    double a[4] = {1, 0, 0, 1}, w[2], work[10];
    dsyev_("Q", "L", &n, a, &n, w, work, &lwork, &info, 1, 1);
    EXPECT_EQ(info, -1);
    EXPECT_TRUE(molkst_c::karerr);
    EXPECT_EQ(out.lines(), std::vector<std::string>{" ** ON ENTRY TO DSYEV  PARAMETER NUMBER  1 HAD AN ILLEGAL VALUE"});
  }
}
