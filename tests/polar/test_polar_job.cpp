// The POLAR job as a whole: the reoriented energy is the main job's heat,
// the state it leaves is consistent (centred Cartesian geometry of the real
// atoms, its orbitals and density), alpha at zero photon energy is STATIC's
// for a molecule without symmetry, and the averages do not depend on where
// the molecule stands.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/common_arrays_c.h"
#include "polar/static_c.h"
#include "polar_fixture.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;

// Hydrogen peroxide twisted out of every symmetry, with a dummy atom.
std::vector<Atom> peroxide() {
  return {{8, 0, 0, 0}, {99, 0.3, 0.3, 0.9}, {8, 1.45, 0.05, 0.02}, {1, -0.3, 0.92, 0.1}, {1, 1.8, -0.5, 0.75}};
}

TEST_F(PolarJob, PolarLeavesOneConsistentStateAndAlphaIsStatics) {
  const double heat = main_job("AM1 1SCF LET SCFCRT=1.D-10 POLAR(E=(0.0),BETA=0,GAMMA=0,TOL=1.D-8) STATIC", peroxide());
  polar();
  ASSERT_FALSE(karerr);
  EXPECT_NEAR(escf, heat, 1.0e-4);
  EXPECT_TRUE(printed(" ENERGY OF \"REORIENTED\" SYSTEM WITHOUT FIELD:"));
  EXPECT_FALSE(files::file_exists(scratch_name()));
  // Centred Cartesian geometry of the four real atoms, dummy atom dropped.
  using namespace common_arrays_c;
  ASSERT_EQ(natoms, 4);
  EXPECT_EQ(numat, 4);
  EXPECT_EQ(labels(2), 8);
  for (int k = 1; k <= 3; ++k) {
    double s = 0.0;
    for (int i = 1; i <= 4; ++i) {
      s += geo(k, i);
      EXPECT_NEAR(coord(k, i), geo(k, i), 1.0e-12);
      EXPECT_EQ(na(i), 0);
    }
    EXPECT_NEAR(s, 0.0, 1.0e-12);
  }
  // The density is that of the orbitals.
  double worst = 0.0;
  for (int i = 1; i <= norbs; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.0;
      for (int k = 1; k <= nclose; ++k) s += 2.0 * c(i, k) * c(j, k);
      worst = std::max(worst, std::fabs(s - p(ipack(i, j))));
    }
  EXPECT_LT(worst, 1.0e-5);
  const Fixed2<double, 3, 3> alpha = polar_c::allalp;
  ++numcal;
  static_polarizability();
  ASSERT_TRUE(static_c::valid);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      const double ff = static_c::alpha_d(i >= j ? ipack(i, j) : ipack(j, i));
      EXPECT_NEAR(alpha(i, j), ff, tolerance(ff)) << i << j;
    }
}

TEST_F(PolarJob, AveragesIndependentOfPositionAndOrientation) {
  const double axis[3] = {0.3, -1.0, 0.7}, shift[3] = {2.5, 1.0, -6.0}, none[3] = {0, 0, 0};
  double reference[3] = {0, 0, 0};
  for (const auto& atoms : {formaldehyde(), turned(formaldehyde(), 1.1, axis, shift), turned(formaldehyde(), -2.0, axis, none)}) {
    main_job("AM1 1SCF LET SCFCRT=1.D-10 POLAR(E=(0.25),TOL=1.D-8,BTOL=1.D-8)", atoms);
    polar();
    ASSERT_FALSE(karerr);
    const double got[3] = {polar_c::alpavg, polar_c::beta_magnitude, polar_c::gamma_average};
    if (reference[0] == 0.0)
      for (int k = 0; k < 3; ++k) reference[k] = got[k];
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], reference[k], 1.0e-4 * std::fabs(reference[k])) << k;
  }
}

TEST_F(PolarJob, PrintedConstantsAgainstCodata) {
  // CODATA 2018: hc = 1239.841984 eV nm, 1 eV = 8065.543937 cm-1, the esu of
  // beta 8.6392e-33 (3.62e-42 C^3 m^3 J^-2 per a.u.), of gamma 5.0367e-40.
  EXPECT_NEAR(1239.8424 / 1239.841984, 1.0, 4.0e-7);
  EXPECT_NEAR(8065.541 / 8065.543937, 1.0, 4.0e-7);
  EXPECT_NEAR(8.639418e-33 / 8.63922e-33, 1.0, 3.0e-5);
  EXPECT_NEAR((1.0e-39 / 1.98542595) / 5.036696e-40, 1.0, 3.0e-5);
  main_job("AM1 1SCF LET POLAR(E=(1.5),BETA=0,GAMMA=0)", water());
  polar();
  EXPECT_TRUE(line_printed("                  WAVELENGTH OF     826.56 NM  =   12098.31150 CM(-1)"));
}

}  // namespace
}  // namespace karvo::setup_test
