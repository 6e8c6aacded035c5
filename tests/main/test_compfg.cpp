// The energy hub: the order of its steps around the SCF, what it saves and
// restores, and how the heat of formation is put together.  The integrals
// and the SCF are the real ones, on PM6 parameters; later subsystems are
// least forms.  The trace hook records each delegated call and lets a case
// act right after it (give a step a result, raise an error).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ci/ci.h"
#include "corrections/corrections_c.h"
#include "cosmo/cosmo_c.h"
#include "geometry/symmetry_c.h"
#include "main/setup.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "run_state.h"
#include "vorlan/vorlan.h"
#include "setup_fixture.h"
#include "vorlan/vorlan_c.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;
using namespace common_arrays_c;

std::vector<std::string> calls;
std::map<std::string, std::function<void()>> after;

void record(const char* operation) {
  calls.emplace_back(operation);
  auto a = after.find(operation);
  if (a != after.end()) a->second();
}

using Trace = std::vector<std::string>;
constexpr double ev = 23.060529;  // fpc(9) of the current constants

// PM7's dispersion reads its damping from the parameters of element 99,
// which the set-up here leaves at zero (a NaN term, and an SCF that ends on
// it): PM6-D's values serve (the dispersion's terms are not tested here).
void pm7_dispersion_damping() {
  parameters_c::guess2(99, 2) = 20.0;
  parameters_c::guess3(99, 2) = 1.04;
  parameters_c::guess1(99, 3) = 0.89;
}

class Compfg : public SetupTest {
 protected:
  Array1<double> variables, gradient;

  void SetUp() override {
    SetupTest::SetUp();
    pending_terms_zero_for_tests = true;  // the C.I. and dispersion calls are enough here
    calls.clear();
    after.clear();
    cosmo_c::iseps = cosmo_c::useps = cosmo_c::noeps = false;
    cosmo_c::solv_energy = 0.0;
    lxfac = false;
    pressure = 0.0;
    density = 0.0;
    stress = 0.0;
    keywords("1SCF");
    job(methane());
    atheat = 50.0;
    enuclr = 0.0;
    elect = 0.0;
    variables.allocate_fill(0.0, 10);
    gradient.allocate_fill(0.0, 10);
    compfg_trace = record;
    damping[0] = parameters_c::guess2(99, 2);
    damping[1] = parameters_c::guess3(99, 2);
    damping[2] = parameters_c::guess1(99, 3);
  }
  double damping[3] = {0.0, 0.0, 0.0};  // PM7's, as the test found them
  void TearDown() override {
    compfg_trace = nullptr;
    delete_vorlan_arrays();
    parameters_c::guess2(99, 2) = damping[0];
    parameters_c::guess3(99, 2) = damping[1];
    parameters_c::guess1(99, 3) = damping[2];
    SetupTest::TearDown();
  }
  // The job's set-up of a geometry with PM6's parameters, as the driver
  // makes it before the job runs.
  void job(const std::vector<Atom>& geometry) {
    atoms(geometry);
    test_state::job();
    ASSERT_FALSE(karerr);
    ASSERT_DOUBLE_EQ(funcon_c::fpc(9), ev);
  }
  // The heat of formation of the last evaluation from its parts: electronic
  // energy and core repulsion in eV, atheat (50) and the terms given.
  static double heat_from_parts(double terms = 0.0) { return (elect + enuclr) * ev + 50.0 + terms; }
  // Variable 1 is the x coordinate of geometry line 1.
  void one_variable(double x) {
    nvar = 1;
    loc(1, 1) = 1;
    loc(2, 1) = 1;
    variables(1) = x;
  }
  // The bonding stays as the case set it (compfg would remake it from the
  // geometry).
  double run(bool scf = true, bool lgrad = true) {
    double heat = 777.0;
    const BondingHeld held;
    compfg(variables, scf, heat, true, gradient, lgrad);
    return heat;
  }
  // Clears the error that a least form raises for a subsystem not built yet.
  static void succeeds(const char* operation) {
    after[operation] = [] { karerr = false; };
  }
};

// Unless held, each evaluation reads the bonding of its own geometry: the
// triple-bond term joins atheat with the C-C distance of ethyne (12 kcal/mol
// at 1.20 A, none at 1.35 A, a squared distance above 1.65).  Held (the
// optimisers, the force constants), the bonding made last stays.
TEST_F(Compfg, BondingOfEachGeometry) {
  job({{6, 0, 0, 0}, {6, 0, 0, 1.35}, {1, 0, 0, -1.06}, {1, 0, 0, 2.41}});
  method_pm6_plus = true;
  corrections_c::triple_bond_heat = 0.0;
  atheat = 50.0;
  nvar = 1;
  loc(1, 1) = 2;  // the z of the second carbon
  loc(2, 1) = 3;
  auto at = [&](double z) {
    variables(1) = z;
    double heat = 0.0;
    compfg(variables, true, heat, true, gradient, false);
    return heat;
  };
  const double triple = at(1.20);
  EXPECT_NEAR(triple, heat_from_parts(12.0), 1e-9);
  EXPECT_DOUBLE_EQ(atheat, 62.0);
  const double single = at(1.35);
  EXPECT_NEAR(single, heat_from_parts(), 1e-9);
  EXPECT_DOUBLE_EQ(atheat, 50.0);
  {
    const BondingHeld held;
    at(1.20);
    EXPECT_DOUBLE_EQ(atheat, 50.0);
  }
  at(1.20);
  EXPECT_DOUBLE_EQ(atheat, 62.0);
  EXPECT_FALSE(karerr);
}

TEST_F(Compfg, OrderOfTheSteps) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    Trace expected;
  };
  const std::vector<Case> cases = {
      {"closed shell", [] {}, {"gmetry", "hcore", "iter", "deriv"}},
      {"symmetry and HCORE",
       [] {
         // one dependence that sets a coordinate to its own value
         ndep = 1;
         symmetry_c::idepfn(1) = 1;
         symmetry_c::locpar(1) = 2;
         symmetry_c::locdep(1) = 2;
         keywords("1SCF HCORE");
       },
       {"symtry", "gmetry", "prtpar", "hcore", "iter", "deriv"}},
      {"PM6 nitrogen correction before the SCF", [] { mm_corrections(1) = true; },
       {"gmetry", "hcore", "nsp2_correction", "iter", "deriv"}},
      {"PM7 terms before the SCF",
       [] {
         pm7_dispersion_damping();
         method_pm6 = false;
         method_pm7 = true;
         mm_corrections(2) = true;
         mm_corrections(1) = true;
       },
       {"gmetry", "hcore", "si_o_h_correction", "h_bond_correction", "iter", "deriv"}},
      {"PM6-D dispersion after the SCF", [] { keywords("1SCF PM6-D3"); },
       {"gmetry", "hcore", "iter", "h_bond_correction", "deriv"}},
      {"PM7 with PM6-H keyword: once, before the SCF",
       [] {
         pm7_dispersion_damping();
         keywords("1SCF PM6-H");
         method_pm6 = false;
         method_pm7 = true;
       },
       {"gmetry", "hcore", "h_bond_correction", "iter", "deriv"}},
      {"C.I. state density for FORCE", [] { keywords("FORCE C.I.=2"); },
       {"gmetry", "hcore", "iter", "deriv", "mecip"}},
      {"open shell counts as C.I. for FORCE",
       [] {
         keywords("FORCE");
         nclose = 3;
         nopen = 4;
         fract = 1.0;
       },
       {"gmetry", "hcore", "iter", "deriv", "mecip"}},
      {"no electrons: no SCF; the gradient of the cores' repulsion", [] { nelecs = 0; }, {"gmetry", "hcore", "deriv"}},
      {"VORLAN",
       [] {
         vorlan = true;
         set_up_vorlan_arrays();
         succeeds("hcore_for_vorlan");
         succeeds("iter_for_vorlan");
       },
       {"gmetry", "hcore_for_vorlan", "iter_for_vorlan", "deriv"}},
      {"XFAC without POP", [] { lxfac = true; keywords("XFAC"); }, {"xfac_value"}},
      {"XFAC with POP",
       [] {
         lxfac = true;
         keywords("XFAC POP=1,0,0");
         pa.allocate(36);
       }, {"gmetry", "hcore", "iter", "deriv"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.prepare();
    run();
    EXPECT_EQ(calls, c.expected);
    EXPECT_FALSE(karerr);
    vorlan = false;
  }
  // without the SCF flag or the gradient flag
  TearDown();
  SetUp();
  run(false, false);
  EXPECT_EQ(calls, Trace{"gmetry"});
}

TEST_F(Compfg, SolvationRunsTwoSCFsOnTheFirstCallOnly) {
  cosmo_c::iseps = true;
  succeeds("cosini");
  std::vector<bool> active;
  after["hcore"] = [&] { active.push_back(cosmo_c::useps); };
  run();
  EXPECT_EQ(calls, (Trace{"cosini", "gmetry", "coscav", "mkbmat", "hcore", "iter", "hcore", "iter", "deriv"}));
  EXPECT_EQ(active, (std::vector<bool>{false, true}));
  EXPECT_FALSE(cosmo_c::noeps);
  calls.clear();
  run();
  EXPECT_EQ(calls, (Trace{"gmetry", "coscav", "mkbmat", "hcore", "iter", "deriv"}));
  EXPECT_EQ(active.back(), true);
}

TEST_F(Compfg, SolvatedVorlanRunAddsItsSolvationEnergy) {
  vorlan = true;
  set_up_vorlan_arrays();
  cosmo_c::iseps = true;
  // The solvation set-up maps the density into the atom-pair storage.
  vorlan_c::iorbs.deallocate();
  vorlan_c::iorbs.allocate(numat);
  for (int i = 1; i <= numat; ++i) vorlan_c::iorbs(i) = common_arrays_c::nlast(i) - common_arrays_c::nfirst(i) + 1;
  succeeds("cosini");
  bool active = false;
  after["hcore_for_vorlan"] = [&] {
    karerr = false;
    enuclr = 3.0;
    active = cosmo_c::useps;
  };
  after["iter_for_vorlan"] = [] {
    karerr = false;
    elect = -10.0;
    cosmo_c::solv_energy = 1.0;  // as the SCF's Fock builds leave it
  };
  const double heat = run();
  vorlan = false;
  EXPECT_EQ(calls, (Trace{"cosini", "ini_linear_cosmo", "gmetry", "coscavz", "hcore_for_vorlan", "iter_for_vorlan",
                          "deriv"}));
  EXPECT_TRUE(active);
  EXPECT_NEAR(heat, (-10.0 + 3.0 + 1.0) * ev + 50.0, 1e-9);
}

TEST_F(Compfg, AnErrorEndsTheCallAtOnce) {
  struct Case {
    const char* failing;
    std::function<void()> prepare;
    Trace expected;
  };
  const std::vector<Case> cases = {
      {"gmetry", [] {}, {"gmetry"}},
      {"iter", [] {}, {"gmetry", "hcore", "iter"}},
      {"deriv", [] {}, {"gmetry", "hcore", "iter", "deriv"}},
      {"h_bond_correction", [] { keywords("1SCF PM6-DH+"); }, {"gmetry", "hcore", "iter", "h_bond_correction"}},
      {"cosini", [] { cosmo_c::iseps = true; }, {"cosini"}},
      {"coscav", [] { cosmo_c::iseps = true; succeeds("cosini"); }, {"cosini", "gmetry", "coscav"}},
      // the conventional one-electron matrix is not followed by a test
      {"hcore", [] {}, {"gmetry", "hcore", "iter"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    TearDown();
    SetUp();
    c.prepare();
    auto previous = after[c.failing];
    after[c.failing] = [previous] {
      if (previous) previous();
      karerr = true;
    };
    gradient(1) = 5.0;
    const double heat = run();
    EXPECT_EQ(calls, c.expected);
    if (std::string(c.failing) != "deriv") {
      EXPECT_EQ(heat, 777.0);  // left as it was
    }
    EXPECT_EQ(gradient(1), 5.0);
  }
}

// A heat or gradient that is not a finite number ends the job with what it
// is (exit status 1), and the caller's heat and gradient are left as they
// were: a one-electron matrix of NaN ends the SCF at its first iteration
// (it once "converged" on it, its density unchanged), an electronic energy
// or core repulsion that is not finite ends the heat, a gradient of
// Infinity the gradient (the heat was already given).
TEST_F(Compfg, ResultsThatAreNotFiniteEndTheJob) {
  struct Case {
    const char* step;
    std::function<void()> poison;
    const char* message;
    Trace expected;
  };
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<Case> cases = {
      {"hcore", [nan] { h(1) = nan; }, " The heat of formation at SCF iteration 1 is not a finite number (NaN)",
       {"gmetry", "hcore", "iter"}},
      {"iter", [nan] { elect = nan; }, " The heat of formation is not a finite number (NaN)", {"gmetry", "hcore", "iter"}},
      {"iter", [inf] { enuclr = -inf; }, " The heat of formation is not a finite number (-Infinity)",
       {"gmetry", "hcore", "iter"}},
      {"deriv", [this, inf] { gradient(1) = inf; },
       " A value of the gradient is not a finite number (Infinity at 1 of 1)", {"gmetry", "hcore", "iter", "deriv"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TearDown();
    SetUp();
    one_variable(geo(1, 1));
    after[c.step] = c.poison;
    reset_run_status();
    const int scf_before = nscf;
    const double heat = run();
    EXPECT_TRUE(karerr);
    EXPECT_EQ(run_status(), 1);
    EXPECT_EQ(calls, c.expected);
    if (std::string(c.step) != "deriv") {
      EXPECT_EQ(heat, 777.0);  // left as it was
    }
    if (std::string(c.step) == "hcore") {
      EXPECT_EQ(nscf, scf_before) << "no SCF counted";
    }
    EXPECT_TRUE(printed(std::string(c.message) + ": the job ends without a result"));
    karerr = false;
    reset_run_status();
  }
}

TEST_F(Compfg, HeatOfFormationAndTheTermsAroundTheScf) {
  // plain: electronic energy and core repulsion in eV plus atheat
  const double plain = run();
  EXPECT_LT(elect, 0.0);
  EXPECT_GT(enuclr, 0.0);
  EXPECT_NEAR(plain, heat_from_parts(), 1e-9);
  EXPECT_DOUBLE_EQ(atheat, 50.0);
  EXPECT_DOUBLE_EQ(emin, plain);

  // polymer under pressure: minus the cell length times the pressure, during
  // this evaluation only
  struct Case {
    int cells;
    double pressure;
    double term;
  };
  const std::vector<Case> cases = {
      {1, 0.2, -0.2 * 5.0}, {3, 0.5, -0.5 * 120.0}, {2, 0.5, 0.0}, {1, 1.0e-4, 0.0}, {1, -1.0e-4, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cells) + " vectors");
    TearDown();
    SetUp();
    auto g = methane();
    const Atom cell[3] = {{107, 3, 4, 0}, {107, 0, 3, 0}, {107, 0, 0, 4}};
    const Atom crystal[3] = {{107, 4, 0, 0}, {107, 0, 5, 0}, {107, 0, 0, 6}};
    for (int v = 0; v < c.cells; ++v) g.push_back(c.cells == 3 ? crystal[v] : cell[v]);
    job(g);
    atheat = 50.0;
    pressure = c.pressure;
    double during = 0.0;
    after["iter"] = [&] { during = atheat; };
    const double heat = run();
    EXPECT_FALSE(karerr);
    EXPECT_EQ(id, c.cells);
    EXPECT_NEAR(during, 50.0 + c.term, 1e-12);
    EXPECT_NEAR(heat, heat_from_parts(c.term), 1e-9);
    EXPECT_DOUBLE_EQ(atheat, 50.0);
  }
}

TEST_F(Compfg, ReferenceGeometryRestraint) {
  keywords("1SCF GEO_REF");
  density = 2.0;
  geoa.allocate_fill(0.0, 3, natoms + 300);
  for (int i = 1; i <= natoms; ++i)
    for (int k = 1; k <= 3; ++k) geoa(k, i) = geo(k, i);
  geoa(1, 2) += 0.1;
  geoa(3, 5) -= 0.2;
  const double heat = run();
  EXPECT_NEAR(stress, 0.01 + 0.04, 1e-12);
  EXPECT_NEAR(heat, heat_from_parts(2.0 * 0.05), 1e-9);
}

TEST_F(Compfg, WithoutScfThePreviousElectronicEnergyIsUsed) {
  elect = -4.0;
  enuclr = 1.0;
  const double heat = run(false);
  EXPECT_NEAR(heat, -3.0 * ev + 50.0, 1e-9);
  // no electrons: core repulsion alone, electronic energy cleared
  TearDown();
  SetUp();
  nelecs = 0;
  elect = -4.0;
  const double heat_no_electrons = run();
  EXPECT_EQ(elect, 0.0);
  EXPECT_GT(enuclr, 0.0);
  EXPECT_NEAR(heat_no_electrons, enuclr * ev + 50.0, 1e-9);
}

TEST_F(Compfg, PeptideAndAiderTermsStayOutOfTheLowestEnergy) {
  // four atoms with a 90 degree dihedral 1-2-3-4 and a trans one 1-2-3-5
  keywords("1SCF AIDER");
  job({{1, 1, 0, 0}, {6, 0, 0, 0}, {6, 0, 1, 0}, {1, 0, 1, 1}, {1, -1, 1, 0}});
  atheat = 50.0;
  molmec_c::nnhco = 2;
  molmec_c::htype = 1.5;
  const int t[2][4] = {{1, 2, 3, 4}, {1, 2, 3, 5}};
  for (int k = 0; k < 2; ++k)
    for (int a = 0; a < 4; ++a) molmec_c::nhco(a + 1, k + 1) = t[k][a];
  one_variable(1.0);
  aicorr.allocate_fill(2.0, 1);
  const double first = run(true, false);  // the AIDER term of the heat needs no gradient
  const double base = heat_from_parts();
  EXPECT_NEAR(first, base + 1.5, 1e-9);
  EXPECT_DOUBLE_EQ(emin, base);
  EXPECT_DOUBLE_EQ(xparef(1), 1.0);

  // the same calculation, the variable moved (the C-H bond stretched to
  // 1.5 A, a higher energy): AIDER adds (x - xref) aicorr
  one_variable(1.5);
  const double heat = run(true, false);
  const double stretched = heat_from_parts();
  ASSERT_GT(stretched, base);
  EXPECT_DOUBLE_EQ(geo(1, 1), 1.5);
  EXPECT_DOUBLE_EQ(coord(1, 1), 1.5);
  EXPECT_DOUBLE_EQ(xparef(1), 1.0);
  // the dihedral 1-2-3-4 is still 90 degrees
  EXPECT_NEAR(heat, stretched + 1.5 + 0.5 * 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(emin, base);  // the lower of the two, terms excluded
  molmec_c::nnhco = 0;
}

TEST_F(Compfg, ParameterFitDensityWritesOnlyExistingElements) {
  // one atom of hydrogen (s), carbon (sp) or chlorine (spd)
  struct Case {
    int element, orbitals;
    std::vector<double> diagonal;
  };
  const std::vector<Case> cases = {
      {1, 1, {2.0}},
      {6, 4, {2.0, 1.0, 1.0, 1.0}},
      {17, 9, {2.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orbitals);
    TearDown();
    SetUp();
    lxfac = true;
    keywords("XFAC POP=2,3,5");
    job({{c.element, 0, 0, 0}});
    ASSERT_EQ(norbs, c.orbitals);
    const int m = norbs * (norbs + 1) / 2;
    pa.allocate_fill(9.0, m);
    p.allocate_fill(9.0, m);
    for (int k = 1; k <= 9; ++k) pdiag(k) = -1.0;
    run();
    ASSERT_EQ(static_cast<int>(p.size()), m);
    for (int i = 1; i <= norbs; ++i) {
      EXPECT_DOUBLE_EQ(pdiag(i), c.diagonal[i - 1]);
      EXPECT_DOUBLE_EQ(p(ipack(i, i)), c.diagonal[i - 1]);
      // the SCF starts its alpha density from this diagonal, times its
      // alpha fraction 1/(2 + 1e-6)
      EXPECT_NEAR(pa(ipack(i, i)), c.diagonal[i - 1] / 2, 1e-6);
      for (int j = 1; j < i; ++j) EXPECT_EQ(p(ipack(i, j)), 0.0);
    }
    for (int k = norbs + 1; k <= 9; ++k) EXPECT_EQ(pdiag(k), -1.0);
  }
}

TEST_F(Compfg, PrintedHeatParametersAndGradient) {
  keywords("1SCF COMPFG");
  nvar = 9;
  for (int i = 1; i <= 9; ++i) {
    loc(1, i) = 1 + (i - 1) / 3;
    loc(2, i) = 1 + (i - 1) % 3;
    variables(i) = 0.5 * i;
  }
  // the SCF's result for this print: core repulsion 3 eV, electronic energy -10 eV
  after["hcore"] = [] { enuclr = 3.0; };
  after["iter"] = [] { elect = -10.0; };
  funcon_c::fpc(9) = 23.0;
  after["deriv"] = [this] { gradient.fill(0.0); };  // the gradient the hub holds is what it prints
  EXPECT_EQ(run(), -111.0);
  EXPECT_TRUE(line_printed("  HEAT OF FORMATION       -111.00000000000000"));
  EXPECT_TRUE(line_printed(" PARAMETERS        0.500   1.000   1.500   2.000   2.500   3.000   3.500   4.000"));
  EXPECT_TRUE(line_printed("   4.500"));
  EXPECT_TRUE(line_printed(" GRADIENT          0.000   0.000   0.000   0.000   0.000   0.000   0.000   0.000"));
}

TEST_F(Compfg, DebuggingPrintShowsFiveAtomsUnlessLarge) {
  for (const char* keys : {"1SCF COMPFG DEBUG", "1SCF COMPFG DEBUG LARGE"}) {
    SCOPED_TRACE(keys);
    TearDown();
    SetUp();
    keywords(keys);
    auto g = methane();
    g.push_back({1, 3, 3, 3});
    g.push_back({1, -3, 3, 3});
    job(g);
    run();
    const auto lines = output();
    int geo_lines = 0, xyz_lines = 0, section = 0;
    for (const auto& l : lines) {
      if (l == " COORDINATES IN ARRAY 'GEO'") section = 1;
      else if (l == " CARTESIAN COORDINATES") section = 2;
      else if (l.size() > 7 && l.substr(4, 3) == "   " && l[3] != ' ') (section == 1 ? geo_lines : xyz_lines)++;
    }
    const int expected = std::string(keys).find("LARGE") != std::string::npos ? 7 : 5;
    EXPECT_EQ(geo_lines, expected);
    EXPECT_EQ(xyz_lines, expected);
    EXPECT_TRUE(line_printed("   1    C          0.00000       0.00000       0.00000    0    0    0"));
    EXPECT_TRUE(line_printed("   2    H        0.627600000     0.627600000     0.627600000"));
  }
}

}  // namespace
}  // namespace karvo::setup_test
