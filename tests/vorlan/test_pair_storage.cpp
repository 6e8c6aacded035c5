// The atom-pair storage, the core Hamiltonian, the density and the Fock
// matrix of VORLAN runs against the packed matrices of the conventional code.
#include <gtest/gtest.h>

#include <cmath>

#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

const char* const water = "O 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH -0.24 1 0.93 1 0.0 1\n";
// Methanethiol and water: sp, s and, under PM6, d orbitals on sulfur.
const char* const thiol_water =
    "C 0.0 1 0.0 1 0.0 1\nS 1.82 1 0.0 1 0.0 1\nH 2.15 1 1.33 1 0.0 1\nH -0.36 1 1.03 1 0.0 1\n"
    "H -0.36 1 -0.51 1 0.89 1\nH -0.36 1 -0.51 1 -0.89 1\nO 3.9 1 2.2 1 0.5 1\nH 4.6 1 2.8 1 0.4 1\n"
    "H 3.3 1 2.5 1 1.2 1\n";

TEST_F(VorlanTest, WaterBlocksFollowTheAtoms) {
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF", water));
  // O block, (2,1), H2 block, (3,1), (3,2), H3 block
  const long expected[3][3] = {{0, 10, 15}, {10, 14, 19}, {15, 19, 20}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(ijbo(i, j), expected[i - 1][j - 1]) << i << j;
  EXPECT_EQ(mpack, 21);
  EXPECT_EQ(n2elec, 2135);
  EXPECT_EQ(vorlan_c::noccupied, 4);
  EXPECT_EQ(vorlan_c::nvirtual, 2);
}

// Every pair is near below 30 atoms: h, enuclr, f and the electronic energy
// of the conventional density are those of the conventional code, with
// the integrals recomputed (default) or stored (NODIRECT, SEMIDIRECT).
TEST_F(VorlanTest, SmallMoleculesGiveTheConventionalMatrices) {
  struct Case {
    const char* method;
    const char* extra;
    const char* geometry;
  } cases[] = {{"PM6", "", water},           {"PM6", "", thiol_water},          {"AM1", "", thiol_water},
               {"PM6", " NODIRECT", thiol_water}, {"PM6", " SEMIDIRECT", thiol_water}, {"MNDO", "", water}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + c.extra);
    ASSERT_TRUE(conventional(c.method, c.geometry));
    ASSERT_TRUE(vorlan_job(std::string(c.method) + " VORLAN 1SCF" + c.extra, c.geometry));
    hcore_for_vorlan();
    ASSERT_FALSE(karerr);
    EXPECT_LT(largest_difference(h0, h), 1e-10);
    EXPECT_NEAR(enuclr, enuclr0, 1e-9);
    to_pairs(p0, p);
    buildf(f, vorlan_c::partf, 0);
    EXPECT_LT(largest_difference(f0, f), 1e-9);
    EXPECT_NEAR(helecz(), elect0, 1e-8);
    delete_vorlan_arrays();
  }
}

// Two waters 20 A (intermediate) and 40 A (far) apart: the terms beyond the
// near cut-off are the conventional ones less what the models leave out,
// and the stored values (NODIRECT) are the recomputed ones (default).
TEST_F(VorlanTest, DistanceClassesAgreeWithTheConventionalTerms) {
  for (double dx : {20.0, 40.0}) {
    const std::string a = "O 0.0 1 0.0 1 0.0 1\nH 0.96 1 0.0 1 0.0 1\nH -0.24 1 0.93 1 0.0 1\n";
    const std::string b = "O " + std::to_string(dx) + " 1 0.3 1 0.2 1\nH " + std::to_string(dx + 0.2) +
                          " 1 0.94 1 0.0 1\nH " + std::to_string(dx - 0.7) + " 1 0.1 1 0.6 1\n";
    SCOPED_TRACE(dx);
    ASSERT_TRUE(conventional("PM6", a + b));
    double e[2], hd[2], fd[2];
    for (int k = 0; k < 2; ++k) {
      ASSERT_TRUE(vorlan_job(std::string("PM6 VORLAN 1SCF CUTOF2=12 CUTOF1=30") + (k ? " NODIRECT" : ""), a + b));
      EXPECT_EQ(ijbo(4, 1), dx < 30.0 ? -2 : -1);
      hcore_for_vorlan();
      to_pairs(p0, p);
      buildf(f, vorlan_c::partf, 0);
      e[k] = helecz() + enuclr;
      hd[k] = largest_difference(h0, h);
      fd[k] = largest_difference(f0, f);
      delete_vorlan_arrays();
    }
    EXPECT_NEAR(e[0], e[1], 1e-10);
    EXPECT_NEAR(hd[0], hd[1], 1e-10);
    EXPECT_NEAR(fd[0], fd[1], 1e-10);
    // 0.01 kcal/mol in the energy of the conventional density
    EXPECT_NEAR(e[0], elect0 + enuclr0, 0.01 / 23.06);
  }
}

}  // namespace
}  // namespace karvo::vorlan_test
