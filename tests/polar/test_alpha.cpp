// The frequency-dependent polarizability: at zero photon energy it is the
// finite-field tensor (s-p and d-orbital molecules), at every energy it is
// symmetric, it grows towards the first resonance, it does not depend on the
// origin, and a resonance ends the job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modules/common_arrays_c.h"
#include "polar/static_c.h"
#include "polar_fixture.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;

TEST_F(PolarJob, StaticAlphaIsTheFiniteFieldTensor) {
  const Molecule molecules[] = {{"AM1", "water", water()},          {"AM1", "formaldehyde", formaldehyde()},
                                {"PM6", "benzene", benzene()},      {"PM6", "methane", methane()},
                                {"PM6", "H2S", hydrogen_sulfide()}, {"PM6", "SO2", sulfur_dioxide()},
                                {"PM6", "PH3", phosphine()}};
  for (const Molecule& m : molecules) {
    const std::string what = std::string(m.keys) + " " + m.name;
    main_job(std::string(m.keys) + " 1SCF STATIC LET SCFCRT=1.D-10", m.atoms);
    static_polarizability();
    ASSERT_TRUE(static_c::valid) << what;
    alpha_at(0.0, 0);
    ASSERT_FALSE(karerr) << what;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        const double ff = static_c::alpha_d(i >= j ? ipack(i, j) : ipack(j, i));
        EXPECT_NEAR(polar_c::allalp(i, j), ff, tolerance(ff)) << what << " " << i << j;
      }
    EXPECT_NEAR(polar_c::alpavg, static_c::average_d, tolerance(static_c::average_d)) << what;
  }
}

TEST_F(PolarJob, AlphaSymmetricGrowingAndOriginFree) {
  const double z[3] = {0, 0, 1}, far[3] = {5.0, -4.0, 3.0};
  const Molecule molecules[] = {{"AM1", "water", water()},
                                {"PM6", "H2S", hydrogen_sulfide()},
                                {"PM6", "H2S 5 Angstrom away", turned(hydrogen_sulfide(), 0.0, z, far)}};
  Fixed2<double, 3, 3> h2s[3];
  for (const Molecule& m : molecules) {
    const std::string what = std::string(m.keys) + " " + m.name;
    main_job(std::string(m.keys) + " 1SCF SCFCRT=1.D-10", m.atoms);
    Fixed2<double, 3, 3> a[3];
    const double ev[3] = {0.0, 0.25, 0.5};
    for (int k = 0; k < 3; ++k) {
      alpha_at(ev[k]);
      ASSERT_FALSE(karerr) << what;
      a[k] = polar_c::allalp;
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j < i; ++j) EXPECT_NEAR(a[k](i, j), a[k](j, i), 1.0e-4) << what << " " << ev[k];
    }
    for (int i = 1; i <= 3; ++i) {
      EXPECT_GT(a[1](i, i), a[0](i, i)) << what << " " << i;
      EXPECT_GT(a[2](i, i), a[1](i, i)) << what << " " << i;
    }
    if (std::string(m.name) == "H2S")
      for (int k = 0; k < 3; ++k) h2s[k] = a[k];
    if (std::string(m.name) == "H2S 5 Angstrom away")
      for (int k = 0; k < 3; ++k)
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(a[k](i, j), h2s[k](i, j), 1.0e-4) << k << " " << i << j;
          }
  }
}

TEST_F(PolarJob, IterationLimitWarnsAndConvergenceIsCounted) {
  // MAXITA=2: three passes, a warning for each direction, and the DEBUG
  // count; a polarizability that did not converge is no result: the job
  // ends without its components.  A converged solution prints no warning.
  main_job("AM1 1SCF DEBUG", water());
  const int n = norbs;
  for (auto& m : work) m.allocate_fill(0.0, n, n);
  openda(0);
  polar_c::omega = 0.1;
  alphaf(1, 1.0e-12, 2, work[0], work[1], work[2], work[3], work[4], work[5], work[6], work[7], common_arrays_c::c,
         common_arrays_c::w);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" WARNING: ALPHA(X) STOPPED AT THE ITERATION LIMIT,    2 ITERATIONS"));
  EXPECT_TRUE(printed(" CONVERGED IN   3 ITERATIONS IN"));
  EXPECT_TRUE(line_printed(" The polarizability ALPHA did not converge within MAXITA=2 iterations: the job ends without a result"));
  EXPECT_FALSE(printed("COMPONENTS OF ALPHA"));
  EXPECT_FALSE(printed("ISOTROPIC AVERAGE"));
  karerr = false;
  alpha_at(0.1, 1, 1.0e-6);
  EXPECT_FALSE(karerr);
  EXPECT_TRUE(printed("ISOTROPIC AVERAGE"));
  const std::vector<std::string> lines = output();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("WARNING") != std::string::npos; }),
            3);  // the three directions of the first call only
}

TEST_F(PolarJob, ResonanceEndsTheJob) {
  main_job("AM1 1SCF SCFCRT=1.D-10", water());
  const int h = nclose;
  const double gap = common_arrays_c::eigs(h + 1) - common_arrays_c::eigs(h);
  alpha_at(gap);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(line_printed(" Calculation of polarizability failed (This part of KARVO is fragile)"));
  EXPECT_FALSE(printed("ISOTROPIC AVERAGE"));
}

}  // namespace
}  // namespace karvo::setup_test
