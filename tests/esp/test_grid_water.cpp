// The grid code on a converged PM6 water: its exact potential agrees with
// that of the ESP points, and the seven-term model follows it over the
// window of the fit.
#include <array>
#include <cmath>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "esp/esp_internal.h"
#include "main/setup_fixture.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "run_state.h"

namespace karvo::setup_test {
namespace {

class GridWater : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    keywords("PM6 1SCF ESP");
    atoms({{8, 0.0, 0.0, 0.0}, {1, 0.9572, 0.0, 0.0}, {1, -0.2399, 0.9266, 0.0}});
    test_state::job();
    ASSERT_FALSE(molkst_c::karerr);
    Array1<double> none(1), grad(1);
    double escf = 0.0;
    compfg(none, true, escf, true, grad, false);
    ASSERT_FALSE(molkst_c::karerr);
  }
};

TEST_F(GridWater, GridPotentialAgreesWithThePointPotentialAndTheModelFollowsIt) {
  using namespace common_arrays_c;
  const double a0 = funcon_c::fpc(3);
  // Points 1.0 to 3.5 Angstrom from the oxygen, none nearer than 1 Angstrom to an atom.
  std::vector<std::array<double, 3>> pts;
  for (int k = 0; k < 60; ++k) {
    const double th = std::acos(1.0 - 2.0 * (k + 0.5) / 60), ph = 2.39996322972865332 * k, r = 1.0 + 2.5 * (k % 7) / 6.0;
    const double p[3] = {r * std::sin(th) * std::cos(ph), r * std::sin(th) * std::sin(ph), r * std::cos(th)};
    bool near = false;
    for (int a = 1; a <= 3; ++a) {
      const double d2 = (p[0] - coord(1, a)) * (p[0] - coord(1, a)) + (p[1] - coord(2, a)) * (p[1] - coord(2, a)) +
                        (p[2] - coord(3, a)) * (p[2] - coord(3, a));
      if (d2 < 1.0) near = true;
    }
    if (!near) pts.push_back({p[0], p[1], p[2]});
  }
  ASSERT_GT(pts.size(), 20u);
  setup_esp(1);
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int k = 1; k <= 3; ++k) esp_c::co(k, i) = coord(k, i);
  esp_c::nesp = 0;
  for (const auto& q : pts) add_esp_point(q[0], q[1], q[2]);
  elesn();
  ASSERT_FALSE(molkst_c::karerr);
  grid_density();
  std::vector<double> xyz;
  for (const auto& q : pts)
    for (int k = 0; k < 3; ++k) xyz.push_back(q[k] / a0);
  std::vector<float> v;
  grid_potential(xyz, v);
  for (std::size_t k = 0; k < pts.size(); ++k) EXPECT_NEAR(v[k], esp_c::esp_array(k + 1), 1.0e-4) << k;
  // The model over the window of its fit on the coarse grid.
  double lo[3], hi[3];
  coarse_grid(lo, hi, xyz);
  EXPECT_EQ(xyz.size(), 3u * 15 * 15 * 15);
  grid_potential(xyz, v);
  std::vector<float> coef;
  const double t = fit_grid_model(xyz, v, coef);
  std::vector<double> atoms;
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int k = 1; k <= 3; ++k) atoms.push_back(coord(k, i));
  double dev = 0.0, sum = 0.0;
  std::vector<float> f(7 * molkst_c::numat);
  for (std::size_t k = 0; k < v.size(); ++k) {
    if (!(std::fabs(v[k]) > 1.0e-4 && std::fabs(v[k]) < t)) continue;
    evec(f.data(), xyz[3 * k], xyz[3 * k + 1], xyz[3 * k + 2], atoms.data(), molkst_c::numat);
    double model = 0.0;
    for (std::size_t i = 0; i < f.size(); ++i) model += coef[i + 1] * f[i];
    dev += (model - v[k]) * (model - v[k]);
    sum += static_cast<double>(v[k]) * v[k];
  }
  EXPECT_LT(std::sqrt(dev / sum), 0.15);
}

}  // namespace
}  // namespace karvo::setup_test
