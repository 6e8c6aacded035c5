// Routes to the gradient of the variables: the pair route against complete
// SCF differences (NOANCI, PRECISE, DELTA=), which leave the wavefunction of
// the printed geometry in place; internal coordinates and symmetry
// dependents through the Jacobian.
#include <cmath>

#include "job_fixture.h"
#include "main/setup.h"

namespace karvo::gradient_test {
namespace {

// Water as a Z-matrix, away from its minimum.
const char* const water = "O\nH 0.98 1 0 0 0 0 1\nH 0.95 1 101.5 1 0 0 1 2\n";
// Hydrogen peroxide: a dihedral.
const char* const peroxide = "O\nO 1.45 1 0 0 0 0 1\nH 0.97 1 99.0 1 0 0 2 1\nH 0.96 1 102.0 1 112.0 1 1 2 3\n";

class Routes : public JobTest {};

TEST_F(Routes, FullScfDifferencesAgreeWithThePairRoute) {
  struct Case {
    const char* pair;
    const char* full;
    double tolerance;
  };
  const std::vector<Case> cases = {
      {"PM6 1SCF SCFCRT=1.D-10", "PM6 1SCF NOANCI SCFCRT=1.D-10", 0.15},
      {"PM6 1SCF PRECISE SCFCRT=1.D-10", "PM6 1SCF NOANCI PRECISE SCFCRT=1.D-10", 0.005},
      {"AM1 UHF 1SCF PRECISE SCFCRT=1.D-10", "AM1 UHF 1SCF NOANCI PRECISE SCFCRT=1.D-10", 0.005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.full);
    for (const char* geometry : {water, peroxide}) {
      ASSERT_TRUE(job(c.pair, geometry));
      const std::vector<double> pair = gradient();
      ASSERT_TRUE(job(c.full, geometry));
      const std::vector<double> full = gradient();
      ASSERT_FALSE(karerr);
      for (int i = 0; i < nvar; ++i) {
        EXPECT_NEAR(full[i], pair[i], c.tolerance) << i + 1;
        // errfn keeps what the full-SCF route changed
        EXPECT_NEAR(errfn(i + 1), full[i] - pair[i], 0.002) << i + 1;
      }
    }
  }
}

TEST_F(Routes, StepsOfTheFullScfDifferences) {
  // the derivative of the first variable, and how the heat gives it
  struct Case {
    const char* keys;
    double step;
    bool central;
  };
  const std::vector<Case> cases = {
      {"PM6 1SCF NOANCI SCFCRT=1.D-10", 0.0002, false},
      {"PM6 1SCF NOANCI DELTA=0.0005 SCFCRT=1.D-10", 0.0005, false},
      {"PM6 1SCF NOANCI PRECISE DELTA=0.0005 SCFCRT=1.D-10", 0.0005, true},
      {"PM6 1SCF NOANCI PRECISE SCFCRT=1.D-10", 0.001, true},
      {"PM6 1SCF NOANCI DELTA=1.D-12 SCFCRT=1.D-10", 0.0002, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(job(c.keys, water));
    const std::vector<double> g = gradient();
    for (int i = 1; i <= nvar; ++i) {
      std::vector<double> v = x0;
      v[i - 1] = x0[i - 1] - c.step;
      const double below = heat(v);
      v[i - 1] = x0[i - 1] + c.step;
      const double above = c.central ? heat(v) : heat(x0);
      const double expected = c.central ? (above - below) / (2.0 * c.step) : (above - below) / c.step;
      EXPECT_NEAR(g[i - 1], expected, 1e-5) << i;
    }
  }
}

// What the SCF of the geometry left, and what the gradient left.
Array1<double> p_scf, pa_scf, eigs_scf, p_after;
Array2<double> c_scf, c_after;
double enuclr_scf = 0.0;
void keep(const char* step) {
  if (std::string(step) == "iter") {
    p_scf = p;
    pa_scf = pa;
    c_scf = c;
    eigs_scf = eigs;
    enuclr_scf = enuclr;
  }
}

TEST_F(Routes, FullScfDifferencesLeaveTheWavefunctionOfThePrintedGeometry) {
  ASSERT_TRUE(job("PM6 1SCF NOANCI SCFCRT=1.D-10", water));
  const double plain = heat(x0);
  compfg_trace = keep;
  std::vector<double> g;
  const double with_gradient = heat(x0, &g);
  compfg_trace = nullptr;
  ASSERT_FALSE(karerr);
  EXPECT_NEAR(with_gradient, plain, 1e-7);
  EXPECT_EQ(enuclr, enuclr_scf);
  for (int i = 1; i <= nvar; ++i) EXPECT_EQ(geo(loc(2, i), loc(1, i)), x0[i - 1]);
  EXPECT_EQ(coord(1, 2), 0.98);
  for (long k = 1; k <= static_cast<long>(p.size()); ++k) {
    EXPECT_EQ(p(k), p_scf(k));
    EXPECT_EQ(pa(k), pa_scf(k));
  }
  for (int i = 1; i <= norbs; ++i) {
    EXPECT_EQ(eigs(i), eigs_scf(i));
    for (int j = 1; j <= norbs; ++j) EXPECT_EQ(c(i, j), c_scf(i, j));
  }
}

TEST_F(Routes, InternalCoordinatesAndSymmetryDependents) {
  struct Case {
    const char* what;
    const char* keys;
    std::string geometry;
    int variables, dependences;
  };
  const std::vector<Case> cases = {
      {"bond and angle (per radian)", "PM6 1SCF PRECISE SCFCRT=1.D-10", water, 3, 0},
      {"dihedral", "AM1 1SCF PRECISE SCFCRT=1.D-10", peroxide, 6, 0},
      // the second bond follows the first
      {"symmetry dependent", "PM6 1SCF PRECISE SCFCRT=1.D-10 SYMMETRY",
       "O\nH 0.98 1 0 0 0 0 1\nH 0.98 0 101.5 1 0 0 1 2\n\n2 1 3\n", 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(job(c.keys, c.geometry));
    ASSERT_EQ(nvar, c.variables);
    ASSERT_EQ(ndep, c.dependences);
    const std::vector<double> g = gradient();
    ASSERT_FALSE(karerr);
    for (int i = 1; i <= nvar; ++i) EXPECT_NEAR(g[i - 1], difference(i), 0.003) << i;
  }
}

}  // namespace
}  // namespace karvo::gradient_test
