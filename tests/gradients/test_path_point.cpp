// A point of a reaction path in the final print: the coordinate's value and
// the derivative of the heat along it, in Angstrom or in degrees and radians.
#include "job_fixture.h"
#include "paths/maps_c.h"
#include "modules/format.h"
#include "results/writmo_c.h"

namespace karvo::gradient_test {
namespace {

// Runs a three-atom job, takes the gradient of its variables, then names one variable as the path
// coordinate and checks that path_point stores and prints the matching value and derivative. The
// job and gradient come first because they supply the reference, through loc, x0 and g. The path
// selection is global state, so it is reset after the test.
class PathPoint : public JobTest {
 public:
  // Resetting here also covers a failed ASSERT, which leaves the test body early.
  void TearDown() override {
    maps_c::latom = maps_c::lparam = 0;
    JobTest::TearDown();
  }
};

TEST_F(PathPoint, ValueAndDerivativeAlongThePathCoordinate) {
  struct Case {
    const char* what;
    const char* geometry;
    int atom, coordinate;
    const char* value_line;
    const char* unit;
  };
  const std::vector<Case> cases = {
      {"an angle", "O\nH 0.98 1 0 0 0 0 1\nH 0.95 1 101.5 1 0 0 1 2\n", 3, 2,
       "          FOR REACTION COORDINATE =        101.50000 DEGREES", " KCAL/RADIAN  "},
      {"a bond", "O\nH 0.98 1 0 0 0 0 1\nH 0.95 1 101.5 1 0 0 1 2\n", 3, 1,
       "          FOR REACTION COORDINATE =          0.95000 ANGSTROMS", " KCAL/ANGSTROM"},
      {"a Cartesian y, whatever its coordinate number", "O 0 1 0 1 0 1\nH 0.98 1 0.05 1 -0.03 1\nH -0.27 1 0.93 1 0.08 1\n",
       3, 2, "          FOR REACTION COORDINATE =          0.93000 ANGSTROMS", " KCAL/ANGSTROM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(job("PM6 1SCF PRECISE SCFCRT=1.D-10", c.geometry));
    // the derivative the variables' gradient gives
    const std::vector<double> g = gradient();
    // Variables count from 1, so 0 means no match; g and x0 count from 0, hence which - 1 below.
    int which = 0;
    for (int i = 1; i <= nvar; ++i)
      if (loc(1, i) == c.atom && loc(2, i) == c.coordinate) which = i;
    ASSERT_GT(which, 0);
    const int nvar_before = nvar, a1 = loc(1, 1), c1 = loc(2, 1);
    maps_c::latom = c.atom;
    maps_c::lparam = c.coordinate;
    path_point();
    ASSERT_FALSE(karerr);
    EXPECT_EQ(nvar, nvar_before);
    EXPECT_EQ(loc(1, 1), a1);
    EXPECT_EQ(loc(2, 1), c1);
    EXPECT_NEAR(writmo_c::rxn_gradient, g[which - 1], 1e-6);
    // For the angle this compares radians, about 1.7715, while the printed line shows the same
    // value as 101.5 degrees.
    EXPECT_DOUBLE_EQ(writmo_c::rxn_value, x0[which - 1]);
    EXPECT_TRUE(printed(std::string(c.value_line) + "\n"));
    EXPECT_TRUE(printed("          REACTION GRADIENT       =" + fmt::F(g[which - 1], 17, 5) + c.unit + "\n"));
  }
}

}  // namespace
}  // namespace karvo::gradient_test
