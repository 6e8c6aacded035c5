// The PMEP model potential and the charges fitted to it.
#include <cmath>

#include "esp/esp_internal.h"
#include "esp_fixture.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "run_state.h"

namespace karvo::esp_test {
namespace {

// Checks a model potential on densities written by hand, so no SCF is run. Each test sets the
// element parameters it needs in global arrays, places atoms through the fixture, then evaluates
// pmepco at one point with a packed density, comparing with a closed form, a rotated copy or a
// distant point charge. The last test instead puts its density in the shared array p and lets
// mepchg fit charges, which come back through last_mep_charges. The fixture does not set natorb,
// so every test must.
class Pmep : public EspTest {
 protected:
  // Atoms with one orbital (H) or four.
  void atoms(const std::vector<Atom>& list) { molecule(list, 0); }
  double at(const double* point, const Array1<double>& pb) {
    double v = 0.0;
    Array1<double> none(1);
    pmepco(pb, none, point, v, common_arrays_c::coord, static_cast<int>(pb.size()), 0);
    return v;
  }
};

TEST_F(Pmep, HydrogenAloneIsTheScreenedCoreLessItsElectrons) {
  using namespace parameters_c;
  natorb(1) = 1;
  tore(1) = 1.0;
  am(1) = 0.47;
  atoms({{1, 0.2, -0.1, 0.3}});
  Array1<double> pb(1);
  pb(1) = 0.83;
  for (double r : {0.7, 1.5, 3.0, 9.0}) {
    const double point[3] = {0.2 + r * 0.6, -0.1 + r * 0.8, 0.3};
    const double rb = r / funcon_c::fpc(3);
    // The distance is in bohr here, and 0.5 / am(1) is added in quadrature, which keeps the
    // interaction finite as r goes to zero.
    const double ss = funcon_c::fpc(4) / std::sqrt(rb * rb + std::pow(0.5 / am(1), 2));
    // The core's share is raised by a term that fades with r in Angstrom: at r = 1.5 it is 1 +
    // exp(-4.234), about 1.0145, leaving 0.1845 after the 0.83 electrons; at r = 9 practically
    // 0.17 remains.
    const double g = 1.0 + std::exp(-2.92 * (r - 0.05));
    EXPECT_NEAR(at(point, pb), funcon_c::fpc(9) * ss * (g - 0.83), 1e-12 * std::fabs(funcon_c::fpc(9) * ss)) << r;
  }
}

TEST_F(Pmep, PotentialTurnsWithTheAtomAndItsDensity) {
  using namespace parameters_c;
  natorb(6) = 4;
  tore(6) = 4.0;
  am(6) = 0.41;
  ad(6) = 0.56;
  aq(6) = 0.45;
  dd(6) = 0.81;
  qq(6) = 0.69;
  atoms({{6, 0.0, 0.0, 0.0}});
  // Block density: s 1.1, s-p (0.2, -0.1, 0.3), p-p symmetric.
  const double sp[3] = {0.2, -0.1, 0.3};
  const double pp[3][3] = {{0.9, 0.1, -0.05}, {0.1, 0.7, 0.2}, {-0.05, 0.2, 1.0}};
  // Packs the lower triangle row by row: s at 1, then each p row as its s element followed by its
  // p elements, so the p diagonal falls at 3, 6 and 10.
  auto block = [](const double* s, const double (*m)[3]) {
    Array1<double> pb(10);
    pb(1) = 1.1;
    int k = 1;
    for (int i = 0; i < 3; ++i) {
      pb(++k) = s[i];
      for (int j = 0; j <= i; ++j) pb(++k) = m[i][j];
    }
    return pb;
  };
  // Rotations taking (1, 2, 2)/3 into a general direction and onto the z axis.
  const double u[3] = {1.0 / 3, 2.0 / 3, 2.0 / 3};
  // Rotation about the axis u x to, by the axis-angle formula with s the sine and c the cosine.
  // Dividing by s requires that the target is not parallel to u; the two targets have cosines of
  // about 0.19 and 0.67.
  auto rotation_to = [&](const double* to, double r[3][3]) {
    double ax[3] = {u[1] * to[2] - u[2] * to[1], u[2] * to[0] - u[0] * to[2], u[0] * to[1] - u[1] * to[0]};
    const double s = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
    const double c = u[0] * to[0] + u[1] * to[1] + u[2] * to[2];
    for (double& a : ax) a /= s;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        r[i][j] = (i == j ? c : 0.0) + (1 - c) * ax[i] * ax[j];
        if (i != j) r[i][j] += ((i + 1) % 3 == j ? -1.0 : 1.0) * s * ax[3 - i - j];
      }
  };
  const double dist = 1.7;
  const double point[3] = {dist * u[0], dist * u[1], dist * u[2]};
  const double before = at(point, block(sp, pp));
  const double targets[2][3] = {{0.48, -0.6, 0.64}, {0.0, 0.0, 1.0}};
  for (const auto& to : targets) {
    double r[3][3];
    rotation_to(to, r);
    double sp2[3] = {0, 0, 0}, pp2[3][3], p2[3];
    for (int i = 0; i < 3; ++i) {
      p2[i] = dist * to[i];
      for (int j = 0; j < 3; ++j) sp2[i] += r[i][j] * sp[j];
    }
    // The p-p block turns on both indices, as R P R^T, while the s-p vector turns once and the s
    // population stays 1.1.
    for (int i = 0; i < 3; ++i)
      for (int l = 0; l < 3; ++l) {
        double s = 0.0;
        for (int k = 0; k < 3; ++k)
          for (int j = 0; j < 3; ++j) s += r[i][k] * pp[k][j] * r[l][j];
        pp2[i][l] = s;
      }
    EXPECT_NEAR(at(p2, block(sp2, pp2)), before, 1e-10 * std::fabs(before)) << to[2];
  }
}

TEST_F(Pmep, FarFromAmmoniumTheModelIsThePointCharge) {
  molkst_c::keywrd = fixed(" AM1 1SCF QPMEP", 241);
  test_state::parameters();
  // Orbital counts as the molecular set-up gives them.
  parameters_c::natorb(7) = 4;
  parameters_c::natorb(1) = 1;
  atoms({{7, 0.0, 0.0, 0.0}, {1, 0.6, 0.6, 0.6}, {1, -0.6, -0.6, 0.6}, {1, -0.6, 0.6, -0.6}, {1, 0.6, -0.6, -0.6}});
  // Eight electrons: 2 + 3 x 1.2 on nitrogen, 0.6 on each hydrogen.
  Array1<double> pb(14);
  pb.fill(0.0);
  // The core charges are 5 + 4 = 9 against 8 electrons, so the ion carries +1 and v times r, in
  // units of the three constants, must approach 1.
  pb(1) = 2.0;
  pb(3) = pb(6) = pb(10) = 1.2;
  for (int k = 11; k <= 14; ++k) pb(k) = 0.6;
  const double r = 1000.0, point[3] = {r * 0.36, r * 0.48, r * 0.8};
  const double v = at(point, pb);
  EXPECT_NEAR(v * r / (funcon_c::fpc(9) * funcon_c::fpc(4) * funcon_c::fpc(3)), 1.0, 1e-3);
}

TEST_F(Pmep, FitGivesKnownPointChargesBack) {
  // Hydrogen-like centres whose model potential far out is exactly that of
  // point charges (no spread of the core, screening gone): the fit returns them.
  using namespace parameters_c;
  natorb(1) = 1;
  tore(1) = 1.0;
  // Makes 0.5 / am(1) negligible, so the core has no spread.
  am(1) = 1.0e12;
  const std::vector<Atom> list = {{1, 0.0, 0.0, 0.0}, {1, 4.0, 0.5, -0.5}, {1, -1.0, 3.8, 1.0}, {1, 0.5, -0.5, 4.2}};
  atoms(list);
  const double q0[4] = {0.35, -0.8, 0.15, 0.3};
  common_arrays_c::p.allocate(10);
  common_arrays_c::p.fill(0.0);
  // With one orbital per atom, the packed diagonal i(i + 1)/2 holds the population, core charge
  // less net charge: -0.8 becomes 1.8 electrons.
  for (int i = 1; i <= 4; ++i) common_arrays_c::p(i * (i + 1) / 2) = 1.0 - q0[i - 1];
  Array2<double> pts(3, 400);
  int m = 0;
  // Spreads the points evenly over a sphere of 16 Angstrom around roughly the middle of the atoms.
  // All stay more than 12 Angstrom from any atom, where the exponential core term is lost in
  // rounding.
  for (int k = 0; k < 400; ++k) {
    const double th = std::acos(1.0 - 2.0 * (k + 0.5) / 400), ph = 2.39996322972865332 * k;
    pts(1, ++m) = 0.9 + 16.0 * std::sin(th) * std::cos(ph);
    pts(2, m) = 0.95 + 16.0 * std::sin(th) * std::sin(ph);
    pts(3, m) = 1.2 + 16.0 * std::cos(th);
  }
  for (const char* key : {" AM1 1SCF QPMEP", " AM1 1SCF QPMEP DIPOLE"}) {
    molkst_c::keywrd = fixed(key, 241);
    const double cf = funcon_c::fpc(1) * 1.0e-10 * funcon_c::fpc(8) * funcon_c::fpc(3);
    double d[3] = {0, 0, 0};
    for (int i = 1; i <= 4; ++i)
      for (int c = 0; c < 3; ++c) d[c] += q0[i - 1] * common_arrays_c::coord(c + 1, i) / funcon_c::fpc(3) * cf;
    molkst_c::ux = d[0];
    molkst_c::uy = d[1];
    molkst_c::uz = d[2];
    // Cleared for each keyword set, so that charges left from the previous fit cannot satisfy the
    // checks.
    last_mep_charges.clear();
    mepchg(common_arrays_c::coord, pts, m);
    ASSERT_EQ(last_mep_charges.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(last_mep_charges[i], q0[i], 1e-8) << key << " " << i;
    EXPECT_LT(last_mep_rms, 1e-6);
  }
  // A point of NaN gives charges that are not finite numbers: the job ends
  // (exit status 1) and no charge is printed or kept.
  ASSERT_FALSE(molkst_c::karerr);
  pts(1, 7) = std::nan("");
  last_mep_charges.clear();
  reset_run_status();
  mepchg(common_arrays_c::coord, pts, m);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_EQ(run_status(), 1);
  EXPECT_TRUE(last_mep_charges.empty());
  // The error flag and exit status are global and would otherwise carry over into later tests.
  molkst_c::karerr = false;
  reset_run_status();
}

}  // namespace
}  // namespace karvo::esp_test
