// The finite-field static polarizability job on real molecules: the energy
// and dipole expansions agree, the dipole is the main job's, the average
// does not depend on where the molecule stands, the printed units, the
// state left behind, and a failing field step.  Also the dipole of the
// density and the polarizability-volume correction.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "modules/common_arrays_c.h"
#include "polar/static_c.h"
#include "polar_fixture.h"
#include "results/results.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;

TEST_F(PolarJob, StaticTensorsAgreeAndTheDipoleIsTheMainJobs) {
  const Molecule molecules[] = {{"", "water", water()}, {"", "methane", methane()}, {"", "N2", nitrogen()},
                                {"", "benzene", benzene()}};
  for (const char* method : {"AM1", "PM6"})
    for (const Molecule& m : molecules) {
      const std::string what = std::string(method) + " " + m.name;
      main_job(std::string(method) + " 1SCF STATIC LET SCFCRT=1.D-10", m.atoms);
      Array1<double> dipvec(3);
      const double debye = dipole(common_arrays_c::p, common_arrays_c::coord, dipvec, 0);
      Array1<double> p0 = common_arrays_c::p;
      static_polarizability();
      ASSERT_FALSE(karerr) << what;
      ASSERT_TRUE(static_c::valid) << what;
      for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(static_c::alpha_e(k), static_c::alpha_d(k), tolerance(static_c::alpha_d(k))) << what << " " << k;
      for (int k = 1; k <= 3; ++k) EXPECT_NEAR(static_c::mu_e(k), static_c::mu_d(k), 2.0e-3) << what;
      const double d1 = 1.0e-10 * funcon_c::fpc(8) * funcon_c::fpc(1) * funcon_c::fpc(3);
      double md = 0.0;
      for (int k = 1; k <= 3; ++k) md += static_c::mu_d(k) * static_c::mu_d(k);
      EXPECT_NEAR(std::sqrt(md) * d1, debye, 1.0e-4) << what;
      // The tensor is positive, and methane's (and the symmetric molecules') has no off-diagonal part.
      for (int k = 1; k <= 3; ++k) EXPECT_GT(static_c::alpha_d(ipack(k, k)), 0.0) << what;
      if (std::string(m.name) == "methane") {
        EXPECT_NEAR(static_c::alpha_d(1), static_c::alpha_d(3), 2.0e-3) << what;
        EXPECT_NEAR(static_c::alpha_d(1), static_c::alpha_d(6), 2.0e-3) << what;
        EXPECT_NEAR(static_c::alpha_d(2), 0.0, 2.0e-3) << what;
      }
      // The job ends without a field and with the field-free density.
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(efield(k), 0.0) << what;
      double worst = 0.0;
      for (int k = 1; k <= mpack; ++k) worst = std::max(worst, std::fabs(common_arrays_c::p(k) - p0(k)));
      EXPECT_LT(worst, 1.0e-5) << what;
    }
}

TEST_F(PolarJob, StaticAverageIndependentOfPositionAndOrientation) {
  const double axis1[3] = {1.0, 2.0, 0.5}, shift1[3] = {3.0, -2.0, 7.5};
  const double axis2[3] = {0.0, 0.0, 1.0}, shift2[3] = {-10.0, 0.0, 0.0};
  double reference = 0.0;
  Fixed1<double, 6> tensor;
  struct Case {
    const char* what;
    std::vector<Atom> atoms;
    const char* keys;
  };
  const Case cases[] = {{"as given, LET", water(), "AM1 1SCF STATIC LET"},
                        {"as given, principal axes", water(), "AM1 1SCF STATIC"},
                        {"turned and shifted", turned(water(), 0.7, axis1, shift1), "AM1 1SCF STATIC LET"},
                        {"turned in plane, far away", turned(water(), 2.1, axis2, shift2), "AM1 1SCF STATIC LET"}};
  for (const Case& c : cases) {
    main_job(std::string(c.keys) + " SCFCRT=1.D-10", c.atoms);
    static_polarizability();
    ASSERT_TRUE(static_c::valid) << c.what;
    if (reference == 0.0) {
      reference = static_c::average_d;
      tensor = static_c::alpha_d;
    }
    EXPECT_NEAR(static_c::average_d, reference, 2.0e-3) << c.what;
    EXPECT_NEAR(static_c::average_e, reference, 2.0e-3) << c.what;
  }
  // Under LET the tensor turns with the molecule: R alpha R^T for the last turn.
  const double t = 2.1, r[3][3] = {{std::cos(t), -std::sin(t), 0}, {std::sin(t), std::cos(t), 0}, {0, 0, 1}};
  auto a0 = [&](int i, int j) { return tensor(i >= j ? ipack(i, j) : ipack(j, i)); };
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) {
      double v = 0.0;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) v += r[i - 1][k - 1] * a0(k, l) * r[j - 1][l - 1];
      EXPECT_NEAR(static_c::alpha_d(ipack(i, j)), v, 2.0e-3) << i << " " << j;
    }
}

TEST_F(PolarJob, StaticPrintedUnitsAndGeometryLeftBehind) {
  main_job("AM1 1SCF STATIC LET", water());
  static_polarizability();
  ASSERT_TRUE(static_c::valid);
  EXPECT_TRUE(line_printed(" APPLIED ELECTRIC FIELD MAGNITUDE:         0.10284 VOLTS PER ANGSTROM"));
  // The printed factors against the Bohr radius cubed.
  const double a3 = std::pow(funcon_c::fpc(3), 3);
  EXPECT_NEAR(0.14818 / a3, 1.0, 5.0e-5);
  double au[2] = {0, 0}, ang[2] = {0, 0}, esu[2] = {0, 0};
  for (const std::string& l : output()) {
    std::istringstream s(l);
    double a = 0, b = 0;
    std::string unit;
    if (!(s >> a >> b >> unit)) continue;
    if (unit == "A.U.") au[0] = a, au[1] = b;
    if (unit == "ANG.**3") ang[0] = a, ang[1] = b;
    if (unit == "ESU") esu[0] = a, esu[1] = b;
  }
  for (int k = 0; k < 2; ++k) {
    EXPECT_GT(au[k], 1.0);
    EXPECT_NEAR(ang[k], au[k] * 0.14818, 2.0e-6);
    EXPECT_NEAR(esu[k] / 1.0e-25, au[k] * 1.4818, 2.0e-5);
  }
  EXPECT_NEAR(au[0], static_c::average_e, 1.0e-6);
  EXPECT_NEAR(au[1], static_c::average_d, 1.0e-6);
  // Plain Cartesian coordinates of the real atoms about their mean position.
  using namespace common_arrays_c;
  EXPECT_EQ(nvar, 0);
  EXPECT_EQ(natoms, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(geo(k, 1) + geo(k, 2) + geo(k, 3), 0.0, 1.0e-12);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(na(i), 0);
}

TEST_F(PolarJob, StaticDropsDummyAtoms) {
  std::vector<Atom> with_dummy = water();
  with_dummy.insert(with_dummy.begin() + 1, {99, 0.0, 0.0, 1.0});
  main_job("AM1 1SCF STATIC LET", water());
  static_polarizability();
  const double plain = static_c::average_d;
  main_job("AM1 1SCF STATIC LET", with_dummy);
  static_polarizability();
  ASSERT_TRUE(static_c::valid);
  EXPECT_EQ(natoms, 3);
  EXPECT_EQ(common_arrays_c::labels(2), 1);
  EXPECT_NEAR(static_c::average_d, plain, 1.0e-6);
}

TEST_F(PolarJob, StaticFieldStepWhoseScfFailsPrintsNoResults) {
  main_job("AM1 1SCF STATIC LET", water());
  // The SCF of the field step given fails.
  static int scf_calls = 0, failing = 0;
  for (int step : {1, 7, 20}) {
    main_job("AM1 1SCF STATIC LET", water());
    scf_calls = 0;
    failing = step + 1;  // after the field-free SCF
    compfg_trace = [](const char* op) {
      if (std::string(op) == "iter" && ++scf_calls == failing) karerr = true;
    };
    static_polarizability();
    compfg_trace = nullptr;
    EXPECT_TRUE(karerr) << step;
    EXPECT_FALSE(static_c::valid) << step;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(efield(k), 0.0) << step;
    EXPECT_FALSE(printed("DIPOLE ****")) << step;
    EXPECT_FALSE(printed("Average Polarizability")) << step;
    EXPECT_EQ(printed("of 36 done"), step > 1) << step;
    karerr = false;
  }
}

TEST_F(PolarJob, DipindIsTheDensityDipole) {
  // For s-p molecules dipind is minus the printed dipole; a charged molecule's
  // is about its centre of mass, so a shift leaves it unchanged.
  const double none[3] = {0, 0, 0}, z[3] = {0, 0, 1}, far[3] = {4.0, -3.0, 2.0};
  struct Case {
    const char* what;
    std::vector<Atom> atoms;
    int charge;
  };
  const Case cases[] = {{"water", water(), 0},
                        {"formaldehyde", formaldehyde(), 0},
                        {"hydronium", hydronium(), 1},
                        {"hydronium shifted", turned(hydronium(), 0.0, z, far), 1},
                        {"hydronium turned", turned(hydronium(), 1.0, z, none), 1}};
  double charged_length = 0.0;
  for (const Case& c : cases) {
    main_job("AM1 1SCF SCFCRT=1.D-10", c.atoms, c.charge);
    Array1<double> dipvec(3);
    const double total = dipole(common_arrays_c::p, common_arrays_c::coord, dipvec, 0);
    dipind_new_job();
    Fixed1<double, 3> d;
    dipind(d);
    // (the printed dipole's constants carry more digits than 4.803: 3e-5 apart)
    const double tol = 1.0e-4 * total + 1.0e-6;
    EXPECT_NEAR(d(1), -ux, tol) << c.what;
    EXPECT_NEAR(d(2), -uy, tol) << c.what;
    EXPECT_NEAR(d(3), -uz, tol) << c.what;
    const double len = std::sqrt(d(1) * d(1) + d(2) * d(2) + d(3) * d(3));
    EXPECT_NEAR(len, total, tol) << c.what;
    if (c.charge != 0) {
      if (charged_length == 0.0) charged_length = len;
      EXPECT_NEAR(len, charged_length, 1.0e-6) << c.what;
    }
  }
}

TEST_F(PolarJob, VolumeCorrectionWithAMadeUpSet) {
  main_job("AM1 1SCF", water());
  using parameters_c::polvol;
  const double a3 = std::pow(funcon_c::fpc(3), 3);
  polvol.fill(0.0);
  EXPECT_DOUBLE_EQ(pol_vol(8.5), 8.5);  // no scale factor: unchanged
  polvol(99) = 1.2;
  polvol(100) = 0.5;
  polvol(1) = 0.3;
  polvol(8) = 0.8;
  EXPECT_NEAR(pol_vol(8.5), (8.5 * a3 * 1.2 + 0.5 + 0.8 + 0.6) / a3, 1.0e-12);
  EXPECT_NEAR(pol_vol(0.0), (0.5 + 0.8 + 0.6) / a3, 1.0e-12);
  polvol.fill(0.0);
}

}  // namespace
}  // namespace karvo::setup_test
