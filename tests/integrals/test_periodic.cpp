// Point-charge limit and the sums over periodic images.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "integrals/integrals.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "nddo_setup.h"

namespace karvo {
namespace {

using testing::Method;

// Checks the switch from full integrals to point charges with distance, first for single pairs and
// then for solrot's sums over translated copies of an atom. Expected values come from this
// point-charge formula, from trunk and from direct calls of rotate. The settings are globals: a
// test loads a method, starts a calculation with a cut-off and, for image sums, sets up the
// polymer before it calls the integrals. Tests that make the system periodic set id back to 0 at
// their end.
double pc_of(double r) { return funcon_c::fpc(4) * funcon_c::fpc(3) / r; }

// Raises the calculation number together with the cut-off. The tests call trunk before they read
// clower and cupper, which follow from cutofp.
void new_calculation(double cutofp) {
  ++molkst_c::numcal;
  molkst_c::cutofp = cutofp;
}

TEST(PointCharge, DistanceSwitch) {
  testing::load_method(Method::pm6);
  new_calculation(30.0);
  EXPECT_DOUBLE_EQ(trunk(13.0), 13.0);
  EXPECT_DOUBLE_EQ(molkst_c::clower, 13.0);
  EXPECT_DOUBLE_EQ(molkst_c::cupper, 30.0);
  // From 13 to 30 the slope falls from 1 to 0, one half on average, so the distance levels off at
  // 13 + 17 / 2 = 21.5.
  EXPECT_DOUBLE_EQ(trunk(30.0), 21.5);
  EXPECT_DOUBLE_EQ(trunk(45.0), 21.5);
  EXPECT_DOUBLE_EQ(trunk(5.0), 5.0);
  // Value and slope continuous at the lower end, flat at the upper.
  EXPECT_NEAR(trunk(13.0 + 1e-6), 13.0 + 1e-6, 1e-11);
  // A slope of 1 would give a difference of 1e-4 here; a quadratic that is flat at 30 gives only
  // about 3e-10.
  EXPECT_NEAR(trunk(30.0) - trunk(30.0 - 1e-4), 0.0, 1e-9);
  new_calculation(15.0);
  // Called only to bring the limits up to date; the result is not needed.
  trunk(1.0);
  EXPECT_DOUBLE_EQ(molkst_c::clower, 10.0);
  EXPECT_DOUBLE_EQ(molkst_c::cupper, 15.0);
  EXPECT_DOUBLE_EQ(trunk(20.0), 12.5);
}

TEST(PointCharge, NonPositiveCutOffIsReported) {
  testing::load_method(Method::pm6);
  std::string name = ::testing::TempDir() + "cutofp.out";
  ASSERT_EQ(files::open_unit(chanel_c::iw, name, "replace"), 0);
  for (double c : {0.0, -4.0}) {
    new_calculation(c);
    // Cleared for each cut-off, so that the second value has to raise the error by itself.
    molkst_c::karerr = false;
    double r = 9.0;
    EXPECT_DOUBLE_EQ(trunk(r), r);
    double w[100], e1b[45], e2a[45], enuc;
    int n;
    point(r, 6, 8, View1<double>(w, 100), n, View1<double>(e1b, 45), View1<double>(e2a, 45), enuc);
    EXPECT_TRUE(std::isfinite(enuc));
    EXPECT_TRUE(molkst_c::karerr);
  }
  // Closed before the file is read back, so that the message has reached it.
  files::close_unit(chanel_c::iw);
  std::FILE* f = std::fopen(name.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char buf[200] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
  std::fclose(f);
  EXPECT_NE(std::string(buf).find("CUTOFP must be a positive distance"), std::string::npos) << buf;
  molkst_c::karerr = false;
}

TEST(PointCharge, PointChargePair) {
  testing::load_method(Method::pm6);
  new_calculation(30.0);
  double r = 20.0, w[450], e1b[45], e2a[45], enuc;
  int n;
  point(r, 6, 22, View1<double>(w, 450), n, View1<double>(e1b, 45), View1<double>(e2a, 45), enuc);
  EXPECT_EQ(n, 450);
  // point replaces the caller's r by the switched distance, here 20 - 49 / 34 = 18.56, and the
  // expected charges below use that value.
  EXPECT_DOUBLE_EQ(r, trunk(20.0));
  double pc = pc_of(r);
  for (int p = 1; p <= 10; ++p)
    for (int q = 1; q <= 45; ++q) {
      bool diag_p = p == 1 || p == 3 || p == 6 || p == 10;
      bool diag_q = false;
      // Diagonal distributions of a packed triangle sit at k(k + 1) / 2: 1, 3, 6, 10 and so on up
      // to 45 for nine orbitals.
      for (int k = 1; k <= 9; ++k) diag_q |= q == k * (k + 1) / 2;
      EXPECT_EQ(w[(p - 1) * 45 + q - 1], diag_p && diag_q ? pc : 0.0);
    }
  // An electron sees the other atom's core charge of 4, hence the minus sign; the two cores
  // together give 4 * 4 = 16.
  EXPECT_EQ(e1b[0], -4.0 * pc);
  EXPECT_EQ(e1b[1], 0.0);
  EXPECT_EQ(e1b[9], -4.0 * pc);
  EXPECT_EQ(e2a[44], -4.0 * pc);
  EXPECT_DOUBLE_EQ(enuc, 16.0 * pc);
}

TEST(PointCharge, Blend) {
  testing::load_method(Method::am1);
  new_calculation(30.0);
  double w[100], e1b[45], e2a[45], enuc = 5.0;
  auto reset = [&] {
    for (double& x : w) x = 1.0;
    for (double& x : e1b) x = -1.0;
    for (double& x : e2a) x = -2.0;
    enuc = 5.0;
  };
  // nddo_to_point changes its arguments in place, so each call needs fresh values.
  reset();
  nddo_to_point(View1<double>(w, 100), View1<double>(e1b, 45), View1<double>(e2a, 45), enuc, 2.9, 6, 8);
  EXPECT_EQ(w[0], 1.0);
  EXPECT_EQ(enuc, 5.0);
  reset();
  nddo_to_point(View1<double>(w, 100), View1<double>(e1b, 45), View1<double>(e2a, 45), enuc, 5.0, 6, 8);
  // At 5 Angstrom f = exp(-0.1) = 0.905 and pc is about 2.88, so w[0] goes from 1 to about 1.18.
  // Off-diagonal terms have no point-charge part and are only scaled by f.
  double f = std::exp(-0.025 * 4.0), pc = pc_of(5.0);
  EXPECT_NEAR(w[0], f + pc * (1 - f), 1e-12);
  EXPECT_NEAR(w[1], f, 1e-12);
  EXPECT_NEAR(e1b[0], -f - 6.0 * pc * (1 - f), 1e-12);
  EXPECT_NEAR(e2a[2], -2.0 * f - 4.0 * pc * (1 - f), 1e-12);
  EXPECT_NEAR(enuc, 5.0 * f + 24.0 * pc * (1 - f), 1e-12);
  // PM7 at 7 Angstrom and beyond: point charges only.
  testing::load_method(Method::pm7);
  new_calculation(30.0);
  reset();
  nddo_to_point(View1<double>(w, 100), View1<double>(e1b, 45), View1<double>(e2a, 45), enuc, 7.0, 6, 8);
  EXPECT_DOUBLE_EQ(w[0], pc_of(7.0));
  EXPECT_EQ(w[1], 0.0);
  EXPECT_DOUBLE_EQ(enuc, 24.0 * pc_of(7.0));
  double pc7, w7;
  to_point(6.0, pc7, w7);
  EXPECT_DOUBLE_EQ(pc7, pc_of(6.0));
  EXPECT_DOUBLE_EQ(w7, 1.0 - std::exp(-0.22));
}

// A polymer along x with translation vector t.
void polymer(double t, int images) {
  molkst_c::id = 1;
  // Images run from -images to +images along x only; 0 leaves just the home cell.
  molkst_c::l1u = images;
  molkst_c::l2u = molkst_c::l3u = 0;
  common_arrays_c::tvec.fill(0.0);
  common_arrays_c::tvec(1, 1) = t;
}

// wj receives the sum over the images and wk the block of the nearest one. 2025 = 45 * 45 holds a
// pair with nine orbitals on each atom.
struct Sum {
  double wj[2025], wk[2025], e1b[45], e2a[45], enuc;
  int n;
};

Sum image_sum(int ni, int nj, const double* xi, const double* xj) {
  Sum s;
  // The fill value is neither zero nor a likely result, so a zero found later must have been
  // written by solrot.
  for (double& x : s.wj) x = 9.0;
  for (double& x : s.wk) x = 9.0;
  int kr = 1;
  solrot(ni, nj, xi, xj, View1<double>(s.wj, 2025), View1<double>(s.wk, 2025), kr, View1<double>(s.e1b, 45),
         View1<double>(s.e2a, 45), s.enuc);
  // kr is the next free position counted from 1, hence one more than the number of values written.
  s.n = kr - 1;
  return s;
}

// (ss|ss) of a single image at distance x. Call it after polymer, so that rotate sees the same id
// as solrot does.
double ss_rotate(int ni, int nj, double x) {
  const double o[3] = {0.0, 0.0, 0.0}, v[3] = {x, 0.0, 0.0};
  double w[100], e1b[45], e2a[45], enuc;
  int kr = 1;
  rotate(ni, nj, o, v, View1<double>(w, 100), kr, View1<double>(e1b, 45), View1<double>(e2a, 45), enuc);
  return w[0];
}

TEST(ImageSums, NddoWithinTheCutOffPointChargesBeyond) {
  testing::load_method(Method::am1);
  const double x[3] = {0.3, 0.2, 0.1};
  // cutofp 30: images within 14 Angstrom (an image at exactly 14 included).
  for (double t : {13.9, 14.0, 14.1}) {
    new_calculation(30.0);
    polymer(t, 1);
    Sum s = image_sum(1, 1, x, x);
    EXPECT_EQ(s.n, 1);
    // The atom does not interact with itself in the home cell, which leaves two images at equal
    // distance t, hence the factor 2 below.
    double one = t <= 14.0 ? ss_rotate(1, 1, t) : pc_of(trunk(t));
    EXPECT_NEAR(s.wj[0], 2.0 * one, 1e-12) << t;
    EXPECT_EQ(s.wk[0], 0.0);  // self pair
  }
  // cutofp 15: within 10 Angstrom.
  new_calculation(15.0);
  polymer(10.5, 1);
  Sum s = image_sum(1, 1, x, x);
  EXPECT_NEAR(s.wj[0], 2.0 * pc_of(trunk(10.5)), 1e-12);
  molkst_c::id = 0;
}

TEST(ImageSums, SelfPairWithoutImages) {
  testing::load_method(Method::pm6);
  new_calculation(30.0);
  polymer(20.0, 0);
  const double x[3] = {1.0, 1.0, 1.0};
  // With the home cell excluded nothing is left to sum, yet the whole block must be written as
  // zeros and the position advanced.
  Sum s = image_sum(22, 22, x, x);
  EXPECT_EQ(s.n, 2025);
  for (int k = 0; k < 2025; ++k) {
    ASSERT_EQ(s.wj[k], 0.0);
    ASSERT_EQ(s.wk[k], 0.0);
  }
  EXPECT_EQ(s.enuc, 0.0);
  molkst_c::id = 0;
}

// Sums of every image; the exchange block is that of the nearest image, the
// first in loop order on ties.
TEST(ImageSums, SumsAndNearestImage) {
  testing::load_method(Method::am1);
  new_calculation(30.0);
  const double o[3] = {0.0, 0.0, 0.0};
  for (double xo : {1.2, 2.5}) {
    polymer(5.0, 1);
    const double xj[3] = {xo, 0.0, 0.0};
    // For xo = 1.2 the images lie at -3.8, 1.2 and 6.2, for 2.5 at -2.5, 2.5 and 7.5. All are
    // within 14 Angstrom, so rotate is the reference for each.
    Sum s = image_sum(6, 8, o, xj);
    ASSERT_EQ(s.n, 100);
    double sum[100] = {}, e1b[45] = {}, enuc = 0.0, nearest[100] = {};
    double best = -1.0;
    for (int t = -1; t <= 1; ++t) {
      double v[3] = {xo + 5.0 * t, 0.0, 0.0}, w[100], a[45], b[45], e;
      int kr = 1;
      rotate(6, 8, o, v, View1<double>(w, 100), kr, View1<double>(a, 45), View1<double>(b, 45), e);
      for (int k = 0; k < 100; ++k) sum[k] += w[k];
      for (int k = 0; k < 45; ++k) e1b[k] += a[k];
      enuc += e;
      // (ss|ss) falls with distance and so picks the nearest image. The strict comparison keeps
      // the first on a tie, and starting from -1 lets the first image always enter.
      if (w[0] > best) {
        best = w[0];
        for (int k = 0; k < 100; ++k) nearest[k] = w[k];
      }
    }
    for (int k = 0; k < 100; ++k) {
      EXPECT_NEAR(s.wj[k], sum[k], 1e-12);
      EXPECT_EQ(s.wk[k], nearest[k]);
    }
    // Four orbitals give 4 * 5 / 2 = 10 packed distributions; the entries after them are not
    // compared.
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(s.e1b[k], e1b[k], 1e-12);
    EXPECT_NEAR(s.enuc, enuc, 1e-12);
  }
  // With the tie at -2.5 and +2.5 the first image (-2.5) is kept: its
  // (px s|s s) has the sign of the vector.
  const double xj[3] = {2.5, 0.0, 0.0};
  // The polymer with translation 5 is still set from the loop.
  Sum s = image_sum(6, 8, o, xj);
  // Index 10 is p = 2, q = 1, as the second atom has ten distributions.
  EXPECT_LT(s.wk[10], 0.0);
  EXPECT_GT(image_sum(6, 8, o, xj).wk[0], 0.0);
  molkst_c::id = 0;
}

}  // namespace
}  // namespace karvo
