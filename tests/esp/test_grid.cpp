// Pieces of the potential grid file: Rys roots and weights against the Boys
// moments, Gauss-Hermite integrals against Gaussian moments, the model terms.
#include <cmath>

#include "esp/esp.h"
#include "esp/esp_internal.h"
#include "modules/common_arrays_c.h"
#include "esp_fixture.h"

namespace karvo::esp_test {
namespace {

TEST(Rys, RulesReproduceTheBoysMoments) {
  std::vector<double> xs;
  for (double x = 0.0; x <= 100.0; x += 0.173) xs.push_back(x);
  for (double b : {3.0e-7, 1.0, 3.0, 5.0, 10.0, 15.0, 33.0, 40.0})
    for (double d : {-1.0e-9, 0.0, 1.0e-9}) xs.push_back(b * (1.0 + d));
  for (int n = 1; n <= 2; ++n)
    for (double x : xs) {
      double u[4], w[4];
      rys(x, n, u, w);
      for (int k = 0; k < 2 * n; ++k) {
        long double s = 0.0L;
        for (int r = 0; r < n; ++r) s += w[r] * std::pow(static_cast<long double>(u[r]) / (1.0L + u[r]), k);
        const long double f = boys_reference(k, x);
        ASSERT_NEAR(static_cast<double>(s / f), 1.0, 1.0e-12) << "n " << n << " x " << x << " k " << k;
      }
      EXPECT_EQ(u[2], 0.0);
      EXPECT_EQ(w[3], 0.0);
      if (n == 1) {
        EXPECT_EQ(u[1], 0.0);
      }
    }
  struct Anchor {
    double x, u1, u2, w1, w2;
  } anchors[] = {{1.0, 0.105608910009639, 2.28474425988942, 0.549946121209376, 0.196878011603051},
                 {20.0, 0.0139547964650505, 0.157725060582052, 0.179984211701587, 0.0181821531283864},
                 {0.0, 0.130693606237085, 2.86930639376291, 0.652145154862545, 0.347854845137453}};
  for (const Anchor& a : anchors) {
    double u[4], w[4];
    rys(a.x, 2, u, w);
    EXPECT_NEAR(u[0], a.u1, 1e-13 * a.u1);
    EXPECT_NEAR(u[1], a.u2, 1e-13 * a.u2);
    EXPECT_NEAR(w[0], a.w1, 1e-13 * a.w1);
    EXPECT_NEAR(w[1], a.w2, 1e-13 * a.w2);
  }
  double u[4], w[4];
  rys(100.0, 1, u, w);
  EXPECT_DOUBLE_EQ(u[0], 0.5 / 99.5);
  EXPECT_NEAR(w[0], std::sqrt(3.14159265358979323846 / 400.0), 1e-15);
}

TEST(Rys, HermiteIntegralsAreGaussianMoments) {
  // With scale 1/sqrt(g), vint gives sqrt(g) times the integral of
  // (x - a)^i (x - b)^j exp(-g (x - p)^2); exact moments by long-double quadrature.
  const double g = 1.7, p = 0.3, a = -0.4, b = 1.1;
  for (int ni = 1; ni <= 3; ++ni)
    for (int nj = 1; nj <= 3; ++nj) {
      double xi, yi, zi;
      vint(xi, yi, zi, ni, nj, p, p, p, a, a, a, b, b, b, 1.0 / std::sqrt(g));
      long double ref = 0.0L;
      const long double h = 1.0e-4L;
      for (long double x = -12.0L; x < 12.0L; x += h)
        ref += std::pow(x - a, ni - 1) * std::pow(x - b, nj - 1) * std::exp(-g * (x - p) * (x - p)) * h;
      ref *= std::sqrt(static_cast<long double>(g));
      EXPECT_NEAR(xi, static_cast<double>(ref), 1e-12) << ni << nj;
      EXPECT_EQ(xi, yi);
      EXPECT_EQ(xi, zi);
    }
  double xi, yi, zi;
  vint(xi, yi, zi, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0);
  EXPECT_NEAR(xi, std::sqrt(3.14159265358979323846), 1e-15);
}

TEST(Rys, ModelTermsOfAPoint) {
  const double atoms[6] = {0.0, 0.0, 0.0, 2.0, 0.0, 0.0};
  float v[14];
  evec(v, 0.0, 0.0, 0.0, atoms, 2);
  EXPECT_FLOAT_EQ(v[0], 1.0f / std::sqrt(0.0100001f));
  EXPECT_EQ(v[1], 0.0f);
  EXPECT_EQ(v[2], 0.0f);
  EXPECT_EQ(v[3], 0.0f);
  // Second atom at distance 2: 1/r, d_x/r^3 (d from the atom to the point), 1/r^2, 1/r^3, 1/r^4.
  EXPECT_NEAR(v[7], 0.5f, 1e-6);
  EXPECT_NEAR(v[8], -2.0f / 8.0f, 1e-6);
  EXPECT_NEAR(v[11], 0.25f, 1e-6);
  EXPECT_NEAR(v[12], 0.125f, 1e-6);
  EXPECT_NEAR(v[13], 0.0625f, 1e-6);
}

TEST_F(EspTest, RysRouteOfTheGridAgreesWithThePointPotential) {
  // The same density (over the Gaussian-expanded basis) through both
  // integral routes at points one Angstrom or more from the atoms.
  const std::vector<Atom> mol = {{8, 0.0, 0.0, 0.0}, {6, 1.25, 0.1, -0.2}, {1, -0.5, 0.8, 0.1}, {1, 1.8, -0.8, 0.4}};
  molecule(mol, 5);
  std::vector<std::array<double, 3>> pts;
  for (int k = 0; k < 40; ++k) pts.push_back({0.6 + 3.0 * std::cos(0.5 * k), 2.8 * std::sin(0.5 * k), 0.1 * k - 2.0});
  points(pts);
  elesn();
  using namespace common_arrays_c;
  const double a0 = funcon_c::fpc(3);
  const int n = molkst_c::norbs;
  p.allocate(n * (n + 1) / 2);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) p(i * (i - 1) / 2 + j) = (i == j ? 1.0 : 2.0) * esp_c::cespm(i, j);
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int k = 1; k <= 3; ++k) coord(k, i) /= a0;
  std::vector<double> xyz;
  for (const auto& q : pts)
    for (int k = 0; k < 3; ++k) xyz.push_back(q[k] / a0);
  std::vector<float> v;
  grid_potential(xyz, v);
  for (int k = 1; k <= esp_c::nesp; ++k)
    EXPECT_NEAR(v[k - 1], esp_c::esp_array(k), 1.0e-5 * std::fabs(esp_c::esp_array(k)) + 2.0e-7) << k;
}

}  // namespace
}  // namespace karvo::esp_test
