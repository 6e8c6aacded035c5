// Camp-King interpolation: the cubic fit, the orthonormalisers and the
// converger's modes.
#include <gtest/gtest.h>

#include <random>

#include "model.h"

namespace karvo::test {
namespace {

TEST(Spline, FindsTheMinimumOfTheFittedCubic) {
  struct Case {
    const char* what;
    std::vector<double> x, f, df;
    double xhigh, xlow, xmin, fmin;
  };
  const Case cases[] = {
      // f = -t + t^2 on [0, 1]: minimum -0.25 at 0.5.
      {"quadratic", {0.0, 1.0}, {0.0, 0.0}, {-1.0, 1.0}, 10.0, -10.0, 0.5, -0.25},
      // Linear data: no stationary point; the end of the allowed range wins.
      {"linear", {0.0, 1.0}, {0.0, -1.0}, {-1.0, -1.0}, 2.0, -10.0, 2.0, -2.0},
      // A single point is its own minimum.
      {"one point", {0.3}, {-1.0}, {0.5}, 1.0, -1.0, 0.3, -1.0},
  };
  for (const Case& t : cases) {
    std::vector<double> x = t.x, f = t.f, df = t.df;
    double xmin = 0.0, fmin = 0.0;
    spline(x.data(), f.data(), df.data(), t.xhigh, t.xlow, xmin, fmin, static_cast<int>(x.size()));
    EXPECT_NEAR(xmin, t.xmin, 1e-12) << t.what;
    EXPECT_NEAR(fmin, t.fmin, 1e-12) << t.what;
  }
}

TEST(Spline, InsertsTheNewPointInOrder) {
  // The new point (last) lands between the others; one with the same
  // coordinate as a recorded point goes before it.
  std::vector<double> x = {0.0, 1.0, 0.5, 0, 0}, f = {0.0, 0.0, -0.3, 0, 0}, df = {-1.0, 1.0, 0.0, 0, 0};
  double xmin = 0.0, fmin = 0.0;
  spline(x.data(), f.data(), df.data(), 10.0, -10.0, xmin, fmin, 3);
  EXPECT_EQ(x[1], 0.5);
  EXPECT_EQ(f[1], -0.3);
  EXPECT_EQ(x[2], 1.0);
  x[3] = 0.5, f[3] = -0.2, df[3] = 0.1;
  spline(x.data(), f.data(), df.data(), 10.0, -10.0, xmin, fmin, 4);
  EXPECT_EQ(f[1], -0.2);
  EXPECT_EQ(f[2], -0.3);
  EXPECT_LE(fmin, -0.3);
}

double column_dot(const std::vector<double>& u, int nd, int rows, int a, int b) {
  double s = 0.0;
  for (int i = 0; i < rows; ++i) s += u[i + nd * a] * u[i + nd * b];
  return s;
}

TEST(Schmit, OrthonormalisesInEitherOrder) {
  const int n = 4, nd = 6;
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> r(-1.0, 1.0);
  std::vector<double> u0(nd * n);
  for (auto& x : u0) x = r(gen);
  for (bool backwards : {false, true}) {
    std::vector<double> u = u0;
    (backwards ? schmib : schmit)(View1<double>(u.data(), u.size()), n, nd);
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b) EXPECT_NEAR(column_dot(u, nd, n, a, b), a == b ? 1.0 : 0.0, 1e-12);
    // The first column taken keeps its direction.
    const int first = backwards ? n - 1 : 0;
    const double len = std::sqrt(column_dot(u0, nd, n, first, first));
    for (int i = 0; i < n; ++i) EXPECT_NEAR(u[i + nd * first], u0[i + nd * first] / len, 1e-12);
  }
}

TEST(Schmit, DependentColumnsGetUnitDirections) {
  // Zero and repeated columns are replaced; a column that cannot be made
  // independent (not a number) ends the search after n unit elements.
  std::vector<double> u = {0, 0, 0, 1, 0, 0, 1, 0, 0};
  schmit(View1<double>(u.data(), u.size()), 3, 3);
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) EXPECT_NEAR(column_dot(u, 3, 3, a, b), a == b ? 1.0 : 0.0, 1e-12);
  std::vector<double> bad = {1, 0, NAN, NAN};
  schmit(View1<double>(bad.data(), bad.size()), 2, 2);
  EXPECT_EQ(bad[0], 1.0);
}

// Two orbitals, one occupied, and a fixed Fock matrix diag(-1, 1): along
// the rotation by phi the energy of the doubly occupied orbital is
// -2 cos(2 phi), lowest at phi = 0.
class Interp : public ::testing::Test {
 protected:
  void SetUp() override {
    molkst_c::norbs = 2;
    molkst_c::keywrd = fixed(" ", 241);
    ++molkst_c::numcal;
    for (auto* a : {&vec, &fock, &pw}) a->allocate(2, 2);
    hw.allocate(4);
    vecl.allocate(4);
    angles.allocate(2);
  }
  static void rotation(Array2<double>& c, double phi) {
    c(1, 1) = std::cos(phi), c(2, 1) = std::sin(phi);
    c(1, 2) = -std::sin(phi), c(2, 2) = std::cos(phi);
  }
  static double energy(double phi) { return -2.0 * std::cos(2.0 * phi); }
  void call(Array2<double>& c, double e) { interp(1, 1, mode, e, f, c, angles, vec, fock, pw, hw, vecl, eold); }
  std::vector<double> fv = {-1.0, 0.0, 1.0};
  View1<const double> f{fv.data(), 3};
  Array2<double> vec, fock, pw;
  Array1<double> hw, vecl, angles;
  int mode = 1;
  double eold = 0.0;
};

TEST_F(Interp, StartTakesTheOrbitalsAsReference) {
  Array2<double> c(2, 2);
  rotation(c, 0.3);
  call(c, energy(0.3));
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(eold, energy(0.3));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(vec.flat(k), c.flat(k));
}

TEST_F(Interp, InterpolatesTowardsTheMinimum) {
  Array2<double> c(2, 2);
  rotation(c, 0.3);
  call(c, energy(0.3));
  rotation(c, 0.1);
  call(c, energy(0.1));
  ASSERT_EQ(mode, 3);
  EXPECT_NEAR(std::fabs(angles(1)), 0.2, 1e-8);  // the eigensolver lifts degeneracies by 1e-10
  // The fitted minimum lies near phi = 0: the occupied orbital is close to
  // the first basis function, and the orbitals stay orthonormal.
  EXPECT_GT(std::fabs(c(1, 1)), 0.999);
  EXPECT_NEAR(c(1, 1) * c(1, 2) + c(2, 1) * c(2, 2), 0.0, 1e-14);
  EXPECT_NEAR(c(1, 1) * c(1, 1) + c(2, 1) * c(2, 1), 1.0, 1e-14);
  EXPECT_EQ(eold, energy(0.3));
}

TEST_F(Interp, NoTurnBetweenCyclesMeansNoInterpolation) {
  // The same orbitals twice: the largest angle is zero (or, after the
  // eigensolver's lift of degeneracies, of order 1e-5), and the orbitals
  // come back finite and turned by at most a few times that angle.
  Array2<double> c(2, 2), c0(2, 2);
  rotation(c, 0.2);
  rotation(c0, 0.2);
  call(c, energy(0.2));
  call(c, energy(0.2));
  EXPECT_LT(angles(1), 1e-4);
  if (angles(1) == 0.0) {
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(eold, energy(0.2));
  }
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(std::fabs(c.flat(k)), std::fabs(c0.flat(k)), 1e-4);
}

}  // namespace
}  // namespace karvo::test
