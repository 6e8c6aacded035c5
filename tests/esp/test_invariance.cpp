// ESP charges of a converged PM6 water are the same when the molecule is
// moved (the Williams lattice by multiples of its 0.8 Angstrom step) or
// mirrored in y; with SYMAVG its two hydrogens carry one charge.
#include <cmath>

#include "esp/esp.h"
#include "esp/esp_c.h"
#include "esp/esp_internal.h"
#include "main/setup_fixture.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "run_state.h"

namespace karvo::setup_test {
namespace {

class Charges : public SetupTest {
 protected:
  std::vector<double> fit(const std::string& keys, const std::vector<Atom>& mol) {
    TearDown();
    SetUp();
    // A tight SCF: the charges follow the orbitals, which a loose one leaves
    // differently mixed from one start to another.
    keywords(keys + " SCFCRT=1.D-12");
    atoms(mol);
    chanel_c::esr_fn = fixed(path + ".esr", 241);
    chanel_c::end_fn = fixed(path + ".end", 241);  // the clock's stop file
    test_state::job();
    EXPECT_FALSE(molkst_c::karerr);
    Array1<double> none(1), grad(1);
    double escf = 0.0;
    compfg(none, true, escf, true, grad, false);
    esp();
    EXPECT_FALSE(molkst_c::karerr);
    return {common_arrays_c::q.begin(), common_arrays_c::q.begin() + molkst_c::numat};
  }
  void TearDown() override {
    files::close_unit(chanel_c::iend, true);
    std::filesystem::remove(path + ".esr");
    SetupTest::TearDown();
  }
};

const std::vector<Atom> water = {{8, 0.0, 0.0, 0.0}, {1, 0.9572, 0.0, 0.0}, {1, -0.2399, 0.9266, 0.0}};

std::vector<Atom> moved(const std::vector<Atom>& m, double dx, double dy, double dz, double ysign = 1.0) {
  std::vector<Atom> r = m;
  for (auto& a : r) {
    a.x += dx;
    a.y = ysign * a.y + dy;
    a.z += dz;
  }
  return r;
}

TEST_F(Charges, UnchangedByTranslationAndMirror) {
  struct Case {
    const char* keys;
    double dx, dy, dz, ysign;
  } cases[] = {{"PM6 1SCF ESP", 1.3, -2.1, 0.7, 1.0},
               {"PM6 1SCF ESP", 0.0, 0.0, 0.0, -1.0},
               {"PM6 1SCF ESP WILLIAMS", 1.6, -2.4, 0.8, 1.0},
               {"PM6 1SCF ESP WILLIAMS", 0.0, 0.0, 0.0, -1.0}};
  for (const Case& c : cases) {
    const auto ref = fit(c.keys, water);
    const auto q = fit(c.keys, moved(water, c.dx, c.dy, c.dz, c.ysign));
    ASSERT_EQ(q.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(q[i], ref[i], 1.0e-5) << c.keys << " " << c.dx << " " << c.ysign;
    EXPECT_NEAR(q[0] + q[1] + q[2], 0.0, 1.0e-10);
  }
}

TEST_F(Charges, SymmetryAveragingOfTheHydrogens) {
  const auto plain = fit("PM6 1SCF ESP", water);
  EXPECT_GT(std::fabs(plain[1] - plain[2]), 1.0e-4);  // the shells lie in fixed axes
  const auto q = fit("PM6 1SCF ESP SYMAVG", water);
  EXPECT_DOUBLE_EQ(q[1], q[2]);
  EXPECT_NEAR(q[1], 0.5 * (plain[1] + plain[2]), 1.0e-6);
  EXPECT_NEAR(q[0], plain[0], 1.0e-6);
}

TEST(Averaging, MeansOfMagnitudesWithOwnSignsAndZeroKept) {
  // Atoms 1, 2, 3 equivalent, 4 alone, 5 and 6 equivalent with a zero charge.
  Array2<bool> eq;
  eq.allocate_fill(false, 6, 6);
  for (int i = 1; i <= 6; ++i) eq(i, i) = true;
  for (int i : {1, 2, 3})
    for (int j : {1, 2, 3}) eq(i, j) = true;
  eq(5, 6) = eq(6, 5) = true;
  Array1<double> q(6);
  const double in[6] = {0.30, -0.33, 0.36, 0.7, 0.0, 0.2};
  for (int i = 1; i <= 6; ++i) q(i) = in[i - 1];
  average_charges(q, eq, 6);
  EXPECT_NEAR(q(1), 0.33, 1e-15);
  EXPECT_NEAR(q(2), -0.33, 1e-15);
  EXPECT_NEAR(q(3), 0.33, 1e-15);
  EXPECT_EQ(q(4), 0.7);
  EXPECT_EQ(q(5), 0.0);
  EXPECT_NEAR(q(6), 0.1, 1e-15);
}

}  // namespace
}  // namespace karvo::setup_test
