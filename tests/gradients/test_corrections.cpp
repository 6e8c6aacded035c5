// Gradients of the terms outside the electronic structure: the GEO_REF
// restraint through the hub, and which atoms the nitrogen and Si-O-H
// terms reach.
#include <cmath>

#include "corrections/corrections.h"
#include "job_fixture.h"

namespace karvo::gradient_test {
namespace {

class Corrections : public JobTest {};

TEST_F(Corrections, RestraintThroughTheHub) {
  const char* water = "O 0.0 1 0.0 1 0.0 1\nH 0.98 1 0.05 1 -0.03 1\nH -0.27 1 0.93 1 0.08 1\n";
  ASSERT_TRUE(job("PM6 1SCF PRECISE SCFCRT=1.D-10", water));
  // the restraint's reader is elsewhere: its reference and force constant set here
  keywrd = fixed(trim(keywrd) + " GEO_REF", 241);
  geoa.allocate_fill(0.0, 3, natoms + 300);
  const double ref[3][3] = {{0.05, -0.02, 0.01}, {0.95, 0.0, 0.0}, {-0.25, 0.96, 0.0}};
  for (int a = 1; a <= 3; ++a)
    for (int k = 1; k <= 3; ++k) geoa(k, a) = ref[a - 1][k - 1];
  density = 30.0;
  const std::vector<double> g = gradient();
  for (int i = 1; i <= nvar; ++i) EXPECT_NEAR(g[i - 1], difference(i), 0.003) << i;
  // the restraint alone
  const std::vector<double> with = g;
  density = 0.0;
  const std::vector<double> without = gradient();
  for (int i = 1; i <= nvar; ++i) {
    const int a = loc(1, i), k = loc(2, i);
    EXPECT_NEAR(with[i - 1] - without[i - 1], 60.0 * (x0[i - 1] - ref[a - 1][k - 1]), 1e-3);  // two SCFs
  }
}

TEST_F(Corrections, RestraintLandsInTheCentralCell) {
  numat = natoms = 2;
  l123 = 3;
  geoa.allocate_fill(0.0, 3, 10);
  geo(1, 1) = 0.5;
  geo(2, 2) = -1.0;
  geoa(2, 2) = -1.0;  // atom 2 at its reference
  density = 2.0;
  dxyz.allocate_fill(0.0, 3, 6);
  restraint_gradient(dxyz);
  for (long c = 1; c <= 6; ++c)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(dxyz(k, c), c == 2 && k == 1 ? 2.0 : 0.0) << c << k;
  l123 = 1;
}

TEST_F(Corrections, AtomsTheBondTermsReach) {
  // nitrogen 1 with neighbours 2, 3, 4; oxygen 5 with silicons 6, 7 and hydrogen 8
  numat = natoms = 8;
  l123 = 1;
  const int el[8] = {7, 6, 1, 1, 8, 14, 14, 1};
  const double xyz[8][3] = {{0, 0, 0},   {1.4, 0, 0.1}, {-0.5, 0.9, 0.2}, {-0.5, -0.9, 0.2},
                            {5, 5, 5}, {6.6, 5, 5},   {4.2, 6.4, 5},   {4.9, 4.4, 5.8}};
  for (int a = 1; a <= 8; ++a) {
    nat(a) = el[a - 1];
    for (int k = 1; k <= 3; ++k) coord(k, a) = xyz[a - 1][k - 1];
    nbonds(a) = 0;
  }
  nbonds(1) = 3;
  ibonds(1, 1) = 2;
  ibonds(2, 1) = 3;
  ibonds(3, 1) = 4;
  nbonds(5) = 3;
  ibonds(1, 5) = 6;
  ibonds(2, 5) = 7;
  ibonds(3, 5) = 8;
  molmec_c::nnhco = 0;
  method_pm6 = true;
  method_pm7 = false;
  mm_corrections(1) = true;
  mm_corrections(2) = false;
  dxyz.allocate_fill(0.0, 3, 8);
  // two hydrogens on the nitrogen: no term
  correction_gradients(coord, dxyz);
  for (double v : dxyz) EXPECT_EQ(v, 0.0);
  // one hydrogen: the nitrogen and its three neighbours move
  nat(4) = 6;
  correction_gradients(coord, dxyz);
  for (int a = 1; a <= 4; ++a) EXPECT_GT(std::fabs(dxyz(1, a)) + std::fabs(dxyz(2, a)) + std::fabs(dxyz(3, a)), 0.0);
  double sum = 0.0;
  for (int a = 1; a <= 4; ++a) sum += dxyz(1, a) + dxyz(2, a) + dxyz(3, a);
  EXPECT_NEAR(sum, 0.0, 1e-6);
  // four neighbours: none
  dxyz.fill(0.0);
  nbonds(1) = 4;
  ibonds(4, 1) = 5;
  correction_gradients(coord, dxyz);
  for (double v : dxyz) EXPECT_EQ(v, 0.0);
  // PM7: the silicon listed last takes part, the other not
  method_pm6 = false;
  method_pm7 = true;
  mm_corrections(2) = true;
  correction_gradients(coord, dxyz);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(dxyz(k, 6), 0.0);
  EXPECT_GT(std::fabs(dxyz(1, 7)) + std::fabs(dxyz(2, 7)) + std::fabs(dxyz(3, 7)), 0.0);
  EXPECT_GT(std::fabs(dxyz(1, 8)) + std::fabs(dxyz(2, 8)) + std::fabs(dxyz(3, 8)), 0.0);
  // against the derivative of the Si-O-H energy itself along x of the hydrogen
  const double e0 = si_o_h_bond_correction(coord, 7, 5, 8);
  coord(1, 8) += 1e-6;
  const double e1 = si_o_h_bond_correction(coord, 7, 5, 8);
  coord(1, 8) -= 1e-6;
  EXPECT_NEAR(dxyz(1, 8), (e1 - e0) / 1e-6, 1e-4);
  method_pm7 = false;
  method_pm6 = true;
}

}  // namespace
}  // namespace karvo::gradient_test
