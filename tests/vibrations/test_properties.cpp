// Force constants over the data set's coordinates, transition dipoles
// against differences of the program's own dipoles, and the limit on the
// starting gradient.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "force_run.h"

namespace karvo::vib_test {
namespace {

// The per-atom line of the internal force-constant table.
std::vector<double> internal_constants(const Output& r, int atom) {
  for (std::size_t i = 0; i < r.lines.size(); ++i)
    if (r.lines[i].find("FORCE CONSTANT IN INTERNAL COORDINATES") != std::string::npos ||
        r.lines[i].find("FORCE CONSTANT IN CARTESIAN COORDINATES") != std::string::npos)
      for (std::size_t j = i + 1; j < r.lines.size(); ++j) {
        std::istringstream in(r.lines[j]);
        int n;
        std::string el;
        double a, b, c;
        if (in >> n >> el >> a >> b >> c && n == atom) return {a, b, c};
      }
  return {};
}

// Printed orientation of the force calculation.
std::vector<Atom> orientation(const Output& r) {
  std::vector<Atom> v;
  for (std::size_t i = 0; i < r.lines.size(); ++i)
    if (r.lines[i].find("ORIENTATION OF MOLECULE IN FORCE CALCULATION") != std::string::npos) {
      for (std::size_t j = i + 4; j < r.lines.size(); ++j) {
        std::istringstream in(r.lines[j]);
        int n;
        Atom a;
        if (!(in >> n >> a.el >> a.x >> a.y >> a.z)) break;
        v.push_back(a);
      }
      break;
    }
  return v;
}

// A diatomic in internal coordinates: the bond constant is mu (2 pi c nu)^2.
TEST(InternalForceConstants, DiatomicBondFromItsFrequency) {
  const Output r = run("PM6 FORCE LET LARGE\nCO\n\nC\nO 1.14 1 0 0 0 0 1\n\n");
  const std::vector<double> f = r.frequencies();
  ASSERT_FALSE(f.empty());
  const std::vector<double> k = internal_constants(r, 2);
  ASSERT_EQ(k.size(), 3u);
  const double mu = 12.011 * 15.999 / (12.011 + 15.999) / 6.0221367e23;  // grams
  const double w = 2.0 * M_PI * 29979245800.0 * f[0];
  EXPECT_NEAR(k[0], mu * w * w * 1e-5, 0.005 * k[0]);  // dynes/cm to mdyn/Angstrom
  EXPECT_EQ(k[1], 0.0);
  EXPECT_EQ(internal_constants(r, 1), (std::vector<double>{0.0, 0.0, 0.0}));
}

// Water as a Z-matrix: each O-H constant is u^T F u, F the hydrogen's block
// of the Cartesian matrix and u the bond direction; the angle gets one.
TEST(InternalForceConstants, WaterBondsFromTheCartesianMatrix) {
  const Output r = run("PM6 FORCE DFORCE\nwater\n\nO\nH 0.9497 1\nH 0.9497 1 107.6 1 0.0 0 1 2\n\n");
  const auto m = r.dforce();
  const auto xyz = orientation(r);
  ASSERT_EQ(m.size(), 9u);
  ASSERT_EQ(xyz.size(), 3u);
  for (int h = 2; h <= 3; ++h) {
    SCOPED_TRACE(h);
    double u[3] = {xyz[h - 1].x - xyz[0].x, xyz[h - 1].y - xyz[0].y, xyz[h - 1].z - xyz[0].z};
    const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (double& x : u) x /= len;
    double k = 0.0;
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 3; ++q) {
        const int i = 3 * (h - 1) + p, j = 3 * (h - 1) + q;
        k += u[p] * u[q] * (i >= j ? m[i][j] : m[j][i]);
      }
    const std::vector<double> c = internal_constants(r, h);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0], k, 0.001 * k);
    EXPECT_EQ(c[1] != 0.0, h == 3);
    EXPECT_EQ(c[2], 0.0);
  }
}

// Cartesian input: the constants are along the data set's own axes (the
// matrix is built in another orientation); water in the xz plane has its
// small out-of-plane constants under Y, and each atom's three sum to the
// trace of its block of the matrix.
TEST(InternalForceConstants, CartesianAlongTheDataSetsAxes) {
  const Output r = run("PM6 FORCE DFORCE\nwater\n\nO 0.0 1 0.0 1 0.0 1\nH 0.9488 1 0.0 1 0.0 1\n"
                       "H -0.2843 1 0.0 1 0.9052 1\n\n");
  EXPECT_TRUE(r.has("FORCE CONSTANT IN CARTESIAN COORDINATES"));
  const auto m = r.dforce();
  ASSERT_EQ(m.size(), 9u);
  for (int a = 1; a <= 3; ++a) {
    SCOPED_TRACE(a);
    const std::vector<double> c = internal_constants(r, a);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_LT(std::fabs(c[1]), 0.01);
    EXPECT_GT(c[0], 0.5);
    EXPECT_GT(c[2], 0.5);
    const int i = 3 * (a - 1);
    EXPECT_NEAR(c[0] + c[1] + c[2], m[i][i] + m[i + 1][i + 1] + m[i + 2][i + 2], 0.01);
  }
}

// A polymer: 3N - 3 genuine vibrations, and the translation vector is no
// coordinate of the force-constant table.
TEST(InternalForceConstants, PolymerRunsThrough) {
  const Output r = run(
      "PM6 FORCE LET\npolyethylene\n\nC 0.0 1 0.0 1 0.0 1\nC 1.27 1 0.85 1 0.0 1\nH 0.0 1 -0.65 1 0.88 1\n"
      "H 0.0 1 -0.65 1 -0.88 1\nH 1.27 1 1.50 1 0.88 1\nH 1.27 1 1.50 1 -0.88 1\nTv 2.54 0 0.0 0 0.0 0\n\n");
  EXPECT_EQ(r.count(" FREQ.  "), 15);  // no two modes alike here
  EXPECT_EQ(internal_constants(r, 7).size(), 0u);
  EXPECT_EQ(internal_constants(r, 6).size(), 3u);
  EXPECT_TRUE(r.has(" == KARVO DONE =="));
}

// Normal modes as printed (columns of the total-motion analysis).
std::vector<std::vector<double>> printed_modes(const Output& r, int n) {
  std::vector<std::vector<double>> modes;
  for (std::size_t i = 0; i < r.lines.size(); ++i)
    if (r.lines[i].find("NORMAL COORDINATE ANALYSIS (Total motion = 1 Angstrom)") != std::string::npos) {
      std::size_t j = i;
      while (j < r.lines.size() && r.lines[j].find("Root No.") == std::string::npos) ++j;
      std::vector<std::vector<double>> rows;
      for (j += 1; j < r.lines.size() && static_cast<int>(rows.size()) < 3 * n; ++j) {
        const std::string& l = r.lines[j];
        if (l.size() < 14 || (l.substr(0, 4) != "   x" && l.substr(0, 4) != "   y" && l.substr(0, 4) != "   z"))
          continue;
        std::istringstream in(l.substr(14));
        std::vector<double> v;
        double x;
        while (in >> x) v.push_back(x);
        rows.push_back(v);
      }
      for (std::size_t k = 0; !rows.empty() && k < rows[0].size(); ++k) {
        modes.emplace_back();
        for (const auto& row : rows) modes.back().push_back(row[k]);
      }
      break;
    }
  return modes;
}

std::vector<double> dipole_sum(const Output& r) {
  for (const auto& l : r.lines)
    if (l.rfind(" SUM ", 0) == 0) {
      std::istringstream in(l.substr(5));
      std::vector<double> v(4);
      in >> v[0] >> v[1] >> v[2] >> v[3];
      return v;
    }
  return {};
}

// The transition dipole of each mode is half the derivative of the dipole
// along the mode's unit vector (the program's convention): against the
// difference of 1SCF dipoles at +-0.05 Angstrom along it.  The dipoles are
// printed to 0.001 D, so the difference quotient is good to 0.005 D.
TEST(TransitionDipoles, MatchDifferencesOfTheDipole) {
  const Case& c = cp2k_case("formaldehyde", "PM6");
  const Output r = run(data_set("PM6 FORCE LARGE", c.atoms));
  const auto xyz = orientation(r);
  const auto modes = printed_modes(r, static_cast<int>(xyz.size()));
  const std::vector<double> dipt = r.numbers_after(" DIPT(I)");
  ASSERT_EQ(xyz.size(), 4u);
  ASSERT_EQ(modes.size(), 6u);
  const double h = 0.05;
  for (std::size_t m = 0; m < modes.size(); ++m) {
    SCOPED_TRACE(m + 1);
    double len = 0.0;
    for (double x : modes[m]) len += x * x;
    len = std::sqrt(len);
    std::vector<double> mu[2];
    for (int s = 0; s < 2; ++s) {
      std::vector<Atom> moved = xyz;
      const double sign = s == 0 ? 1.0 : -1.0;
      for (std::size_t a = 0; a < moved.size(); ++a) {
        moved[a].x += sign * h * modes[m][3 * a] / len;
        moved[a].y += sign * h * modes[m][3 * a + 1] / len;
        moved[a].z += sign * h * modes[m][3 * a + 2] / len;
      }
      mu[s] = dipole_sum(run(data_set("PM6 1SCF", moved)));
      ASSERT_EQ(mu[s].size(), 4u);
    }
    const double d = std::sqrt(std::pow(mu[0][0] - mu[1][0], 2) + std::pow(mu[0][1] - mu[1][1], 2) +
                               std::pow(mu[0][2] - mu[1][2], 2));
    const double want = 0.5 * d / (2.0 * h);
    EXPECT_NEAR(dipt[m], want, std::max(0.02 * want, 0.006));
  }
}

// A neutral molecule's dipole derivatives sum to zero over the atoms: the
// transition dipoles of the three translations (the first trivial modes,
// each atom moved by 1/sqrt(N)) are that sum over sqrt(N), halved.
TEST(TransitionDipoles, TranslationsCarryNoDipole) {
  for (const char* name : {"water", "formaldehyde", "methanol"}) {
    SCOPED_TRACE(name);
    const Case& c = cp2k_case(name, "PM6");
    const Output r = run(data_set("PM6 FORCE LARGE", c.atoms));
    const std::vector<double> dipt = r.numbers_after(" DIPT(I)");
    const int n = static_cast<int>(c.atoms.size()), nvib = 3 * n - 6;
    ASSERT_EQ(static_cast<int>(dipt.size()), 3 * n);
    for (int k = nvib; k < nvib + 3; ++k) EXPECT_LT(2.0 * std::sqrt(n) * dipt[k], 0.005) << "mode " << k + 1;
  }
}

// A starting gradient above 10 ends the job (the next data set runs); LET
// lets it go on with a warning.
TEST(GradientLimit, TooLargeWithoutLet) {
  const std::string bent = "O 0 0 0\nH 1.2 0 0\nH -0.3 0.9 0\n\n";
  const Output r = run("PM6 FORCE\nbad\n\n" + bent + "PM6 FORCE LET\nlet\n\n" + bent, 1);
  EXPECT_TRUE(r.has("** GRADIENT IS TOO LARGE TO ALLOW FORCE MATRIX TO BE CALCULATED, (LIMIT=10) **"));
  EXPECT_TRUE(r.has(" EITHER ADD 'LET' OR REDUCE GRADIENT"));
  EXPECT_TRUE(r.has(" USING 'TS' OR OTHER GEOMETRY OPTIMIZER"));
  EXPECT_TRUE(r.has("** GRADIENT IS VERY LARGE, BUT SINCE \"LET\" IS USED, CALCULATION WILL CONTINUE"));
  EXPECT_EQ(r.count(" == KARVO DONE =="), 2);
  EXPECT_EQ(r.count("NORMAL COORDINATE ANALYSIS"), 1);
}

}  // namespace
}  // namespace karvo::vib_test
