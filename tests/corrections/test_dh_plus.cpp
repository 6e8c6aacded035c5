// The DH+ hydrogen-bond model: closed forms of one N-H...O=C pair, the PM7
// form, the excluded pairs, and the reference atoms.
#include "corr_fixture.h"

using namespace corr;

namespace {

constexpr double a0 = 0.5291772083, hartree = 27.2113834 * 23.060529;

// N-H ... O=C on the x axis, N-H 1.0, N...O 2.8, C=O 1.2; the donor's other
// neighbour a carbon 1.47 from N at `donor_angle` degrees from the N-H bond.
Mol amide_contact(double donor_angle = 120.0, double cn = 1.47) {
  const double t = donor_angle * M_PI / 180.0;
  return {{7, 0, 0, 0}, {1, 1.0, 0, 0}, {8, 2.8, 0, 0}, {6, 4.0, 0, 0}, {6, cn * std::cos(t), cn * std::sin(t), 0}};
}

// Switching functions at r_min (the shorter H distance) and r_XY.
double switches(double rmin, double rxy, bool cov = true) {
  const double s_cov = cov ? 1.0 - 1.0 / (std::exp(-60.0 * (rmin / 1.2 - 1.0)) + 1.0) : 1.0;
  return s_cov / (std::exp(-100.0 * (rxy / 2.4 - 1.0)) + 1.0) *
         (1.0 - 1.0 / (std::exp(-10.0 * (rxy / 7.0 - 1.0)) + 1.0));
}

TEST(DhPlus, ClosedForms) {
  const double bare_dh = -0.14 * a0 * a0 / (2.8 * 2.8) * hartree;
  const double bare_pm7 = 0.5 * (-0.171271 - 0.098822) * a0 * a0 / (2.8 * 2.8) * hartree;
  EXPECT_NEAR(bare_dh, -3.13786, 1e-5);
  struct Case {
    const char* method;
    Mol mol;
    double expected;
  } cases[] = {
      // All angular factors 1.
      {"PM6-DH+", amide_contact(), -3.12996},
      {"PM6-DH+", amide_contact(), bare_dh * switches(1.0, 2.8)},
      // PM7: g1 = cos(120 - 60 degrees) = 0.5, the others 1: 1 - 0.5^2 of bare
      // (where DH+ would take 0.25); r_max - r_min = 0.8 keeps s_cov.
      {"PM7", amide_contact(60.0, 1.3), 0.75 * bare_pm7 * switches(1.0, 2.8)},
      {"PM6-DH+", amide_contact(60.0, 1.3), 0.25 * bare_dh * switches(1.0, 2.8)},
      // Donor bonded to the acceptor: excluded.
      {"PM6-DH+", {{7, 0, 0, 0}, {1, 0.7, -0.3, 0}, {8, 1.4, 0, 0}}, 0.0},
      // Donor and acceptor share a neighbour other than H: excluded.
      {"PM6-DH+", {{7, 0, 0, 0}, {1, 1.2, -0.3, 0}, {8, 2.4, 0, 0}, {6, 1.2, 1.0, 0}}, 0.0},
      // The acceptor's lone pair turned away (C-O-H 80 degrees: g3 <= 0).
      {"PM6-DH+", {{7, 0, 0, 0}, {1, 1.0, 0, 0}, {8, 2.8, 0, 0}, {6, 2.8 + 1.2 * std::cos(80 * M_PI / 180), 1.2 * std::sin(80 * M_PI / 180), 0}}, 0.0},
  };
  for (const Case& c : cases) {
    job(c.method);
    molecule(c.mol);
    correction();
    EXPECT_FALSE(molkst_c::karerr);
    EXPECT_NEAR(molkst_c::e_hb, c.expected, 1e-5) << c.method;
  }
  setup_karvo_arrays(0, 0);
}

// The completed row of the amide contact: reference atoms and counts.
TEST(DhPlus, ReferenceAtoms) {
  job("PM6-DH+");
  molecule(amide_contact());
  correction();
  using common_arrays_c::hblist;
  ASSERT_EQ(corrections_c::nrpairs, 1);
  // X = N: neighbours H and C5; R1 the farther (C5), R2 = H, R3 = H (bonded).
  // Y = O: its carbon; R2 the farthest atom bonded to that carbon (O itself);
  // R3 = O (O and H are not bonded).
  const int expected[10] = {1, 5, 2, 2, 3, 4, 3, 3, 2, 0};
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(hblist(1, c), expected[c - 1]) << "column " << c;
  EXPECT_EQ(corrections_c::nrbondsa(1), 2);
  EXPECT_EQ(corrections_c::nrbondsb(1), 1);
  setup_karvo_arrays(0, 0);
}

TEST(DhPlus, Truncation) {
  const struct {
    double x, expected;
  } cases[] = {{0.5, 1.0}, {0.9, 1.0}, {1.0, 1.0 + 0.01 / 0.4}, {1.1, 1.1}, {2.0, 2.0}};
  for (auto c : cases) EXPECT_NEAR(truncation(c.x, 1.0, 0.1), c.expected, 1e-15) << c.x;
}

}  // namespace
