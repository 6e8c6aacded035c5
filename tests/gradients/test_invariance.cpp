// What any gradient of a free molecule must satisfy: no net force or
// torque, rotation and translation carry it along, renumbering the atoms
// renumbers it; and in a uniform field a charged molecule feels its charge
// times the field.
#include <array>
#include <cmath>
#include <sstream>

#include "job_fixture.h"

namespace karvo::gradient_test {
namespace {

// Checks gradients against symmetries, comparing two runs of the program instead of stored
// numbers. Ethanol is held as numbers so that it can be rotated, shifted or renumbered, and then
// written out as job text. The first gradient is kept in its own vector before the next job()
// replaces the fixture's molecule. The field tests use the expected net force for an ion and
// differences of the heat for a neutral molecule.
struct Atom {
  const char* symbol;
  double x, y, z;
};
using Molecule = std::vector<Atom>;

const Molecule ethanol = {{"C", -0.05, 0.02, 0.01}, {"C", 1.55, -0.03, 0.04}, {"O", 2.02, 1.30, -0.05},
                          {"H", -0.42, -1.05, 0.06}, {"H", -0.40, 0.50, 0.93},  {"H", -0.38, 0.55, -0.88},
                          {"H", 1.90, -0.55, 0.95},  {"H", 1.88, -0.60, -0.80}, {"H", 2.98, 1.25, 0.02}};

// Twelve digits keep the rotated coordinates accurate; the stream's default of six would turn
// 1.23456789 into 1.23457 and distort the molecule slightly.
std::string cartesian(const Molecule& m) {
  std::ostringstream s;
  s.precision(12);
  for (const auto& a : m) s << a.symbol << " " << a.x << " 1 " << a.y << " 1 " << a.z << " 1\n";
  return s.str();
}

// Rotation about (1, 2, 2)/3 by 0.7 rad, then a shift.
Molecule moved(const Molecule& m, std::array<std::array<double, 3>, 3>& r) {
  // The axis must have unit length for the formula below to give a rotation: 1/9 + 4/9 + 4/9 = 1.
  const double u[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3}, c = std::cos(0.7), s = std::sin(0.7);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = (i == j ? c : 0.0) + (1 - c) * u[i] * u[j];
      // The third axis, since the indices add up to 3: i = 0, j = 1 gives k = 2. For i = j = 0 it
      // would be 3, outside u, so it is used only when i and j differ.
      const int k = 3 - i - j;
      // The sign is negative when j follows i cyclically: r[0][1] gets -s * u[2] and r[1][0] gets
      // +s * u[2].
      if (i != j) r[i][j] += ((i + 1) % 3 == j ? -1.0 : 1.0) * s * u[k];
    }
  Molecule out = m;
  for (auto& a : out) {
    const double p[3] = {a.x, a.y, a.z};
    double q[3];
    for (int i = 0; i < 3; ++i) q[i] = r[i][0] * p[0] + r[i][1] * p[1] + r[i][2] * p[2];
    // The shift comes after the rotation and is not stored in r, because a translation leaves the
    // gradient unchanged.
    a.x = q[0] + 3.1;
    a.y = q[1] - 1.7;
    a.z = q[2] + 0.4;
  }
  return out;
}

class Invariance : public JobTest {};

TEST_F(Invariance, NoNetTorqueAndRotationCarriesTheGradient) {
  for (const char* keys : {"PM6 1SCF PRECISE SCFCRT=1.D-10", "PM6 1SCF SCFCRT=1.D-10"}) {
    SCOPED_TRACE(keys);
    const bool precise = std::string(keys).find("PRECISE") != std::string::npos;
    ASSERT_TRUE(job(keys, cartesian(ethanol)));
    const std::vector<double> g = gradient();
    double torque[3] = {0.0, 0.0, 0.0};
    for (int a = 0; a < 9; ++a) {
      // coord counts atoms from 1 and g from 0, so atom a + 1 pairs with g[3 * a] onwards. The sum
      // of r x f does not depend on the origin as long as the net force is zero.
      const double* r = coord.ptr(1, a + 1);
      const double* f = &g[3 * a];
      torque[0] += r[1] * f[2] - r[2] * f[1];
      torque[1] += r[2] * f[0] - r[0] * f[2];
      torque[2] += r[0] * f[1] - r[1] * f[0];
    }
    // Without PRECISE the components are allowed errors of up to 0.1, too coarse for this torque
    // limit.
    if (precise) {
      for (double t : torque) EXPECT_NEAR(t, 0.0, 0.005);
    }
    // Filled by moved() while the job's text is built, and needed afterwards to rotate g.
    std::array<std::array<double, 3>, 3> rot;
    ASSERT_TRUE(job(keys, cartesian(moved(ethanol, rot))));
    const std::vector<double> h = gradient();
    for (int a = 0; a < 9; ++a)
      for (int i = 0; i < 3; ++i) {
        double expected = 0.0;
        for (int j = 0; j < 3; ++j) expected += rot[i][j] * g[3 * a + j];
        EXPECT_NEAR(h[3 * a + i], expected, precise ? 0.002 : 0.1);
      }
  }
}

TEST_F(Invariance, RenumberedAtomsGiveTheRenumberedGradient) {
  const int order[9] = {3, 8, 1, 6, 2, 9, 4, 7, 5};  // new atom k is old atom order[k]
  Molecule renumbered;
  for (int k : order) renumbered.push_back(ethanol[k - 1]);
  ASSERT_TRUE(job("AM1 1SCF PRECISE SCFCRT=1.D-10", cartesian(ethanol)));
  const std::vector<double> g = gradient();
  ASSERT_TRUE(job("AM1 1SCF PRECISE SCFCRT=1.D-10", cartesian(renumbered)));
  const std::vector<double> h = gradient();
  // Example: order[0] is 3, so h[0..2] of new atom 1 is compared with g[6..8] of old atom 3.
  for (int k = 0; k < 9; ++k)
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(h[3 * k + i], g[3 * (order[k] - 1) + i], 1e-4);
}

TEST_F(Invariance, FieldOnACharge) {
  const std::string ammonium =
      "N 0.0 1 0.0 1 0.0 1\nH 1.05 1 0.02 1 0.0 1\nH -0.33 1 0.98 1 0.05 1\nH -0.35 1 -0.49 1 0.86 1\n"
      "H -0.36 1 -0.47 1 -0.90 1\n";
  ASSERT_TRUE(job("PM6 1SCF CHARGE=1 FIELD=(0.3,-0.2,0.5) SCFCRT=1.D-10", ammonium));
  const std::vector<double> g = gradient();
  const double field[3] = {0.3, -0.2, 0.5};
  for (int k = 0; k < 3; ++k) {
    double sum = 0.0;
    for (int a = 0; a < 5; ++a) sum += g[3 * a + k];
    // Forces between the atoms cancel in the sum, leaving charge times field: along x, 1.0 * 0.3 *
    // 23.060529 = 6.918.
    EXPECT_NEAR(sum, 1.0 * field[k] * 23.060529, 1e-5);
  }
}

// With no net charge the field's total force vanishes, so a sum would not show its effect; each
// component is checked against the heat's difference instead.
TEST_F(Invariance, NeutralMoleculeInAFieldAgainstTheHeat) {
  const std::string water = "O 0.0 1 0.0 1 0.0 1\nH 0.98 1 0.05 1 -0.03 1\nH -0.27 1 0.93 1 0.08 1\n";
  ASSERT_TRUE(job("PM6 1SCF PRECISE FIELD=(0.3,-0.2,0.5) SCFCRT=1.D-10", water));
  const std::vector<double> g = gradient();
  for (int i = 1; i <= nvar; ++i) EXPECT_NEAR(g[i - 1], difference(i), 0.003) << i;
}

}  // namespace
}  // namespace karvo::gradient_test
