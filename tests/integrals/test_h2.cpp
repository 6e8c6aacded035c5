// AM1 hydrogen molecule: the published numbers of the pair integrals, and
// the derived parameters the integral tests rest on.
#include <gtest/gtest.h>

#include "integrals/integrals.h"
#include "integrals/mndod_c.h"
#include "modules/parameters_c.h"
#include "nddo_setup.h"

namespace karvo {
namespace {

using testing::Method;

TEST(H2, Am1PairAt074) {
  testing::load_method(Method::am1);
  const double xi[3] = {0.0, 0.0, 0.0}, xj[3] = {0.0, 0.0, 0.74};
  double di[81];
  diat(1, 1, xj, View2<double>(di, 9, 9));
  EXPECT_NEAR(di[0], 0.680025, 1e-6);
  h1elec(1, 1, xi, xj, View2<double>(di, 9, 9));
  EXPECT_NEAR(di[0], -4.198332, 1e-6);

  double w[4] = {}, e1b[45], e2a[45], enuc;
  int kr = 1;
  rotate(1, 1, xi, xj, View1<double>(w, 4), kr, View1<double>(e1b, 45), View1<double>(e2a, 45), enuc);
  EXPECT_EQ(kr, 2);
  EXPECT_NEAR(w[0], 10.721776, 1e-6);
  EXPECT_NEAR(enuc, 13.376676, 1e-6);
  // The electron of one atom sees the other core as a unit charge.
  EXPECT_DOUBLE_EQ(e1b[0], mndod_c::cored(1, 1));
  EXPECT_NEAR(e1b[0], -w[0], 1e-12);
  EXPECT_DOUBLE_EQ(e2a[0], e1b[0]);
}

TEST(DerivedParameters, Am1Carbon) {
  testing::load_method(Method::am1);
  using namespace parameters_c;
  EXPECT_NEAR(dd(6), 0.82367356, 1e-7);
  EXPECT_NEAR(qq(6), 0.72680152, 1e-7);
  EXPECT_NEAR(am(6), 0.44944426, 1e-7);
  EXPECT_NEAR(ad(6), 0.60828055, 1e-7);
  EXPECT_NEAR(aq(6), 0.64233868, 1e-7);
}

}  // namespace
}  // namespace karvo
