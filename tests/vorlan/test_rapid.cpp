// RAPID: one water of a droplet of twenty re-optimised on top of the
// frozen rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cosmo/cosmo_c.h"
#include "gradients/gradients.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/funcon_c.h"
#include "modules/text.h"
#include "perception/perception.h"
#include "scf/model.h"
#include "molecules.h"
#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

class Rapid : public VorlanTest {
 public:
  void TearDown() override {
    cosmo_c::iseps = cosmo_c::useps = cosmo_c::noeps = false;
    VorlanTest::TearDown();
  }
  // Set up as the job driver does for a VORLAN job.
  bool set_up(const std::string& keys, const std::string& geometry) {
    if (!job(keys, geometry)) return false;
    // A solvent as the keyword check leaves it for EPS=.
    cosmo_c::iseps = keys.find(" EPS=78.4") != std::string::npos;
    cosmo_c::useps = cosmo_c::noeps = false;
    cosmo_c::fepsi = (78.4 - 1.0) / (78.4 + 0.5);
    cosmo_c::nspa = 42;
    chanel_c::density_fn = fixed(path("job.den"), 241);
    ++step_num;
    geochk();
    if (karerr) return false;
    vorlan_c::rapid = has_keyword(" RAPID");
    set_up_vorlan_arrays();
    if (karerr) return false;
    picopt(-1);
    if (vorlan_c::rapid) set_up_rapid();
    return !karerr;
  }
  // Full VORLAN heat of the variables v (a new calculation).
  double full_heat(const std::string& geometry, const std::vector<double>& v, std::vector<double>* g = nullptr,
                   const std::string& keys = "PM6 VORLAN") {
    delete_vorlan_arrays();
    vorlan_c::rapid = false;
    if (!set_up(keys, geometry)) return 0.0;
    return heat(v, g);
  }
};

// Heat of formation from the density p as it stands, with a full Fock build.
double heat_of_the_density() {
  buildf(f, vorlan_c::partf, 0);
  return (helecz() + enuclr) * funcon_c::fpc(9) + atheat;
}

// Variables of the first water after a shift of its atoms.
std::vector<double> moved(const std::vector<double>& start, double dx, double dy, double dz) {
  std::vector<double> v = start;
  for (int a = 0; a < 3; ++a) {
    v[3 * a] += dx;
    v[3 * a + 1] += dy * (a == 1 ? -1.0 : 1.0);
    v[3 * a + 2] += dz * (a == 2 ? 2.0 : 1.0);
  }
  return v;
}

// The other waters keep the LMOs of the start geometry, so a RAPID heat
// lies above the full SCF of the same geometry, by little for small moves.
// The RAPID heat is the energy of the density it holds.
TEST_F(Rapid, MovedWaterLiesJustAboveTheFullScf) {
  capacity_for(80);
  karvo::test::OutputFile out{"rapid"};
  const std::string geometry = droplet(20);
  ASSERT_TRUE(set_up("PM6 VORLAN RAPID", geometry)) << out.text();
  EXPECT_EQ(vorlan_c::mode, 1);
  ASSERT_EQ(vorlan_c::numred, 3);
  EXPECT_EQ(vorlan_c::jopt(3), 3);
  const std::vector<double> start = x0;
  struct Case {
    double dx, dy, dz, above;  // move (Angstrom), largest excess (kcal/mol)
  };
  const Case cases[] = {{0.0, 0.0, 0.0, 0.001}, {0.02, 0.0, 0.0, 0.01}, {0.1, -0.05, 0.05, 0.5}, {0.3, 0.1, -0.2, 5.0}};
  std::vector<double> rapid;
  for (const Case& c : cases) {
    rapid.push_back(heat(moved(start, c.dx, c.dy, c.dz)));
    ASSERT_FALSE(karerr);
    EXPECT_NEAR(heat_of_the_density(), rapid.back(), 0.02) << c.dx;
  }
  for (std::size_t k = 0; k < rapid.size(); ++k) {
    const Case& c = cases[k];
    const double full = full_heat(geometry, moved(start, c.dx, c.dy, c.dz));
    ASSERT_FALSE(karerr);
    EXPECT_GT(rapid[k] - full, -0.05) << c.dx;
    EXPECT_LT(rapid[k] - full, c.above) << c.dx;
  }
}

// In a solvent the fixed part carries no solvent term; every build adds it
// once, for the density and cavity of the moment: unmoved, the RAPID heat is
// the full heat of the geometry, and moved it lies just above it.
TEST_F(Rapid, SolventTermsCountedOnce) {
  capacity_for(80);
  karvo::test::OutputFile out{"rapid"};
  const std::string geometry = droplet(12), keys = "PM6 VORLAN EPS=78.4";
  ASSERT_TRUE(set_up(keys + " RAPID", geometry)) << out.text();
  ASSERT_EQ(vorlan_c::mode, 1);
  const double split = escf;
  const std::vector<double> start = x0;
  struct Case {
    double dx, above;  // move (Angstrom), largest excess (kcal/mol)
  };
  const Case cases[] = {{0.0, 0.001}, {0.02, 0.01}, {0.1, 0.5}};
  std::vector<double> rapid;
  for (const Case& c : cases) {
    rapid.push_back(heat(moved(start, c.dx, 0.0, 0.0)));
    ASSERT_FALSE(karerr) << out.text();
  }
  EXPECT_NEAR(rapid[0], split, 0.001);
  for (std::size_t k = 0; k < rapid.size(); ++k) {
    const Case& c = cases[k];
    const double full = full_heat(geometry, moved(start, c.dx, 0.0, 0.0), nullptr, keys);
    ASSERT_FALSE(karerr);
    EXPECT_GT(rapid[k] - full, -0.001) << c.dx;
    EXPECT_LT(rapid[k] - full, c.above) << c.dx;
  }
}

// The RAPID gradient is the derivative of the RAPID heat: the pairs of a
// moving atom with the frozen rest follow the moving atom, and so does the
// solvent.
TEST_F(Rapid, GradientIsTheDerivativeOfTheRapidHeat) {
  struct Case {
    const char* keys;
    int variables;  // the first of the moving water's nine
  };
  for (const Case& c : {Case{"PM6 VORLAN RAPID", 9}, Case{"PM6 VORLAN EPS=78.4 RAPID", 4}}) {
    SCOPED_TRACE(c.keys);
    capacity_for(80);
    karvo::test::OutputFile out{"rapid"};
    ASSERT_TRUE(set_up(c.keys, droplet(20))) << out.text();
    const std::vector<double> v = moved(x0, 0.1, -0.05, 0.05);
    std::vector<double> g;
    heat(v, &g);
    ASSERT_EQ(g.size(), 9u);
    for (int q = 0; q < c.variables; ++q) {
      std::vector<double> w = v;
      w[q] += 2.0e-3;
      const double ep = heat(w);
      w[q] -= 4.0e-3;
      const double em = heat(w);
      EXPECT_NEAR(g[q], (ep - em) / 4.0e-3, 0.6) << q;
    }
    delete_vorlan_arrays();
  }
}

// The moving atoms: the atoms of the flagged coordinates, dummy atoms left
// out of the count; bonded neighbours join from the second selection of a
// calculation on; every atom with -1.
TEST_F(Rapid, MovingAtoms) {
  // Methanol (C, O, H on O, three H), a dummy atom, water.
  const char* const lines[] = {"C 0.0 0 0.0 0 0.0 0",   "O 1.42 0 0.0 0 0.0 0",  "H 1.75 0 0.9 0 0.0 0",
                               "H -0.36 0 1.03 0 0.0 0", "H -0.36 0 -0.51 0 0.89 0", "H -0.36 0 -0.51 0 -0.89 0",
                               "XX 2.0 0 2.0 0 2.0 0",   "O 3.9 0 2.2 0 0.5 0",   "H 4.6 0 2.8 0 0.4 0",
                               "H 3.3 0 2.5 0 1.2 0"};
  struct Case {
    int line;  // input line whose x is flagged
    std::vector<int> first, second;
  };
  for (const Case& c : {Case{8, {7}, {7, 8, 9}}, Case{2, {2}, {1, 2, 3}}, Case{9, {8}, {7, 8}}}) {
    SCOPED_TRACE(c.line);
    std::string geometry;
    for (int k = 1; k <= 10; ++k) {
      std::string l = lines[k - 1];
      if (k == c.line) l.replace(l.find(" 0 "), 3, " 1 ");
      geometry += l + "\n";
    }
    ASSERT_TRUE(job("PM6 VORLAN", geometry));
    ++step_num;
    geochk();
    set_up_vorlan_arrays();
    ASSERT_FALSE(karerr);
    ASSERT_EQ(numat, 9);
    auto selected = [] {
      std::vector<int> s(vorlan_c::jopt.data(), vorlan_c::jopt.data() + vorlan_c::numred);
      for (int k = vorlan_c::numred + 1; k <= numat; ++k) EXPECT_EQ(vorlan_c::jopt(k), 0);
      return s;
    };
    picopt(1);
    EXPECT_EQ(selected(), c.first);
    picopt(1);
    EXPECT_EQ(selected(), c.second);
    picopt(-1);
    EXPECT_EQ(selected(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    delete_vorlan_arrays();
  }
}

// Atoms covered by the first n occupied LMOs, ascending, ended by 0 unless
// all are covered.
TEST_F(Rapid, AtomsOfTheFirstLmos) {
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF", thiol_water_geometry));
  using namespace vorlan_c;
  // Atom lists of three made-up LMOs; together they cover all nine atoms.
  const std::vector<std::vector<int>> lists = {{7, 2, 8}, {1, 4}, {9, 3, 5, 6, 1}};
  int pos = 0;
  for (int k = 1; k <= 3; ++k) {
    nncf(k) = pos;
    ncf(k) = static_cast<int>(lists[k - 1].size());
    for (int a : lists[k - 1]) icocc(++pos) = a;
  }
  struct Case {
    int nocc;
    std::vector<int> atoms;
  };
  for (const Case& c : {Case{0, {}}, Case{1, {2, 7, 8}}, Case{2, {1, 2, 4, 7, 8}}, Case{3, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
    setupk(c.nocc);
    const int n = static_cast<int>(c.atoms.size());
    for (int k = 1; k <= n; ++k) EXPECT_EQ(kopt(k), c.atoms[k - 1]) << c.nocc;
    if (n < numat) {
      EXPECT_EQ(kopt(n + 1), 0) << c.nocc;
    }
  }
}

// A cell with translation vectors stores every near pair's integrals; in
// a split build the pairs of two fixed atoms are walked past by their full
// size, t(i) t(j) values also for sulfur's d orbitals, so that the moving
// pairs after them land where the full build puts them.
TEST_F(Rapid, SplitInACellKeepsTheIntegralsInPlace) {
  std::string cell;
  const double x[8] = {0.0, 1.27, 2.54, 3.81, 5.08, 6.35, 7.62, 8.89};
  for (int u = 0; u < 8; ++u) {
    const double y = u % 2 == 0 ? 0.43 : -0.43, hy = u % 2 == 0 ? 1.06 : -1.06;
    char buf[160];
    if (u == 3) {
      std::snprintf(buf, sizeof buf, "S %.4f 1 %.4f 1 0.0 1\n", x[u], y);
    } else {
      std::snprintf(buf, sizeof buf, "C %.4f 1 %.4f 1 0.0 1\nH %.4f 1 %.4f 1 0.88 1\nH %.4f 1 %.4f 1 -0.88 1\n", x[u],
                    y, x[u], hy, x[u], hy);
    }
    cell += buf;
  }
  cell += "Tv 10.16 0 0.0 0 0.0 0\n";
  ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF", cell));
  ASSERT_GT(id, 0);
  using namespace vorlan_c;
  int sulfur = 0;
  for (int a = 1; a <= numat; ++a)
    if (nat(a) == 16) sulfur = a;
  ASSERT_EQ(iorbs(sulfur), 9);
  partp.allocate_fill(0.0, mpack);
  parth.allocate_fill(0.0, mpack);
  partf.allocate_fill(0.0, mpack);
  mode = 0;
  hcore_for_vorlan();
  ASSERT_FALSE(karerr);
  // the last carbon and hydrogen move, the sulfur stays
  const int c = numat - 2, hy = numat;
  numred = 2;
  jopt(1) = c;
  jopt(2) = hy;
  mode = -1;
  hcore_for_vorlan();
  for (int a : {c, hy}) {
    coord(2, a) += 0.04;
    coord(3, a) -= 0.03;
  }
  w.fill(0.0);
  wk.fill(0.0);
  mode = 1;
  hcore_for_vorlan();
  const Array1<double> split_h = h, split_w = w, split_wk = wk;
  const double split_nuclear = enuclr;
  mode = 0;
  hcore_for_vorlan();
  for (int k = 1; k <= mpack; ++k) EXPECT_NEAR(split_h(k), h(k), 1e-10) << k;
  EXPECT_NEAR(split_nuclear, enuclr, 1e-10);
  // The values of the moving pairs, where the Fock build reads them.
  int kr = 1;
  for (int i = 1; i <= numat; ++i) {
    const int ti = iorbs(i) * (iorbs(i) + 1) / 2;
    for (int j = 1; j <= i; ++j) {
      const int tj = iorbs(j) * (iorbs(j) + 1) / 2;
      const long code = ijbo(i, j);
      const int room = code >= 0 ? ti * tj : (code == -1 ? 1 : (iorbs(i) > 1 && iorbs(j) > 1 ? 7 : 4));
      if (i == c || j == c || i == hy || j == hy)
        for (int k = kr; k < kr + room; ++k) {
          ASSERT_NEAR(split_w(k), w(k), 1e-10) << i << " " << j;
          ASSERT_NEAR(split_wk(k), wk(k), 1e-10) << i << " " << j;
        }
      kr += room;
    }
    kr += ti * ti;
  }
  // Fock matrix: fixed part and the build on top of it with the last
  // carbon in the reduced set, a made-up density.
  for (int k = 1; k <= mpack; ++k) p(k) = 0.1 * std::cos(0.37 * k);
  Array1<double> full(mpack), again(mpack);
  buildf(full, partf, 0);
  kopt(1) = c;
  kopt(2) = 0;
  buildf(partf, full, -1);
  buildf(again, partf, 1);
  for (int k = 1; k <= mpack; ++k) EXPECT_NEAR(again(k), full(k), 1e-10) << k;
}

}  // namespace
}  // namespace karvo::vorlan_test
