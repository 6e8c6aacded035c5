// Eigenvector following: minima from distorted starts in every coordinate
// form, transition states with one negative force constant, symmetry
// constraints in every cycle, and the settings and exits.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "main/setup.h"
#include "modules/format.h"
#include "optimizers/ef_c.h"
#include "optimizers/ef_routines.h"
#include "opt_fixture.h"

namespace karvo::opt_test {
namespace {

// Hydrogen peroxide (a torsion) from a distorted start.
const char* h2o2_internal =
    "O\n"
    "O  1.40 1\n"
    "H  1.00 1  100.0 1  0.0 0  2 1\n"
    "H  0.95 1  105.0 1  130.0 1  1 2 3\n";
const double h2o2_xyz[4][3] = {{0.0, 0.0, 0.0}, {1.4, 0.0, 0.0}, {1.5736, 0.9848, 0.0}, {-0.2459, -0.5898, -0.7029}};
const char* h2o2_symbols[4] = {"O", "O", "H", "H"};

// The Cartesian start, turned about an axis and shifted.
std::string cartesian(double turn, const double shift[3]) {
  const double c = std::cos(turn), s = std::sin(turn);
  // rotation about (1,1,1)/sqrt(3)
  const double k = 1.0 / std::sqrt(3.0);
  const double ax[3] = {k, k, k};
  std::ostringstream o;
  o.precision(10);
  for (int a = 0; a < 4; ++a) {
    const double* p = h2o2_xyz[a];
    const double d = ax[0] * p[0] + ax[1] * p[1] + ax[2] * p[2];
    const double cr[3] = {ax[1] * p[2] - ax[2] * p[1], ax[2] * p[0] - ax[0] * p[2], ax[0] * p[1] - ax[1] * p[0]};
    o << h2o2_symbols[a];
    for (int i = 0; i < 3; ++i) o << "  " << p[i] * c + cr[i] * s + ax[i] * d * (1.0 - c) + shift[i] << " 1";
    o << "\n";
  }
  return o.str();
}

using EfTest = OptTest;

TEST_F(EfTest, SameMinimumFromInternalCartesianAndTurnedStarts) {
  const double none[3] = {0.0, 0.0, 0.0}, moved[3] = {1.3, -0.7, 2.1};
  const Result zmat = optimise("AM1 GNORM=0.01", h2o2_internal);
  ASSERT_FALSE(zmat.failed);
  EXPECT_EQ(zmat.code, 15);
  EXPECT_LT(gnorm, 0.01);
  // bonds O-O, O-H, O-H; angles at the oxygens; the torsion
  auto internals = [&](const Result& r) {
    return std::vector<double>{distance(r, 1, 2),     distance(r, 2, 3),     distance(r, 1, 4),
                               angle(r, 1, 2, 3),     angle(r, 2, 1, 4),     std::fabs(dihedral(r, 3, 2, 1, 4))};
  };
  const std::vector<double> ref = internals(zmat);
  // A minimum: every force constant of the variables positive.
  for (double e : hessian_eigenvalues(zmat.x)) EXPECT_GT(e, 1.0);
  struct Case {
    const char* name;
    std::string geometry;
  } cases[] = {{"Cartesian", cartesian(0.0, none)}, {"turned and shifted", cartesian(0.7, moved)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = optimise("AM1 GNORM=0.01", c.geometry);
    ASSERT_FALSE(r.failed);
    // optimised only when the gradient test passed; the turned start ends
    // on the stationary heat with the gradient's noise just above the cutoff
    EXPECT_EQ(r.code, gnorm < 0.01 ? 15 : 8) << gnorm;
    EXPECT_NEAR(r.heat, zmat.heat, 0.002);
    const std::vector<double> v = internals(r);
    ASSERT_EQ(v.size(), ref.size());
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], ref[i], i < 3 ? 0.001 : i < 5 ? 0.1 : 0.5) << i;
  }
}

TEST_F(EfTest, TransitionStatesHaveOneNegativeForceConstant) {
  struct Case {
    const char* name;
    const char* geometry;
  } cases[] = {
      {"HCN to HNC, bent start", "C\nN  1.17 1\nH  1.20 1  70.0 1  0.0 0  1 2\n"},
      {"ammonia inversion, near planar",
       "N\nH  1.00 1\nH  1.00 1  117.0 1  0.0 0  1 2\nH  1.00 1  117.0 1  160.0 1  1 2 3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result r = optimise("AM1 TS GNORM=0.01", c.geometry);
    ASSERT_FALSE(r.failed);
    EXPECT_EQ(r.code, 15);
    EXPECT_LT(gnorm, 0.01);
    const std::vector<double> e = hessian_eigenvalues(r.x);
    int negative = 0;
    for (double v : e) negative += v < -1.0 ? 1 : 0;
    EXPECT_EQ(negative, 1);
    for (std::size_t i = 1; i < e.size(); ++i) EXPECT_GT(e[i], 1.0);
    if (numat == 4) {
      // the planar transition state of the inversion
      EXPECT_NEAR(angle(r, 2, 1, 3) + angle(r, 3, 1, 4) + angle(r, 2, 1, 4), 360.0, 0.05);
    }
  }
}

// Ammonia held to C3v: three equal bonds and angles to a dummy atom on the axis.
const char* ammonia_c3v =
    "XX\n"
    "N  1.0 0\n"
    "H  1.15 1  95.0 1  0.0 0  2 1\n"
    "H  1.15 0  95.0 0  120.0 0  2 1 3\n"
    "H  1.15 0  95.0 0  240.0 0  2 1 3\n"
    "\n"
    "3 1 4 5\n"
    "3 2 4 5\n";

int evaluations = 0;
bool broken = false;
void check_c3v(const char* operation) {
  if (std::string(operation) != "gmetry") return;
  ++evaluations;
  for (int a : {4, 5})
    for (int k : {1, 2})
      if (geo(k, a) != geo(k, 3)) broken = true;
  if (std::fabs(geo(3, 4) - 120.0 * M_PI / 180.0) > 1.0e-12) broken = true;
}

TEST_F(EfTest, SymmetryHoldsEveryCycleAndEndsAtTheFreeMinimum) {
  evaluations = 0;
  broken = false;
  const Result sym = optimise("AM1 SYMMETRY GNORM=0.01", ammonia_c3v, "", [] { compfg_trace = check_c3v; });
  compfg_trace = nullptr;
  ASSERT_FALSE(sym.failed);
  EXPECT_EQ(sym.code, 15);
  EXPECT_GT(evaluations, 3);
  EXPECT_FALSE(broken);
  const Result free = optimise("AM1 GNORM=0.01",
                               "N\nH  1.15 1\nH  1.05 1  95.0 1  0.0 0  1 2\nH  1.10 1  100.0 1  115.0 1  1 2 3\n");
  ASSERT_FALSE(free.failed);
  EXPECT_NEAR(sym.heat, free.heat, 0.002);
  // atom numbers of the constrained run are one higher (the dummy atom)
  for (int h = 2; h <= 4; ++h) EXPECT_NEAR(distance(sym, 1, h), distance(free, 1, h), 0.0005);
}

// The settings read from the keyword line, with their checks.
TEST_F(EfTest, SettingsFromTheKeywordLine) {
  struct Case {
    const char* keys;
    double tol2;
    int iprnt, mxstep, igthes, iupd;
    double dmax;
    const char* message;  // the job end, or empty
  } cases[] = {
      {"AM1", 1.0, 0, 2000, 0, 2, 0.2, ""},
      {"AM1 PREC", 0.05, 0, 2000, 0, 2, 0.2, ""},
      {"AM1 PREC GNORM=0.3", 0.3, 0, 2000, 0, 2, 0.2, ""},
      {"AM1 GNORM=0.005", 0.01, 0, 2000, 0, 2, 0.2, ""},
      {"AM1 GNORM=0.005 LET", 0.005, 0, 2000, 0, 2, 0.2, ""},
      {"AM1 CYCLES=0", 1.0, 3, 0, 0, 2, 0.2, ""},
      {"AM1 CYCLES=0 PRNT=0", 1.0, 0, 0, 0, 2, 0.2, ""},
      {"AM1 PRNT=5 CYCLES=12", 1.0, 5, 12, 0, 2, 0.2, ""},
      {"AM1 PRNT=0 IUPD=0 DMAX=0.05", 1.0, 0, 2000, 0, 0, 0.05, ""},
      {"AM1 TS", 1.0, 0, 2000, 1, 1, 0.1, ""},
      {"AM1 TS HESS=3", 1.0, 0, 2000, 3, 1, 0.1, ""},
      {"AM1 TS IUPD=2", 1.0, 0, 2000, 1, 2, 0.1, "TS SEARCH AND BFGS UPDATE WILL NOT WORK"},
      {"AM1 TS HESS=0", 1.0, 0, 2000, 0, 1, 0.1, "TS SEARCH REQUIRE BETTER THAN DIAGONAL HESSIAN"},
      {"AM1 HESS=5", 1.0, 0, 2000, 5, 2, 0.2, "UNRECOGNIZED HESS OPTION"},
      {"AM1 OMIN=1.5", 1.0, 0, 2000, 0, 2, 0.2, "OMIN MUST BE BETWEEN 0 AND 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(job(c.keys, "O\nH  0.96 1\nH  0.96 1  104.0 1  0.0 0  1 2\n"));
    const std::size_t from = output().size();
    auto said = [&](const char* t) { return output().find(t, from) != std::string::npos; };
    EfSettings s;
    EfArrays a;
    int n = -nvar;
    double e = 0.0;
    efstr(xparam, e, s, n, a);
    EXPECT_EQ(n, nvar);
    EXPECT_EQ(karerr, *c.message != 0);
    if (*c.message) {
      EXPECT_TRUE(said(c.message));
      karerr = false;
      continue;
    }
    EXPECT_DOUBLE_EQ(s.tol2, c.tol2);
    EXPECT_EQ(ef_c::iprnt, c.iprnt);
    EXPECT_EQ(s.mxstep, c.mxstep);
    EXPECT_EQ(s.igthes, c.igthes);
    EXPECT_EQ(s.iupd, c.iupd);
    EXPECT_DOUBLE_EQ(s.dmax, c.dmax);
    EXPECT_EQ(said("GNORM HAS BEEN SET TOO LOW, RESET TO 0.01"), std::string(c.keys).find("0.005") != std::string::npos &&
                                                                      std::string(c.keys).find("LET") == std::string::npos);
  }
}

// The default gradient criterion of polymers, layers and crystals.
TEST_F(EfTest, DefaultCriterionForSolids) {
  struct Case {
    int translations;
    const char* keys;
    double tol2;
  } cases[] = {{1, "AM1", 1.0}, {2, "AM1", 3.0}, {3, "AM1", 5.0}, {3, "AM1 PREC", 0.25}, {2, "AM1 PREC GNORM=0.7", 0.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_TRUE(job(c.keys, "O\nH  0.96 1\nH  0.96 1  104.0 1  0.0 0  1 2\n"));
    id = c.translations;
    EfSettings s;
    EfArrays a;
    int n = nvar;
    double e = 0.0;
    efstr(xparam, e, s, n, a);
    id = 0;
    EXPECT_DOUBLE_EQ(s.tol2, c.tol2);
  }
}

TEST_F(EfTest, ExitsAndTheirCodes) {
  const char* water = "O\nH  1.10 1\nH  0.90 1  130.0 1  0.0 0  1 2\n";
  // LET allows a gradient criterion below 0.01
  Result r = optimise("AM1 GNORM=0.005 LET", water);
  EXPECT_EQ(r.code, 15);
  EXPECT_LT(gnorm, 0.005);
  // a start already below the criterion returns at once, unchanged
  const std::vector<double> minimum = r.x;
  std::ostringstream at;
  at.precision(12);
  at << "O\nH  " << minimum[0] << " 1\nH  " << minimum[1] << " 1  " << minimum[2] * 180.0 / M_PI << " 1  0.0 0  1 2\n";
  r = optimise("AM1 GNORM=0.1", at.str());
  EXPECT_EQ(r.code, 2);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r.x[i], minimum[i], 1.0e-9);
  // 1SCF: one evaluation
  r = optimise("AM1 1SCF", water);
  EXPECT_EQ(r.code, 1);
  EXPECT_GT(gnorm, 10.0);
  // CYCLES=0: the start point and its Hessian, printed at level 3, then the record
  r = optimise("AM1 CYCLES=0", water);
  EXPECT_EQ(r.code, -1);
  EXPECT_TRUE(printed("HESSIAN EIGENVALUES AND -VECTORS"));
  EXPECT_TRUE(printed("EXCESS NUMBER OF OPTIMIZATION CYCLES"));
  EXPECT_TRUE(printed("CURRENT VALUE OF GRADIENT NORM"));
  EXPECT_TRUE(std::filesystem::exists(path("job.res")));
  // a trust radius that cannot stay above its minimum: a stop, not an
  // optimised geometry, with the gradient norm and what to try
  r = optimise("AM1 GNORM=0.01 DDMIN=0.2 DDMAX=0.1", water);
  EXPECT_EQ(r.code, 8);
  EXPECT_TRUE(printed("TRUST RADIUS NOW LESS THAN 0.20000 OPTIMIZATION TERMINATING"));
  EXPECT_TRUE(printed(" IS ABOVE THE CUTOFF  0.01000"));
  EXPECT_TRUE(printed("TO GO ON, RUN AGAIN FROM THIS GEOMETRY, OR WITH HESS=1"));
  // a mode beyond the variables
  r = optimise("AM1 TS MODE=5", "C\nN  1.17 1\nH  1.20 1  70.0 1  0.0 0  1 2\n");
  EXPECT_TRUE(r.failed);
  EXPECT_TRUE(printed("ERROR!! MODE IS LARGER THAN NVAR"));
  karerr = false;
}

TEST_F(EfTest, TooManyVariables) {
  ASSERT_TRUE(job("AM1", "O\nH  0.96 1\nH  0.96 1  104.0 1  0.0 0  1 2\n"));
  const int keep = nvar;
  nvar = 7997;
  double e = 0.0;
  ef(xparam, e);
  nvar = keep;
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("    Insufficient memory to run EF"));
  EXPECT_TRUE(printed("    To use the L-BFGS geometry optimizer, add LBFGS to the keyword line"));
  karerr = false;
}

}  // namespace
}  // namespace karvo::opt_test
