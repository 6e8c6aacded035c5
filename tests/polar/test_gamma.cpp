// The second hyperpolarizability: at zero photon energy against finite
// fields and the same by all four processes; below the first resonance the
// processes order by their frequencies.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/common_arrays_c.h"
#include "polar_fixture.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;

// Second difference of the static alpha(a, a) in fields along a (a.u.),
// extrapolated from h and h/2: a second route to gamma(a, a, a, a).
double gamma_from_alpha(PolarJob& job, int a, double h) {
  auto second_difference = [&](double s) {
    double al[3];
    const double f[3] = {s, 0.0, -s};
    for (int k = 0; k < 3; ++k) {
      job.field(a, f[k]);
      job.static_alpha();
      al[k] = polar_c::allalp(a, a);
    }
    job.field(a, 0.0);
    return (al[0] - 2.0 * al[1] + al[2]) / (s * s);
  };
  return (4.0 * second_difference(0.5 * h) - second_difference(h)) / 3.0;
}

TEST_F(PolarJob, StaticGammaAgainstFiniteFieldsAndByEveryProcess) {
  // The dipole route (odd part of the dipole at 0.01 to 0.05 a.u. fitted
  // exactly) carries noise of about 1 a.u. from the SCF densities: its check
  // is on the largest component, 1% except for water's small tensor (22 a.u.,
  // 4%).  The route through the analytic alpha in fields checks every
  // diagonal component to 1%.
  const struct {
    Molecule m;
    double dipole_route;
  } cases[] = {{{"AM1", "N2", nitrogen()}, 0.01}, {{"AM1", "water", water()}, 0.04}, {{"PM6", "benzene", benzene()}, 0.01}};
  for (const auto& c : cases) {
    const Molecule& m = c.m;
    const std::string what = std::string(m.keys) + " " + m.name;
    main_job(std::string(m.keys) + " 1SCF SCFCRT=1.D-12", m.atoms);
    double ff[4] = {0, 0, 0, 0}, fa[4] = {0, 0, 0, 0}, big = 0.0;
    int largest = 1;
    for (int a = 1; a <= 3; ++a) {
      ff[a] = finite_field_gamma(a, 0.01);
      fa[a] = gamma_from_alpha(*this, a, 0.01);
      if (std::fabs(fa[a]) > big) big = std::fabs(fa[a]), largest = a;
    }
    double thg[4] = {0, 0, 0, 0}, thg_average = 0.0;
    for (int igam : {1, 2, 3, 4}) {
      gamma_at(0.0, igam);
      ASSERT_FALSE(karerr) << what << " " << igam;
      for (int a = 1; a <= 3; ++a) {
        const double g = polar_c::gamma(a, a, a, a);
        EXPECT_NEAR(g, fa[a], 0.01 * big) << what << " " << igam << " " << a;
        if (igam == 1) thg[a] = g;
        EXPECT_NEAR(g, thg[a], 1.0e-4 * big) << what << " " << igam << " " << a;
      }
      EXPECT_NEAR(polar_c::gamma(largest, largest, largest, largest), ff[largest], c.dipole_route * big) << what;
      if (igam == 1) thg_average = polar_c::gamma_average;
      EXPECT_NEAR(polar_c::gamma_average, thg_average, 1.0e-4 * big) << what << " " << igam;
    }
  }
}

TEST_F(PolarJob, DispersionBelowTheFirstResonance) {
  // gamma: THG > DC-EFISHG > IDRI > OKE > static at 0.25 eV for benzene,
  // whose gamma is positive.
  main_job("PM6 1SCF SCFCRT=1.D-10", benzene());
  gamma_at(0.0, 1);
  double previous = polar_c::gamma_average;
  ASSERT_GT(previous, 0.0);
  for (int igam : {4, 3, 2, 1}) {
    gamma_at(0.25, igam);
    ASSERT_FALSE(karerr) << igam;
    EXPECT_GT(polar_c::gamma_average, previous) << igam;
    previous = polar_c::gamma_average;
  }
  // beta: second-harmonic generation departs further from static beta than
  // the Pockels effect and optical rectification do.
  main_job("AM1 1SCF SCFCRT=1.D-10", formaldehyde());
  beta_at(0.0, 0);
  const double b0 = polar_c::beta_magnitude;
  double departure[4] = {0, 0, 0, 0};
  for (int iwflb : {1, 2, 3}) {
    beta_at(0.5, iwflb);
    departure[iwflb] = std::fabs(polar_c::beta_magnitude - b0);
  }
  EXPECT_GT(departure[1], departure[2]);
  EXPECT_GT(departure[1], departure[3]);
  EXPECT_GT(departure[2], 0.0);
}

}  // namespace
}  // namespace karvo::setup_test
