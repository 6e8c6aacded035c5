// Loading a method's set: the choice of method, sparkles, physical
// constants, the pseudo-elements and the independence of one job from the
// one before it.
#include <gtest/gtest.h>

#include "helpers.h"
#include "modules/funcon_c.h"
#include "modules/parameters_c.h"
#include "parameters/parameters.h"

namespace {

using namespace ptest;
using namespace karvo::parameters_c;

void load(const std::string& method, const std::string& keywords = "") {
  job(method, keywords);
  switch_();
}

// Everything that a load writes.
struct Snapshot {
  std::vector<double> values;
  explicit Snapshot() {
    for (const E107* a : {&uss, &upp, &udd, &zs, &zp, &zd, &zsn, &zpn, &zdn, &betas, &betap, &betad, &gss, &gsp,
                          &gpp, &gp2, &hsp, &alp, &f0sd, &g2sd, &f0sd_store, &g2sd_store, &pocord, &polvol})
      values.insert(values.end(), a->v, a->v + 107);
    for (const auto* g : {&guess1, &guess2, &guess3}) values.insert(values.end(), g->v, g->v + 107 * 4);
    values.insert(values.end(), alpb.v, alpb.v + 10000);
    values.insert(values.end(), xfac.v, xfac.v + 10000);
    values.insert(values.end(), funcon_c::fpc.v, funcon_c::fpc.v + 10);
    values.push_back(tore(85));
    values.push_back(tore(87));
  }
};

// The working set of a method in a fresh run: nothing loaded before.
Snapshot fresh(const std::string& method) {
  for (E107* a : {&uss, &upp, &udd, &zs, &zp, &zd, &zsn, &zpn, &zdn, &betas, &betap, &betad, &gss, &gsp, &gpp,
                  &gp2, &hsp, &alp, &f0sd, &g2sd, &f0sd_store, &g2sd_store, &pocord, &polvol})
    a->fill(0.0);
  guess1.fill(0.0);
  guess2.fill(0.0);
  guess3.fill(0.0);
  alpb.fill(0.0);
  xfac.fill(0.0);
  load(method);
  return Snapshot();
}

const char* const methods[] = {"MNDO", "AM1", "PM3", "PM6", "PM7", "RM1", "MNDOD"};

TEST(Switch, MethodSwitchGivesTheSetOfAFreshRun) {
  for (const char* first : methods) {
    for (const char* second : methods) {
      load(first, "OLDFPC");
      // What a job may change after loading: external values, cells that
      // the PM7 core-core code completes.
      alpb(22, 3) = 1.5;
      xfac(20, 3) = 0.7;
      zs(1) = 9.0;
      f0sd_store(26) = 3.0;
      load(second);
      Snapshot after_switch;
      EXPECT_TRUE(after_switch.values == fresh(second).values) << first << " then " << second;
    }
  }
}

TEST(Switch, NoMethodFlagLoadsAm1) {
  load("");
  EXPECT_EQ(uss(1), -11.396427);
  EXPECT_EQ(pocord(42), 1.334);
  EXPECT_EQ(alpb(3, 1), 2.975116);
  EXPECT_FALSE(molkst_c::karerr);
  load("PM3");
  EXPECT_EQ(pocord(42), 0.0);
}

TEST(Switch, PseudoElementsAfterEveryLoad) {
  for (const char* m : methods) {
    load(m);
    EXPECT_EQ(tore(85), -0.5) << m;
    EXPECT_EQ(tore(87), 0.5) << m;
    for (int e : {85, 87}) {
      EXPECT_EQ(alp(e), 3.0) << m;
      EXPECT_EQ(gss(e), 10.0) << m;
      EXPECT_EQ(zs(e), 0.0) << m;
    }
  }
}

TEST(Switch, SparkClearsLanthanidePairsOfAm1Pm3Pm6Only) {
  load("PM6");
  EXPECT_EQ(alpb(57, 1), 0.833667);
  EXPECT_EQ(alpb(1, 57), 0.833667);
  load("PM6", "SPARKLE");
  for (int j = 1; j <= 100; ++j) {
    EXPECT_EQ(alpb(57, j), 0.0);
    EXPECT_EQ(alpb(j, 57), 0.0);
    EXPECT_EQ(xfac(71, j), 0.0);
    EXPECT_EQ(xfac(j, 71), 0.0);
  }
  EXPECT_EQ(alpb(6, 1), 1.027806);
  EXPECT_EQ(uss(6), -51.089653);
  for (const char* m : {"PM7", "MNDO", "RM1", "MNDOD"}) {
    load(m);
    Snapshot without;
    load(m, "SPARK");
    EXPECT_TRUE(Snapshot().values == without.values) << m;
  }
}

TEST(Switch, PairTablesAreSymmetricAfterEveryLoad) {
  for (const char* m : methods) {
    load(m);
    for (int i = 1; i <= 100; ++i)
      for (int j = 1; j < i; ++j) {
        ASSERT_EQ(alpb(i, j), alpb(j, i)) << m << " " << i << "-" << j;
        ASSERT_EQ(xfac(i, j), xfac(j, i)) << m << " " << i << "-" << j;
      }
  }
}

TEST(Switch, PhysicalConstants) {
  struct Case {
    const char* method;
    const char* keywords;
    double bohr, hartree, kcal;
  };
  const Case cases[] = {{"PM6", "", 0.5291772083, 27.2113834, 23.060529},
                        {"PM6", "OLDFPC", 0.529167, 27.21, 23.061},
                        {"AM1", "MNDOD", 0.529167, 27.21, 23.061},
                        {"MNDOD", "", 0.529167, 27.21, 23.061}};
  for (const auto& c : cases) {
    load(c.method, c.keywords);
    EXPECT_EQ(funcon_c::fpc(3), c.bohr) << c.method << " " << c.keywords;
    EXPECT_EQ(funcon_c::fpc(4), c.hartree) << c.method << " " << c.keywords;
    EXPECT_EQ(funcon_c::fpc(9), c.kcal) << c.method << " " << c.keywords;
  }
}

// The PM7 tables hold no hydrogen yet: the job ends with the message unless
// external files are to supply the parameters.
TEST(Switch, SetWithoutHydrogenEndsTheJob) {
  auto lines = output_of([] { load("PM7"); });
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, "  THE HAMILTONIAN REQUESTED IS NOT AVAILABLE IN THIS PROGRAM"));
  lines = output_of([] { load("PM7", "EXTERNAL=x.txt"); });
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_TRUE(lines.empty());
  load("PM6");
  EXPECT_FALSE(molkst_c::karerr);
}

// PM5 has no parameters at all: its job ends as PM7's does, also with
// EXTERNAL, instead of running PM6 under its name.
TEST(Switch, Pm5EndsTheJob) {
  for (const char* extra : {"", "EXTERNAL=x.txt", "AM1"}) {
    const auto lines = output_of([&] { load("PM5", extra); });
    EXPECT_TRUE(molkst_c::karerr) << extra;
    EXPECT_TRUE(has_line(lines, "  THE HAMILTONIAN REQUESTED IS NOT AVAILABLE IN THIS PROGRAM")) << extra;
  }
  load("PM6");
  EXPECT_FALSE(molkst_c::karerr);
}

}  // namespace
