// The SCF criterion from the keywords, the self-consistency test and the
// density extrapolation of the VORLAN SCF.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

TEST_F(VorlanTest, CriterionFollowsTheKeywords) {
  const struct {
    const char* keys;
    double selcon;
  } cases[] = {{"PM6 VORLAN 1SCF", 0.01},
               {"PM6 VORLAN 1SCF SCFCRT=1.0E-6", 1.0e-6},
               {"PM6 VORLAN 1SCF RELSCF=0.5", 0.005},
               {"PM6 VORLAN TS PRECISE", 1.0e-5},
               {"PM6 VORLAN 1SCF POLAR", 1.0e-4},
               {"PM6 VORLAN 1SCF POLAR SCFCRT=0.1", 0.1},
               {"PM6 VORLAN 1SCF EIGEN VECTORS", 0.001},
               {"PM6 VORLAN 1SCF EIGEN POLAR", 1.0e-4},
               {"PM6 VORLAN 1SCF EIGEN SCFCRT=0.01", 0.01}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(job(c.keys, "O 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH -0.24 1 0.93 1 0.0 1\n"));
    vorlan_c::scfref = 0.0;
    double selcon = 0.0;
    scfcri(selcon);
    EXPECT_NEAR(selcon, c.selcon, 1e-12 * c.selcon);
    // a later call of the calculation keeps the override
    scfcri(selcon);
    EXPECT_NEAR(selcon, c.selcon, 1e-12 * c.selcon);
  }
}

// Two good cycles in a row end the SCF; one good cycle between bad ones
// does not.  A run of cycles far above the lowest heat that barely moves
// also ends it (not while there is no lowest heat yet).  The test sees the
// true change of the heat, whatever the iteration line shows.
TEST_F(VorlanTest, SelfConsistencyTest) {
  using vorlan_c::energy_diff;
  using vorlan_c::ovmax;
  int iemin = 0, iemax = 0;
  bool ok = false;
  auto cycle = [&](double escf, double diff, double pls, double emin, int niter = 5) {
    energy_diff = diff;
    ovmax = pls;
    isitsc(escf, 0.01, emin, iemin, iemax, ok, niter, 2000);
    return ok;
  };
  EXPECT_FALSE(cycle(-50.0, 0.5, 0.001, 0.0));
  EXPECT_FALSE(cycle(-50.0, 0.001, 0.001, 0.0));  // first good cycle
  EXPECT_FALSE(cycle(-50.0, 0.5, 0.001, 0.0));    // a bad one between
  EXPECT_FALSE(cycle(-50.0, 0.001, 0.001, 0.0));
  EXPECT_TRUE(cycle(-50.0, 0.001, 0.001, 0.0));
  EXPECT_EQ(iscf, 1);
  // couplings too large: never converged, however small the change
  EXPECT_FALSE(cycle(-50.0, 0.001, 0.06, 0.0));
  EXPECT_FALSE(cycle(-50.0, 0.001, 0.06, 0.0));
  // a change beyond 9999 kcal/mol is a change, not a converged cycle
  EXPECT_FALSE(cycle(20000.0, 20050.0, 0.001, 0.0));
  EXPECT_FALSE(cycle(20000.0, 20050.0, 0.001, 0.0));
  // four cycles 10 kcal/mol above emin moving by less than 1: stop
  iemin = iemax = 0;
  bool stopped = false;
  for (int k = 0; k < 4 && !stopped; ++k) stopped = cycle(-40.0 - 0.2 * k, 0.5, 0.5, -50.0);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(iemax, 4);
  // the cycle limit
  EXPECT_TRUE(cycle(-40.0, 5.0, 1.0, 0.0, 2001));
  EXPECT_EQ(iscf, 2);
}

// Extrapolation every third cycle from the diagonal histories, and the
// damping of a diagonal element that moves by more than 0.05.
TEST_F(VorlanTest, ExtrapolationAndDamping) {
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF", "O 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH -0.24 1 0.93 1 0.0 1\n"));
  using namespace vorlan_c;
  for (int i = 1, k = 0; i <= numat; ++i)
    for (int j = 1; j <= iorbs(i); ++j) idiag(++k) = static_cast<int>(ijbo(i, i) + j * (j + 1) / 2);
  Array1<double> pn(mpack), po(mpack), q1(norbs), q2(norbs), q3(norbs);
  use_three_point_extrap = true;
  // b = 0 (a straight line of diagonals): no extrapolation
  for (int k = 1; k <= mpack; ++k) {
    po(k) = 1.0;
    pn(k) = 1.01;
  }
  for (int k = 1; k <= norbs; ++k) q1(k) = 0.99;
  cnvgz(pn, po, q1, q2, q3, 3, idiag);
  for (int k = 1; k <= mpack; ++k) EXPECT_DOUBLE_EQ(pn(k), 1.01);
  EXPECT_NEAR(pmax, 0.01, 1e-12);
  // a diagonal element that would move by 0.3 moves by 0.05, within 0..2
  for (int k = 1; k <= mpack; ++k) po(k) = pn(k) = 1.0;
  pn(idiag(1)) = 1.3;
  pn(idiag(2)) = 0.2;
  po(idiag(2)) = 0.03;
  cnvgz(pn, po, q1, q2, q3, 4, idiag);
  EXPECT_NEAR(pn(idiag(1)), 1.05, 1e-12);
  EXPECT_NEAR(pn(idiag(2)), 0.08, 1e-12);
  EXPECT_DOUBLE_EQ(po(idiag(1)), pn(idiag(1)));
}

}  // namespace
}  // namespace karvo::vorlan_test
