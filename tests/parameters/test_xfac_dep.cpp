// XFAC: the parameter-development core-core term; DEP: the working set
// written as C++ source of the built-in tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <regex>

#include "helpers.h"
#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/funcon_c.h"
#include "modules/parameters_c.h"
#include "parameters/parameters.h"

namespace {

using namespace ptest;
using namespace karvo::parameters_c;
using funcon_c::fpc;

// The flag is a global, so it is assigned for each method; otherwise a PM6 job would leave it true
// for the RM1 or AM1 job after it. It is set before switch_(), and calpar() runs last, on the set
// that switch_() has filled.
void derive(const std::string& method, const std::string& keywords = "") {
  job(method, keywords);
  molkst_c::method_pm6_plus = method == "PM6";
  switch_();
  calpar();
}

// Two atoms at distance r, the second off the x axis.
void diatomic(int a, int b, double r) {
  using common_arrays_c::coord;
  molecule({a, b});
  // The coordinates are allocated afresh as 3 by 2 after molecule(), so that nothing depends on
  // the shape or contents it left.
  coord.deallocate();
  coord.allocate(3, 2);
  coord.fill(0.0);
  coord(1, 1) = 0.3;
  // The offsets 0.6 r and 0.8 r give a distance of exactly r, as 0.36 + 0.64 = 1. For r = 2 they
  // are 1.2 and 1.6.
  coord(1, 2) = 0.3 + r * 0.6;
  coord(2, 2) = r * 0.8;
}

TEST(Xfac, AgreesWithTheCoreCoreTermOfThePair) {
  // xfac = ccrep - E0 + (B - E0) 2x exp(-alpha (R + 0.0003 R^6)), E0 = ZZ gamma
  derive("PM6");
  const double ev = fpc(9);
  for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 1}, {9, 9}, {17, 17}, {17, 1}}) {
    for (double r : {0.5, 0.9, 1.4, 2.0, 3.0, 4.5, 6.0}) {
      diatomic(a, b, r);
      // Dividing by fpc(9) brings the result to the unit of the ccrep() energy it is compared
      // with.
      const double t = xfac_value() / ev;
      ASSERT_FALSE(molkst_c::karerr);
      const double z = tore(a) * tore(b);
      const double gamma = fpc(4) / std::sqrt(std::pow(r / fpc(3), 2) + std::pow(po(9, a) + po(9, b), 2));
      // Both are variables because ccrep() hands its energy back through enuc; rb is the distance
      // in the unit that po is added in.
      double rb = r / fpc(3), enuc = 0.0;
      ccrep(a, b, rb, enuc, gamma);
      double point, w;
      to_point(r, point, w);
      // w blends the two forms of the repulsion. At w = 1 this equals e0, and the exponential
      // correction in want drops out; at w = 0 it is the pure point-charge term.
      const double big_b = z * (w * gamma + (1 - w) * point);
      const double alpha = alpb(a, b), x = xfac(a, b);
      // The formula holds only for a pair that has parameters; the test below covers a pair
      // without them.
      ASSERT_GT(alpha, 0.001);
      const double e0 = z * gamma;
      // The sixth power matters only at long range: at r = 2 it adds 0.0192 to the distance, at r
      // = 6 about 14.
      const double want = enuc - e0 + (big_b - e0) * 2 * x * std::exp(-alpha * (r + 3.0e-4 * std::pow(r, 6)));
      EXPECT_NEAR(t, want, 1e-9 + 1e-12 * std::fabs(want)) << a << "-" << b << " at " << r;
    }
  }
}

// RM1 has empty pair tables, so xfac_value() must fall back on a general term, with 10 and 2.18 in
// place of pair parameters and no e0 taken off.
TEST(Xfac, PairsWithoutParametersAndRefusals) {
  derive("RM1");
  const double ev = fpc(9);
  diatomic(1, 8, 1.1);
  const double z = tore(1) * tore(8);
  const double gamma = fpc(4) / std::sqrt(std::pow(1.1 / fpc(3), 2) + std::pow(po(9, 1) + po(9, 8), 2));
  double point, w;
  to_point(1.1, point, w);
  EXPECT_NEAR(xfac_value() / ev, std::fabs(z * (w * gamma + (1 - w) * point) * 10 * std::exp(-2.18 * 1.1)), 1e-12);
  for (double r : {0.0, 0.005}) {
    diatomic(1, 8, r);
    auto out = output_of([] { xfac_value(); });
    EXPECT_TRUE(molkst_c::karerr) << r;
    // The error flag is global and stays set until cleared; left alone, it would make the next
    // distance pass without a refusal of its own.
    molkst_c::karerr = false;
  }
  molecule({1});
  output_of([] { xfac_value(); });
  EXPECT_TRUE(molkst_c::karerr);
  molkst_c::karerr = false;
}

// Entries written by DEP: "s.NAME.v[  i - 1]", "s.guesM.v[(  i - 1) + 107 * (k - 1)]",
// "alpb( i,  j)" and "xfac( i,  j)" with their values.
std::map<std::string, double> written_entries(const fs::path& p) {
  // Keys are the name and the indices joined by blanks, such as "uss 6", "gues1 6 2" or "alpb 6
  // 1". If an entry is written twice, the later value wins.
  std::map<std::string, double> m;
  // Only a plain decimal followed at once by a semicolon is taken; a line that assigns an
  // expression is passed over. Gaussian lines cannot match this pattern, since a bracket follows
  // their "[" where a digit is wanted.
  const std::regex element(R"(^  s\.(\w+)\.v\[ *(\d+) - 1\] = +(-?[0-9.]+);)");
  const std::regex gauss(R"(^  s\.gues(\d)\.v\[\( *(\d+) - 1\) \+ 107 \* \((\d) - 1\)\] = +(-?[0-9.]+);)");
  const std::regex pair(R"(^  (alpb|xfac)\( *(\d+), +(\d+)\) = +(-?[0-9.]+);)");
  std::smatch s;
  for (const auto& l : read_lines(p)) {
    if (std::regex_search(l, s, element))
      m[s[1].str() + " " + s[2].str()] = std::stod(s[3]);
    else if (std::regex_search(l, s, gauss))
      m["gues" + s[1].str() + " " + s[2].str() + " " + s[3].str()] = std::stod(s[4]);
    else if (std::regex_search(l, s, pair))
      m[s[1].str() + " " + s[2].str() + " " + s[3].str()] = std::stod(s[4]);
  }
  return m;
}

// Member initialisers run before the constructor's body, so old is saved before the move. The
// destructor restores it even when an ASSERT leaves the test early.
struct Cwd {
  fs::path old = fs::current_path();
  explicit Cwd(const fs::path& p) { fs::current_path(p); }
  ~Cwd() { fs::current_path(old); }
};

// Works both ways: a value in the working set must be in the file, and a zero must not be. The
// method that wrote the file must therefore still be loaded.
void check_every_entry(const std::map<std::string, double>& m) {
  const struct {
    const char* name;
    const E107* t;
  } items[] = {{"uss", &uss}, {"upp", &upp}, {"udd", &udd}, {"betas", &betas}, {"betap", &betap}, {"betad", &betad},
               {"zs", &zs},   {"zp", &zp},   {"zd", &zd},   {"zsn", &zsn},     {"zpn", &zpn},     {"zdn", &zdn},
               {"alp", &alp}, {"gss", &gss}, {"gsp", &gsp}, {"gpp", &gpp},     {"gp2", &gp2},     {"hsp", &hsp},
               {"poc_", &pocord}, {"polvo", &polvol}};
  int n = 0;
  for (int i = 1; i <= 107; ++i) {
    // An element with no sizeable zs, gss, first Gaussian or alp is skipped; a point ion with
    // nothing but alp is still checked.
    if (!(zs(i) >= 1e-20 || gss(i) >= 1e-20 || std::fabs(guess1(i, 1)) + std::fabs(alp(i)) >= 1e-20)) continue;
    for (const auto& it : items) {
      const double v = (*it.t)(i);
      const auto f = m.find(std::string(it.name) + " " + std::to_string(i));
      if (v == 0.0) {
        EXPECT_EQ(f, m.end()) << it.name << i;
        continue;
      }
      ASSERT_NE(f, m.end()) << it.name << i;
      // Allows for rounding to six decimals, half of 1e-6, and a trace more for binary arithmetic.
      EXPECT_NEAR(f->second, v, 5.000001e-7) << it.name << i;
      ++n;
    }
    for (int k = 1; k <= 4; ++k)
      for (int g = 1; g <= 3; ++g) {
        const double v = g == 1 ? guess1(i, k) : g == 2 ? guess2(i, k) : guess3(i, k);
        if (v == 0.0) continue;
        const auto f = m.find("gues" + std::to_string(g) + " " + std::to_string(i) + " " + std::to_string(k));
        ASSERT_NE(f, m.end()) << i << " " << k;
        EXPECT_NEAR(f->second, v, 5.000001e-7);
        ++n;
      }
  }
  for (int i = 1; i <= 100; ++i)
    for (int j = 1; j <= i; ++j) {
      const auto f = m.find("alpb " + std::to_string(i) + " " + std::to_string(j));
      // Pairs are written once, with the larger element number first, and only where alpb exceeds
      // 1e-4; xfac has no test of its own and follows alpb.
      if (!(alpb(i, j) > 1e-4)) {
        EXPECT_EQ(f, m.end());
        continue;
      }
      ASSERT_NE(f, m.end()) << i << "-" << j;
      EXPECT_NEAR(f->second, alpb(i, j), 5.000001e-7);
      EXPECT_NEAR(m.at("xfac " + std::to_string(i) + " " + std::to_string(j)), xfac(i, j), 5.000001e-7);
      n += 2;
    }
  // Guards against a nearly empty working set, with which the loops above would pass while proving
  // little.
  EXPECT_GT(n, 300);
}

TEST(Dep, EveryEntryOfTheWorkingSetIsWritten) {
  const fs::path dir = scratch("dep");
  Cwd here(dir);
  derive("PM6", "DEP");
  // Must stand after derive(), which would load the built-in value again, and before the file is
  // written.
  uss(6) = -50.123456;  // as an EXTERNAL= file would have changed it
  const auto out = output_of([] { create_parameters_for_pmx_c(fixed("parameters_for_PM6_C.cpp", 120), "6"); });
  EXPECT_TRUE(has_line(out, "  A new file called 'parameters_for_PM6_C.cpp' will be written"));
  const auto m = written_entries(dir / "parameters_for_PM6_C.cpp");
  check_every_entry(m);
  EXPECT_DOUBLE_EQ(m.at("uss 6"), -50.123456);
  const auto lines = read_lines(dir / "parameters_for_PM6_C.cpp");
  int par = 0;
  for (const auto& l : lines)
    if (l.find("// = PAR") != std::string::npos) {
      ++par;
      EXPECT_NE(l.find("( 99 - 1)"), std::string::npos) << l;
    }
  EXPECT_GT(par, 0);
  EXPECT_EQ(count_containing(lines, "constinit const E107 uss6 = set.uss;"), 1);
  EXPECT_EQ(count_containing(lines, "void alpb_and_xfac_pm6() {"), 1);
}

TEST(Dep, OtherMethodsWriteThePm6ModuleAndASecondJobRewritesIt) {
  const fs::path dir = scratch("dep_am1");
  Cwd here(dir);
  // No call to the writer is needed here: with DEP among the keywords, derive() leaves the file
  // behind by itself.
  derive("PM6", "DEP");
  const auto pm6 = read_lines(dir / "parameters_for_PM6_C.cpp");
  derive("AM1", "DEP");
  const auto lines = read_lines(dir / "parameters_for_PM6_C.cpp");
  EXPECT_LT(lines.size(), pm6.size());  // rewritten from the start, not appended
  EXPECT_EQ(count_containing(lines, "namespace parameters_for_pm6_c {"), 1);
  check_every_entry(written_entries(dir / "parameters_for_PM6_C.cpp"));
}

TEST(Dep, PkaFileOnlyWithCoefficients) {
  const fs::path dir = scratch("dep_pka");
  Cwd here(dir);
  derive("PM6");
  // Only the keywords change: the set was loaded without DEP, so no file exists yet and the direct
  // calls below decide what is written.
  job("PM6", "DEP PKA");
  // At 0.05 the coefficient counts as absent: neither file is written and no error is raised. At
  // 0.1 the PKA file appears, and karerr is set although the writing succeeded.
  uss(99) = 0.05;
  create_parameters_for_pmx_c(fixed("parameters_for_PM6_C.cpp", 120), "6");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_FALSE(fs::exists(dir / "parameters_for_PKA.cpp"));
  EXPECT_FALSE(fs::exists(dir / "parameters_for_PM6_C.cpp"));
  uss(99) = 0.1;
  output_of([] { create_parameters_for_pmx_c(fixed("parameters_for_PM6_C.cpp", 120), "6"); });
  EXPECT_TRUE(molkst_c::karerr);
  const auto lines = read_lines(dir / "parameters_for_PKA.cpp");
  EXPECT_EQ(count_containing(lines, "  c1 =        0.1000000;"), 1);
  EXPECT_EQ(count_containing(lines, "Data for pKa for Element"), 8);
  molkst_c::karerr = false;
  // Both globals are put back so that later tests start without the error flag and the made-up
  // coefficient.
  uss(99) = 0.0;
}

}  // namespace
