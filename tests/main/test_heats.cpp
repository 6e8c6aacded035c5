// Published AM1 results for H2 through the energy hub, on the real
// parameters, integrals and SCF: the electronic energy and heat of formation
// at 0.74 Angstrom, and the minimum of the heat of formation along the bond.
#include <gtest/gtest.h>

#include <cmath>

#include "main/setup.h"
#include "modules/funcon_c.h"
#include "run_state.h"
#include "setup_fixture.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;

class Am1Hydrogen : public SetupTest {
 protected:
  Array1<double> variables, gradient;

  void SetUp() override {
    SetupTest::SetUp();
    method_pm6 = false;
    method_am1 = true;
    variables.allocate_fill(0.0, 1);
    gradient.allocate_fill(0.0, 1);
  }
  // Heat of formation of H2 at bond length r, set up as a job of its own.
  double heat(double r) {
    TearDown();
    SetUp();
    keywords("AM1 1SCF SCFCRT=1.D-10");
    atoms({{1, 0, 0, 0}, {1, 0, 0, r}});
    test_state::job();
    EXPECT_FALSE(karerr);
    // the atoms' heats of formation less their energies, as the driver sums them
    atheat = 0.0;
    for (int i = 1; i <= numat; ++i)
      atheat += parameters_c::eheat(1) - parameters_c::eisol(1) * funcon_c::fpc(9);
    double escf = 0.0;
    compfg(variables, true, escf, true, gradient, false);
    EXPECT_FALSE(karerr);
    return escf;
  }
};

TEST_F(Am1Hydrogen, ElectronicEnergyAndHeatAtTheUsualBondLength) {
  const double h = heat(0.74);
  EXPECT_NEAR(elect, -40.848183, 1e-6);
  EXPECT_NEAR(h, -3.688, 5e-4);
}

TEST_F(Am1Hydrogen, LowestHeatOfFormationNearThePublishedBondLength) {
  // golden-section search for the minimum between 0.60 and 0.80 Angstrom
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  double a = 0.60, b = 0.80;
  double x1 = b - g * (b - a), x2 = a + g * (b - a);
  double f1 = heat(x1), f2 = heat(x2);
  while (b - a > 1.0e-5) {
    if (f1 < f2) {
      b = x2, x2 = x1, f2 = f1;
      x1 = b - g * (b - a), f1 = heat(x1);
    } else {
      a = x1, x1 = x2, f1 = f2;
      x2 = a + g * (b - a), f2 = heat(x2);
    }
  }
  EXPECT_NEAR(0.5 * (a + b), 0.677, 0.002);
  EXPECT_NEAR(std::min(f1, f2), -5.18, 0.005);
}

}  // namespace
}  // namespace karvo::setup_test
