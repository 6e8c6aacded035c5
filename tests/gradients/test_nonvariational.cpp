// Half-electron and C.I. wavefunctions are not variational in their M.O.s:
// the analytical gradient (frozen M.O.s plus their relaxation) must still
// be the derivative of the heat of formation.
//
// The C.I. part of the heat is not stationary in the density, so the SCF
// error enters the heat to first order: at SCFCRT=1.D-10 the heat moves by
// up to 5e-6 kcal/mol with the starting density, which puts its difference
// quotient 0.01 off.  The reference therefore converges to 1.D-12.
#include "job_fixture.h"
#include "molecules.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ci/meci_c.h"
#include "gradients/nonvar_c.h"

namespace karvo::gradient_test {
namespace {

const std::vector<Case>& cases() {
  static const std::vector<Case> list = {
      {"methyl doublet", "AM1 RHF 1SCF SCFCRT=1.D-12", methyl},
      {"methyl doublet", "PM6 RHF 1SCF SCFCRT=1.D-12", methyl},
      {"methyl doublet, Z-matrix with a dummy atom", "AM1 RHF 1SCF SCFCRT=1.D-12", methyl_zmatrix},
      {"allyl doublet", "AM1 RHF 1SCF SCFCRT=1.D-12", allyl},
      {"allyl doublet", "PM6 RHF 1SCF SCFCRT=1.D-12", allyl},
      {"ethylene, closed shell with C.I.", "AM1 C.I.=2 1SCF SCFCRT=1.D-12", ethylene},
      {"methylene triplet with C.I.", "PM6 OPEN(2,2) TRIPLET C.I.=2 1SCF SCFCRT=1.D-12", methylene},
      {"ethylene, triplet root of closed-shell M.O.s", "AM1 TRIPLET C.I.=2 1SCF SCFCRT=1.D-12", ethylene},
      // no virtual M.O.: only rotations within the closed block
      {"helium pair with C.I.", "AM1 C.I.=2 GEO-OK 1SCF SCFCRT=1.D-12", helium_pair},
  };
  return list;
}

class NonVariational : public JobTest {};

TEST_F(NonVariational, AnalyticalGradientIsTheDerivativeOfTheHeat) {
  for (const auto& c : cases()) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.keys);
    ASSERT_TRUE(job(c.keys, c.geometry));
    const std::vector<double> g = gradient();
    ASSERT_FALSE(karerr);
    double sum[3] = {0.0, 0.0, 0.0};
    for (int i = 1; i <= nvar; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(g[i - 1], difference(i), 0.02);
      sum[(i - 1) % 3] += g[i - 1];
    }
    if (nvar == 3 * numat) {  // Cartesian variables: no net force
      for (double s : sum) EXPECT_NEAR(s, 0.0, 0.001);
    }
    // Full-SCF differences of the same heat.
    ASSERT_TRUE(job(std::string(c.keys) + " NOANCI PRECISE", c.geometry));
    const std::vector<double> full = gradient();
    ASSERT_FALSE(karerr);
    for (int i = 1; i <= nvar; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(g[i - 1], full[i - 1], 0.02);
    }
  }
}

// With NOANCI a half-electron gradient comes from the pair route (frozen
// density, without the relaxation of the M.O.s) until the incoming
// gradient is small; then, or always with 1SCF, from full-SCF differences.
TEST_F(NonVariational, NoanciTakesFullScfDifferencesWhenTheGradientIsSmall) {
  ASSERT_TRUE(job("AM1 RHF 1SCF SCFCRT=1.D-12", methyl));
  const std::vector<double> exact = gradient();
  struct Case {
    const char* keys;
    double incoming;  // every component of the incoming gradient
    bool full_scf;
  };
  const std::vector<Case> cases = {
      {"AM1 RHF NOANCI DERIV SCFCRT=1.D-12", 0.0, true},    // the final print passes zeros
      {"AM1 RHF NOANCI DERIV SCFCRT=1.D-12", 0.001, true},  // below 0.01
      {"AM1 RHF NOANCI DERIV SCFCRT=1.D-12", 1.0, false},
      {"AM1 RHF NOANCI PRECISE DERIV SCFCRT=1.D-12", 0.001, false},  // PRECISE: below 0.0001
      {"AM1 RHF NOANCI 1SCF DERIV SCFCRT=1.D-12", 1.0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys << " incoming " << c.incoming);
    ASSERT_TRUE(job(c.keys, methyl));
    Array1<double> xp(nvar), gr(nvar);
    for (int i = 1; i <= nvar; ++i) xp(i) = x0[i - 1];
    gr.fill(c.incoming);
    double e = 0.0;
    compfg(xp, true, e, true, gr, true);
    ASSERT_FALSE(karerr);
    EXPECT_EQ(printed(" DOING FULL SCF DERIVATIVES"), c.full_scf);
    EXPECT_TRUE(printed(" DOING VARIATIONALLY OPTIMIZED DERIVATIVES"));
    EXPECT_FALSE(printed("DOING ANALYTICAL C.I. DERIVATIVES"));
    // The frozen density misses the relaxation, 2.9 kcal/mol/Angstrom on
    // the carbon's z.
    double worst = 0.0;
    for (int i = 1; i <= nvar; ++i) worst = std::max(worst, std::fabs(gr(i) - exact[i - 1]));
    if (c.full_scf)
      EXPECT_LT(worst, 0.15);
    else
      EXPECT_GT(worst, 1.0);
    TearDown();
    SetUp();
  }
}

// The route of each wavefunction: analytical for a half-electron
// molecule, the pair route for one atom (no relaxation to follow).
TEST_F(NonVariational, RouteOfTheGradient) {
  struct Case {
    const char* keys;
    const char* geometry;
    const char* route;
  };
  const std::vector<Case> cases = {
      {"AM1 RHF 1SCF DERIV", methyl, "\n DOING ANALYTICAL C.I. DERIVATIVES\n"},
      {"AM1 RHF 1SCF DERIV", "N 0.0 1 0.0 1 0.0 1\n", "\n DOING VARIATIONALLY OPTIMIZED DERIVATIVES\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.geometry);
    ASSERT_TRUE(job(c.keys, c.geometry));
    ASSERT_GT(nopen, nclose);  // half-electron
    const std::vector<double> g = gradient();
    ASSERT_FALSE(karerr);
    EXPECT_TRUE(printed(c.route));
    EXPECT_FALSE(printed(" DOING FULL SCF DERIVATIVES"));
    if (numat == 1) {
      for (double v : g) EXPECT_EQ(v, 0.0);
    }
    TearDown();
    SetUp();
  }
}

// The DERNVO print: the frozen-M.O. table, the relaxation table and their
// sum, each with the sums of its columns (RESIDUAL ERROR), which vanish for
// a gradient free of translation.
TEST_F(NonVariational, DernvoTablesAddUpAndSumToZero) {
  for (const auto& c : cases()) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.keys);
    ASSERT_TRUE(job(std::string(c.keys) + " DERNVO", c.geometry));
    gradient();
    ASSERT_FALSE(karerr);
    std::istringstream in(output());
    std::vector<std::vector<double>> tables;  // rows of atoms, then the sums
    std::string line;
    while (std::getline(in, line)) {
      if (line == " ATOM    X           Y           Z") {
        tables.emplace_back();
      } else if (!tables.empty() && static_cast<int>(tables.back().size()) < 3 * (numat + 1) && line.size() >= 36 &&
                 line.find_first_not_of(" 0123456789.-") == std::string::npos) {
        std::istringstream row(line);
        if (static_cast<int>(tables.back().size()) < 3 * numat) {
          int atom = 0;
          row >> atom;
        }
        double v = 0.0;
        while (row >> v) tables.back().push_back(v);
      }
    }
    ASSERT_EQ(tables.size(), 3u);
    for (const auto& t : tables) {
      ASSERT_EQ(static_cast<int>(t.size()), 3 * (numat + 1));
      for (int k = 0; k < 3; ++k) {
        double s = 0.0;
        for (int a = 0; a < numat; ++a) s += t[3 * a + k];
        // The printed sum is the column's sum: each printed value (to 1e-7)
        // carries half a unit of rounding.
        EXPECT_NEAR(t[3 * numat + k], s, (numat + 1) * 0.5e-7 * (1 + 1e-9));
        EXPECT_NEAR(t[3 * numat + k], 0.0, 0.001);
      }
    }
    for (int q = 0; q < 3 * numat; ++q) {
      EXPECT_NEAR(tables[2][q], tables[0][q] + tables[1][q], 2e-7);
      EXPECT_NEAR(tables[2][q], dxyz.flat(q + 1), 1e-7);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace karvo::gradient_test
