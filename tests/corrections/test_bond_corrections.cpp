#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "corrections/corrections.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "perception/perception.h"

using namespace karvo;

namespace {
struct A {
  int el;
  double x, y, z;
};
void molecule(const std::vector<A>& m, bool pm6 = true) {
  using namespace common_arrays_c;
  setup_karvo_arrays(static_cast<int>(m.size()) + 5, 1);
  molkst_c::numat = static_cast<int>(m.size());
  molkst_c::id = 0;
  molkst_c::method_pm6_plus = pm6;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    nat(i) = m[i - 1].el;
    coord(1, i) = m[i - 1].x;
    coord(2, i) = m[i - 1].y;
    coord(3, i) = m[i - 1].z;
  }
  set_up_dentate();
}
// Nitrogen with three carbons at angle `tilt` below the plane.
std::vector<A> amine(double tilt_degrees, int neighbour = 6) {
  const double t = tilt_degrees * M_PI / 180.0;
  std::vector<A> m{{7, 0, 0, 0}};
  for (int k = 0; k < 3; ++k) {
    const double p = 2.0 * M_PI * k / 3.0;
    m.push_back({neighbour, 1.45 * std::cos(t) * std::cos(p), 1.45 * std::cos(t) * std::sin(p), -1.45 * std::sin(t)});
  }
  return m;
}
}  // namespace

TEST(BondCorrections, NitrogenPlanarity) {
  molecule(amine(0.0));
  EXPECT_NEAR(nsp2_correction(), -0.5, 1e-12);  // planar: angle sum 360
  molecule(amine(20.0));
  EXPECT_GT(nsp2_correction(), -0.5);
  EXPECT_LT(nsp2_correction(), 0.0);
  molecule(amine(0.0, 1));  // NH3-like: three hydrogens
  EXPECT_EQ(nsp2_correction(), 0.0);
  molecule(amine(0.0), false);  // not a PM6-type method
  EXPECT_EQ(nsp2_correction(), 0.0);
  // About -0.209 at an angle sum of 355 degrees: one angle closed by 5 degrees.
  const double a = 115.0 * M_PI / 180.0, b = 120.0 * M_PI / 180.0;
  Array2<double> xyz(3, 4);
  xyz(1, 2) = 1.0;
  xyz(1, 3) = std::cos(b);
  xyz(2, 3) = std::sin(b);
  // fourth atom: 120 degrees from atom 2, 125 - small tilt ... build from angles to 2 and 3
  // choose a direction at 120 degrees from atom 2 and 115 degrees from atom 3
  const double cx = std::cos(b), cy = (std::cos(a) - std::cos(b) * std::cos(b)) / std::sin(b);
  xyz(1, 4) = cx;
  xyz(2, 4) = cy;
  xyz(3, 4) = std::sqrt(std::max(0.0, 1.0 - cx * cx - cy * cy));
  EXPECT_NEAR(nsp2_atom_correction(xyz, 1, 2, 3, 4), -0.5 * std::exp(-10.0 * 5.0 * M_PI / 180.0), 1e-9);
  setup_karvo_arrays(0, 0);
}

TEST(BondCorrections, TripleBondsCountPerCarbon) {
  molecule({{6, 0, 0, 0}, {6, 1.20, 0, 0}, {1, -1.06, 0, 0}, {1, 2.26, 0, 0}});
  EXPECT_EQ(c_triple_bond_c(), 12.0);  // ethyne
  molecule({{6, 0, 0, 0}, {6, 1.30, 0, 0}, {1, -1.06, 0, 0}, {1, 2.36, 0, 0}});
  EXPECT_EQ(c_triple_bond_c(), 0.0);  // 1.30 Angstrom: squared distance 1.69
  molecule({{6, 0, 0, 0}, {6, 1.20, 0, 0}, {1, -1.06, 0, 0}, {1, 2.26, 0, 0}}, false);
  EXPECT_EQ(c_triple_bond_c(), 0.0);
  setup_karvo_arrays(0, 0);
}

TEST(BondCorrections, SilanolAngle) {
  auto silanol = [](double angle_degrees, double oh) {
    const double t = angle_degrees * M_PI / 180.0;
    molecule({{14, -1.6, 0, 0}, {8, 0, 0, 0}, {1, -oh * std::cos(t), oh * std::sin(t), 0}});
    return si_o_h_correction();
  };
  EXPECT_NEAR(silanol(125.0, 0.96), 0.0, 1e-12);
  const double d = 55.0 * M_PI / 180.0;
  EXPECT_NEAR(silanol(180.0, 0.96), 15.0 * d * d, 1e-5);  // the angle at 180 degrees is good to about 1e-8 rad
  EXPECT_LT(silanol(180.0, 1.05), 15.0 * d * d);  // a long O-H damps the term
  setup_karvo_arrays(0, 0);
}
