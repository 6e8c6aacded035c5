// One-centre set-up of the multipole model: radial integrals, additive
// terms and charge separations, the d one-centre integrals.
#include <gtest/gtest.h>

#include <cmath>

#include "integrals/integrals.h"
#include "integrals/mndod_c.h"
#include "modules/funcon_c.h"
#include "modules/parameters_c.h"
#include "nddo_setup.h"

namespace karvo {
namespace {

using testing::Method;
using namespace parameters_c;

TEST(OneCentre, RadialIntegrals) {
  testing::load_method(Method::pm6);
  const double e = funcon_c::fpc(4);
  for (double z : {0.8, 1.3, 2.7}) {
    EXPECT_NEAR(rsc(0, 1, z, 1, z, 1, z, 1, z), 5.0 * z * e / 8.0, 1e-10);
    EXPECT_NEAR(rsc(0, 2, z, 2, z, 2, z, 2, z), 93.0 * z * e / 256.0, 1e-10);
  }
  // Exchange of the two electrons leaves the integral unchanged.
  EXPECT_NEAR(rsc(2, 3, 1.1, 3, 1.4, 4, 0.9, 3, 2.2), rsc(2, 4, 0.9, 3, 2.2, 3, 1.1, 3, 1.4), 1e-10);
  EXPECT_EQ(rsc(0, 3, 0.0, 3, 1.0, 3, 1.0, 3, 1.0), 0.0);
}

TEST(OneCentre, SpTermsAndThresholds) {
  testing::load_method(Method::am1);
  EXPECT_EQ(po(2, 1), 0.0);
  EXPECT_EQ(po(3, 1), 0.0);
  EXPECT_NEAR(po(1, 6), 0.5 / am(6), 1e-15);
  EXPECT_EQ(po(7, 6), po(1, 6));
  EXPECT_NEAR(po(2, 6), 0.5 / ad(6), 1e-15);
  EXPECT_NEAR(po(3, 6), 0.5 / aq(6), 1e-15);
  EXPECT_EQ(ddp(2, 6), dd(6));
  EXPECT_NEAR(ddp(3, 6), std::sqrt(2.0) * qq(6), 1e-15);
  EXPECT_EQ(po(9, 6), po(1, 6));
  // No orbitals and no gss: am becomes 1.
  EXPECT_EQ(am(50), 1.0);
  EXPECT_EQ(po(1, 50), 0.5);
  // The core additive term replaces po(9) above 1e-5 only.
  pocord(6) = 1e-5;
  pocord(7) = 2e-5;
  inid();
  EXPECT_EQ(po(9, 6), po(1, 6));
  EXPECT_EQ(po(9, 7), 2e-5);
  EXPECT_EQ(po(9, 107), 0.0);
}

// The d terms come from the radial factors; for a main-group element the sp
// terms stay those of the derived parameters, and both descriptions agree on
// the charge separations.
TEST(OneCentre, DTermsOfMainGroupAndTransitionElements) {
  for (auto [m, e] : {std::pair{Method::mndod, 16}, std::pair{Method::pm6, 17}, std::pair{Method::pm6, 22}}) {
    testing::load_method(m);
    const double sep2 = ddp(2, e), sep3 = ddp(3, e);
    aijm(e);
    EXPECT_NEAR(mndod_c::aij(2, e) / std::sqrt(12.0), dd(e), 1e-12) << e;
    EXPECT_NEAR(std::sqrt(0.1 * mndod_c::aij(3, e)), std::sqrt(2.0) * qq(e), 1e-12) << e;
    EXPECT_NEAR(sep2, dd(e), 1e-12);
    EXPECT_NEAR(sep3, std::sqrt(2.0) * qq(e), 1e-12);
    for (int t = 4; t <= 6; ++t) EXPECT_GT(ddp(t, e), 0.1) << e;
    for (int t : {4, 5, 6, 8}) {
      EXPECT_GE(po(t, e), 0.1) << e;
      EXPECT_LE(po(t, e), 5.0) << e;
    }
  }
  testing::load_method(Method::pm6);
  const double e = funcon_c::fpc(4);
  EXPECT_NEAR(po(1, 22), 0.5 * e / gss(22), 1e-12);  // a transition metal: all from its own integrals
  EXPECT_NEAR(po(8, 22),
              0.5 * e / (0.2 * (mndod_c::repd(29, 22) + 2 * (mndod_c::repd(30, 22) + mndod_c::repd(31, 22)))), 1e-12);
}

TEST(OneCentre, GivenSlaterCondonParameters) {
  testing::load_method(Method::pm6);
  double f0dd_, f2dd_, f4dd_, r0sd, r2sd, f0pd_, f2pd_, g1pd_, g3pd_, q1, q2, q3;
  scprm(22, f0dd_, f2dd_, f4dd_, r0sd, r2sd, f0pd_, f2pd_, g1pd_, g3pd_, q1, q2, q3);
  EXPECT_EQ(mndod_c::repd(1, 22), 6.560562);  // F0sd as given
  EXPECT_EQ(f0sd(22), 6.560562);
  EXPECT_NEAR(mndod_c::repd(19, 22), 0.2 * 3.396235, 1e-15);
  EXPECT_EQ(f0dd(22), f0dd_);
  EXPECT_NEAR(mndod_c::repd(29, 22), f0dd_ + 0.08163265306122448 * (f2dd_ + f4dd_), 1e-12);
  // At 0.001 or below the radial integral is used and stored.
  f0sd(22) = 0.001;
  g2sd(22) = 0.0;
  inid();
  EXPECT_EQ(f0sd(22), r0sd);
  EXPECT_EQ(g2sd(22), r2sd);
  EXPECT_EQ(mndod_c::repd(1, 22), r0sd);
}

TEST(OneCentre, IsolatedAtomTerms) {
  testing::load_method(Method::pm6);
  // Palladium from titanium's exponents: neither F0sd nor G2sd enters.
  for (E107* a : {&zs, &zp, &zd, &zsn, &zpn, &zdn, &gss, &gsp, &gpp, &gp2, &hsp, &f0sd, &g2sd})
    (*a)(46) = (*a)(22);
  testing::derive_parameters();
  double before = eisol(46);
  inid();
  double f0, f2, f4, r0sd, r2sd, f0p, f2p, g1, g3, q1, q2, q3;
  scprm(46, f0, f2, f4, r0sd, r2sd, f0p, f2p, g1, g3, q1, q2, q3);
  EXPECT_NEAR(eisol(46) - before, 45 * f0 - 70 * f2 / 49 - 70 * f4 / 49, 1e-9);
  // Titanium: 4 F0sd + F0dd - 2 G2sd/5 - 8 F2dd/49 - F4dd/49.
  before = eisol(22);
  inid();
  scprm(22, f0, f2, f4, r0sd, r2sd, f0p, f2p, g1, g3, q1, q2, q3);
  EXPECT_NEAR(eisol(22) - before, 4 * 6.560562 + f0 - 2 * 3.396235 / 5 - 8 * f2 / 49 - f4 / 49, 1e-9);
}

// Nothing of an earlier job survives, and missing one-centre data never
// divide by zero.
TEST(OneCentre, NoStaleOrSingularTerms) {
  testing::load_method(Method::pm6);
  ASSERT_NE(mndod_c::repd(29, 22), 0.0);
  ASSERT_NE(mndod_c::aij(6, 22), 0.0);
  zdn(22) = 0.0;
  zsn(22) = 0.0;  // keeps the sp integrals as given
  gss(22) = 0.0;
  zs(17) = 0.02;  // zs * zp below 0.01 (zp is raised to 0.3)
  zp(17) = 0.1;
  testing::derive_parameters();
  for (int k = 1; k <= 52; ++k) EXPECT_EQ(mndod_c::repd(k, 22), 0.0);
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(mndod_c::aij(k, 17), 0.0);
  for (int t = 1; t <= 9; ++t) EXPECT_TRUE(std::isfinite(po(t, 22))) << t;
  for (int t = 1; t <= 6; ++t) EXPECT_TRUE(std::isfinite(ddp(t, 22))) << t;
  EXPECT_EQ(po(1, 22), 0.5);
  EXPECT_EQ(po(8, 22), po(1, 22));
}

}  // namespace
}  // namespace karvo
