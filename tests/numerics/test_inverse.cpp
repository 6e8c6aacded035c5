#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "numerics/numerics.h"
#include "views.h"

using namespace karvo;

namespace {

using Vec = std::vector<double>;


using Inverter = void (*)(View1<double>, int, double&);
struct Named {
  const char* name;
  Inverter f;
} inverters[] = {{"osinv", osinv}, {"minv", minv}};

Vec random_matrix(int n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Vec a(n * n);
  for (double& x : a) x = u(gen);
  return a;
}

// Largest |a b - I| of two n x n matrices (leading dimension n).
double off_identity(const Vec& a, const Vec& b, int n) {
  double worst = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0.0;
      for (int l = 0; l < n; ++l) s += a[i + n * l] * b[l + n * j];
      worst = std::max(worst, std::fabs(s - (i == j ? 1.0 : 0.0)));
    }
  return worst;
}

// Determinant by dgefa and dgedi (job 10), as a plain number.
double lu_determinant(Vec a, int n) {
  std::vector<int> ipvt(n);
  Vec det(2), work(n);
  int info = 0;
  dgefa(view(a), n, n, view(ipvt), info);
  dgedi(view(a), n, n, View1<const int>(ipvt.data(), n), view(det), view(work), 10);
  return det[0] * std::pow(10.0, det[1]);
}

}  // namespace

TEST(Inverse, IdentityAndEmpty) {
  for (const Named& inv : inverters)
    for (int n = 1; n <= 4; ++n) {
      Vec a(n * n, 0.0);
      for (int i = 0; i < n; ++i) a[i + n * i] = 1.0;
      Vec id = a;
      double d = 0.0;
      inv.f(view(a), n, d);
      EXPECT_EQ(a, id) << inv.name;
      EXPECT_EQ(d, 1.0) << inv.name;
    }
  for (const Named& inv : inverters) {
    Vec a{3.0};
    double d = 0.0;
    inv.f(view(a), 0, d);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(a[0], 3.0);
  }
}

TEST(Inverse, GeneralMatrices) {
  // Sizes of the Pulay matrix and beyond; the determinant agrees with LU.
  for (const Named& inv : inverters)
    for (int n : {2, 3, 7, 12}) {
      Vec a = random_matrix(n, 20 + n), b = a;
      double d = 0.0;
      inv.f(view(b), n, d);
      EXPECT_LT(off_identity(a, b, n), 1e-12) << inv.name << " n " << n;
      EXPECT_NEAR(d, lu_determinant(a, n), 1e-12 * std::fabs(d)) << inv.name << " n " << n;
    }
}

TEST(Inverse, PivotsAndDeterminantBounds) {
  // Row exchange: the permutation [[0,1],[1,0]] is its own inverse, d = -1.
  for (const Named& inv : inverters) {
    Vec a{0.0, 1.0, 1.0, 0.0};
    double d = 0.0;
    inv.f(view(a), 2, d);
    EXPECT_EQ(a, (Vec{0.0, 1.0, 1.0, 0.0})) << inv.name;
    EXPECT_EQ(d, -1.0) << inv.name;
  }
  // osinv caps the determinant from above only.
  Vec a{1e5, 0, 0, 0, 1e5, 0, 0, 0, 1e5};
  double d = 0.0;
  osinv(view(a), 3, d);
  EXPECT_EQ(d, 1.0e10);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(a[i + 3 * i], 1.0e-5);
  a = {-1e6, 0, 0, 0, 1e6, 0, 0, 0, 1e6};
  osinv(view(a), 3, d);
  EXPECT_EQ(d, -1.0e18);
  // minv clamps the running product before each factor, not the last product.
  a = {1e20, 0, 0, 0, 1e20, 0, 0, 0, 1e20};
  minv(view(a), 3, d);
  EXPECT_DOUBLE_EQ(d, 1.0e45);
}

TEST(Inverse, SingularityTests) {
  // osinv gives up on a pivot below 1e-8 (element left as it was), minv
  // only on an exact zero.
  Vec a{5.0e-9};
  double d = 1.0;
  osinv(view(a), 1, d);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(a[0], 5.0e-9);
  minv(view(a), 1, d);
  EXPECT_EQ(d, 5.0e-9);
  EXPECT_DOUBLE_EQ(a[0], 2.0e8);
  for (const Named& inv : inverters) {
    Vec s{1, 2, 2, 4};
    inv.f(view(s), 2, d);
    EXPECT_EQ(d, 0.0) << inv.name;
  }
}

TEST(Inverse, LinpackLu) {
  // Zero pivot reported by the column, the factorisation carries on.
  {
    const int n = 3;
    Vec a{1, 1, 4, 2, 2, 5, 3, 3, 6};  // rows (1,2,3), (1,2,3), (4,5,6)
    std::vector<int> ipvt(n);
    int info = 0;
    dgefa(view(a), n, n, view(ipvt), info);
    EXPECT_EQ(info, 3);
    EXPECT_EQ(ipvt, (std::vector<int>{3, 2, 3}));
  }
  // Inverse (job 1) with a leading dimension larger than the order; the
  // rows beyond n are not touched.
  {
    const int n = 5, lda = 7;
    Vec m = random_matrix(n, 31), a(lda * n, -99.0);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) a[i + lda * j] = m[i + n * j];
    std::vector<int> ipvt(n);
    Vec det{42.0, 42.0}, work(n);
    int info = -1;
    dgefa(view(a), lda, n, view(ipvt), info);
    EXPECT_EQ(info, 0);
    dgedi(view(a), lda, n, View1<const int>(ipvt.data(), n), view(det), view(work), 1);
    EXPECT_EQ(det, (Vec{42.0, 42.0}));
    Vec inv(n * n);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) inv[i + n * j] = a[i + lda * j];
    EXPECT_LT(off_identity(m, inv, n), 1e-12);
    for (int j = 0; j < n; ++j)
      for (int i = n; i < lda; ++i) EXPECT_EQ(a[i + lda * j], -99.0);
  }
  // Determinant as mantissa and power of ten, sign from the row exchange.
  {
    const int n = 3;
    Vec a{0, 2, 0, 3, 0, 0, 0, 0, -50}, det(2), work(n);  // det = 300
    std::vector<int> ipvt(n);
    int info = 0;
    dgefa(view(a), n, n, view(ipvt), info);
    dgedi(view(a), n, n, View1<const int>(ipvt.data(), n), view(det), view(work), 10);
    EXPECT_DOUBLE_EQ(det[0], 3.0);
    EXPECT_EQ(det[1], 2.0);
  }
}
