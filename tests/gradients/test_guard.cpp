// The internal-coordinate guard of TS, NLLSQ and SIGMA.
#include <cmath>

#include "job_fixture.h"

namespace karvo::gradient_test {
namespace {

class Guard : public JobTest {};

TEST_F(Guard, StraightAnglesAfterTheThirdAtomStopTheJob) {
  struct Case {
    int atom;
    double angle;
    double grad, cartesian;  // each component of grad and dxyz
    bool stops;
  };
  const std::vector<Case> cases = {
      {4, 0.003, 0.1, 2.0, true},     {4, 3.1430, 0.1, 2.0, true},
      {4, 3.1400, 0.1, 2.0, false},   // 3.1400/3.141 truncates to 0
      {3, 3.1430, 0.1, 2.0, false},   // atoms 1 to 3 never
      {4, 3.1430, 0.5, 2.0, false},   // the gradient of the variables is not small
      {4, 3.1430, 0.1, 0.3, false},   // the Cartesian gradient is small
  };
  const char* chain = "C\nC 1.5 1 0 0 0 0 1\nC 1.5 1 110.0 1 0 0 2 1\nC 1.5 1 110.0 1 60.0 1 3 2 1\n"
                      "H 1.1 1 110.0 1 60.0 1 4 3 2\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.atom << " " << c.angle << " " << c.grad << " " << c.cartesian);
    ASSERT_TRUE(job("PM6 1SCF", chain));
    ASSERT_EQ(nvar, 9);
    geo(2, c.atom) = c.angle;
    Array1<double> g(nvar);
    g.fill(c.grad);
    Array2<double> d(3, numat);
    d.fill(c.cartesian);
    EXPECT_EQ(derivatives_reflect_cartesian(g, d), !c.stops);
    EXPECT_EQ(karerr, c.stops);
    EXPECT_EQ(printed(" INTERNAL COORDINATE DERIVATIVES DO NOT REFLECT"), c.stops);
    if (c.stops) {
      EXPECT_TRUE(printed(" TO CORRECT ERROR, INCREASE DIHEDRAL OF ATOM\n" + std::string("  4 BY 90 DEGREES")));
      EXPECT_TRUE(printed("     CURRENT GEOMETRY"));
    }
    karerr = false;
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace karvo::gradient_test
