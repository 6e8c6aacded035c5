// Derived parameters: isolated-atom energies, multipole distances, additive
// terms, and the sp integrals of transition metals from internal exponents.
#include <gtest/gtest.h>

#include <cmath>

#include "helpers.h"
#include "integrals/integrals.h"
#include "modules/funcon_c.h"
#include "modules/parameters_c.h"
#include "parameters/parameters.h"

namespace {

using namespace ptest;
using namespace karvo::parameters_c;

void derive(const std::string& method, const std::string& keywords = "") {
  job(method, keywords);
  switch_();
  calpar();
}

TEST(Calpar, Am1CarbonAndHydrogen) {
  derive("AM1");
  EXPECT_NEAR(eisol(6), -120.815794, 1e-7);
  EXPECT_NEAR(dd(6), 0.82367356, 1e-7);
  EXPECT_NEAR(qq(6), 0.72680152, 1e-7);
  EXPECT_NEAR(am(6), 0.44944426, 1e-7);
  EXPECT_NEAR(ad(6), 0.60828055, 1e-7);
  EXPECT_NEAR(aq(6), 0.64233868, 1e-7);
  EXPECT_EQ(eisol(1), -11.396427);
  const double h = 12.848 / 27.2113834;
  EXPECT_DOUBLE_EQ(am(1), h);
  EXPECT_DOUBLE_EQ(ad(1), h);
  EXPECT_DOUBLE_EQ(aq(1), h);
  EXPECT_EQ(dd(1), 0.0);
  EXPECT_EQ(qq(1), 0.0);
  EXPECT_EQ(am(102), 1e-10);
}

// Nitrogen: three p electrons give the gp2 coefficient 4.5 and gpp -1.5.
TEST(Calpar, IsolatedAtomEnergyOfNitrogen) {
  derive("AM1");
  const double expect = 2 * uss(7) + 3 * upp(7) + gss(7) + 6 * gsp(7) + 4.5 * gp2(7) - 1.5 * gpp(7) - 3 * hsp(7);
  EXPECT_NEAR(eisol(7), expect, 1e-10);
}

TEST(Calpar, FloorsAndElementsWithoutExponents) {
  job("AM1");
  switch_();
  zp(3) = 0.0;   // an s exponent but no p exponent
  hsp(6) = 0.0;  // floored before it enters eisol
  gss(5) = 5.0;  // no exponents, a gss of its own
  calpar();
  EXPECT_EQ(zp(3), 0.3);
  EXPECT_GT(dd(3), 0.0);
  EXPECT_TRUE(std::isfinite(dd(3)) && std::isfinite(qq(3)) && std::isfinite(ad(3)) && std::isfinite(aq(3)));
  EXPECT_EQ(hsp(6), 1e-7);
  EXPECT_EQ(eisol(5), 0.0);
  EXPECT_EQ(dd(5), 0.0);
  EXPECT_EQ(ad(5), 0.0);
  EXPECT_DOUBLE_EQ(am(5), 5.0 / funcon_c::fpc(4));
  EXPECT_EQ(am(40), 1.0);  // neither exponents nor gss
}

TEST(Calpar, DerivedValuesDoNotDependOnTheJobBefore) {
  derive("PM6");
  derive("AM1");
  std::vector<double> after_pm6(eisol.v, eisol.v + 107);
  after_pm6.insert(after_pm6.end(), ad.v, ad.v + 107);
  derive("AM1");
  std::vector<double> again(eisol.v, eisol.v + 107);
  again.insert(again.end(), ad.v, ad.v + 107);
  EXPECT_TRUE(after_pm6 == again);
}

// The radial integral of four equal 1s functions is (5/8) zeta hartree.
TEST(Calpar, RadialIntegralOfOneS) {
  job("AM1");
  switch_();
  for (double zeta : {0.7, 1.0, 2.3})
    EXPECT_NEAR(rsc(0, 1, zeta, 1, zeta, 1, zeta, 1, zeta), 0.625 * zeta * funcon_c::fpc(4), 1e-10);
}

// The PM6 files give the sp integrals of transition metals as they follow
// from the internal exponents; main-group elements with internal exponents
// keep the tabulated values.
TEST(Calpar, TransitionMetalIntegralsFromInternalExponents) {
  auto rows = csv("pm6-elements.csv");
  derive("PM6");
  int checked = 0;
  for (auto& r : rows) {
    int z = std::stoi(r.at("z"));
    if (num(r.at("zsn")) < 1e-4 || num(r.at("zpn")) < 1e-4) continue;
    const double tol = main_group(z) ? 0.0 : 1e-5;
    EXPECT_NEAR(gss(z), num(r.at("gss")), tol * std::abs(num(r.at("gss")))) << z;
    EXPECT_NEAR(gsp(z), num(r.at("gsp")), tol * std::abs(num(r.at("gsp")))) << z;
    EXPECT_NEAR(gpp(z), num(r.at("gpp")), tol * std::abs(num(r.at("gpp")))) << z;
    EXPECT_NEAR(gp2(z), num(r.at("gp2")), tol * std::abs(num(r.at("gp2")))) << z;
    ++checked;
  }
  EXPECT_GT(checked, 30);
}

// A Slater-Condon value survives only with a store copy (the copy taken at
// loading, or one written by an external file).
TEST(Calpar, SlaterCondonValuesNeedTheirStoreCopy) {
  job("PM6");
  switch_();
  const double g2 = g2sd(26);
  f0sd_store(26) = 0.0;
  calpar();
  EXPECT_EQ(f0sd(26), 0.0);
  EXPECT_EQ(g2sd(26), g2);
}

}  // namespace
