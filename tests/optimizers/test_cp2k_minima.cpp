// Minima and transition states of eigenvector following against CP2K's
// (cp2k/minima_<method>.txt and cp2k/ts_<method>.txt, written by
// cp2k/minima.py and cp2k/transition_states.py, run by hand): the heat
// equals CP2K's plus the change for exact Slater overlaps, and the bond
// lengths and angles agree.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "opt_fixture.h"

namespace karvo::opt_test {
namespace {

struct Minimum {
  std::string name;
  double heat = 0.0, change = 0.0;
  double imaginary = 0.0;  // transition states: CP2K's one imaginary frequency (cm-1, negative)
  std::vector<std::string> symbols;
  std::vector<double> xyz;
};

// The points of cp2k/<set>_<method>.txt; a transition state's line holds
// its imaginary frequency before the atom count.
std::vector<Minimum> minima(const std::string& method, const std::string& set = "minima") {
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/optimizers/cp2k/" + set + "_" + method + ".txt");
  std::vector<Minimum> v;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream head(line);
    Minimum m;
    int n = 0;
    head >> m.name >> m.heat >> m.change;
    if (set == "ts") head >> m.imaginary;
    head >> n;
    for (int i = 0; i < n && std::getline(in, line); ++i) {
      std::istringstream a(line);
      std::string el;
      double x, y, z;
      a >> el >> x >> y >> z;
      m.symbols.push_back(el);
      m.xyz.insert(m.xyz.end(), {x, y, z});
    }
    v.push_back(m);
  }
  return v;
}

using Cp2kMinimaTest = OptTest;

TEST_F(Cp2kMinimaTest, EigenvectorFollowingReachesCp2kMinima) {
  for (const char* method : {"am1", "pm6"}) {
    const std::vector<Minimum> set = minima(method);
    ASSERT_GE(set.size(), 8u) << method;
    for (const Minimum& m : set) {
      SCOPED_TRACE(std::string(method) + " " + m.name);
      const int n = static_cast<int>(m.symbols.size());
      // a start moved away from CP2K's minimum
      std::ostringstream g;
      g.precision(10);
      for (int i = 0; i < n; ++i) {
        g << m.symbols[i];
        for (int k = 0; k < 3; ++k) g << "  " << m.xyz[3 * i + k] + 0.03 * std::sin(1.3 * i + 0.7 * k + 0.4) << " 1";
        g << "\n";
      }
      const Result r = optimise(std::string(method) + " PRECISE GNORM=0.01", g.str());
      ASSERT_FALSE(r.failed);
      EXPECT_EQ(r.code, 15);
      EXPECT_NEAR(r.heat, m.heat + m.change, 0.005);
      Result ref;
      ref.xyz = m.xyz;
      auto bonded = [&](int i, int j) {
        const bool heavy = m.symbols[i - 1] == "S" || m.symbols[i - 1] == "Cl" || m.symbols[j - 1] == "S" ||
                           m.symbols[j - 1] == "Cl";
        return distance(ref, i, j) < (heavy ? 1.9 : 1.6);
      };
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j < i; ++j)
          if (bonded(i, j)) {
            EXPECT_NEAR(distance(r, i, j), distance(ref, i, j), 0.002) << i << "-" << j;
          }
      for (int c = 1; c <= n; ++c)
        for (int i = 1; i <= n; ++i)
          for (int j = 1; j < i; ++j)
            if (i != c && j != c && bonded(i, c) && bonded(j, c)) {
              EXPECT_NEAR(angle(r, i, c, j), angle(ref, i, c, j), 0.2) << i << "-" << c << "-" << j;
            }
    }
  }
}

TEST_F(Cp2kMinimaTest, TransitionStatesMatchCp2kDimerSearches) {
  // the bent and the near-planar starts of the data sets, atoms in CP2K's order
  const struct {
    const char* name;
    const char* geometry;
  } starts[] = {
      {"hcn_hnc", "C\nN  1.17 1\nH  1.20 1  70.0 1  0.0 0  1 2\n"},
      {"ammonia_inversion", "N\nH  1.00 1\nH  1.00 1  117.0 1  0.0 0  1 2\nH  1.00 1  117.0 1  160.0 1  1 2 3\n"},
  };
  for (const char* method : {"am1", "pm6"}) {
    const std::vector<Minimum> set = minima(method, "ts");
    ASSERT_EQ(set.size(), 2u) << method;
    for (const Minimum& m : set) {
      SCOPED_TRACE(std::string(method) + " " + m.name);
      EXPECT_LT(m.imaginary, -500.0);
      const char* geometry = nullptr;
      for (const auto& s : starts)
        if (m.name == s.name) geometry = s.geometry;
      ASSERT_NE(geometry, nullptr);
      const Result r = optimise(std::string(method) + " TS PRECISE GNORM=0.01", geometry);
      ASSERT_FALSE(r.failed);
      EXPECT_EQ(r.code, 15);
      EXPECT_NEAR(r.heat, m.heat + m.change, 0.005);
      Result ref;
      ref.xyz = m.xyz;
      const int n = static_cast<int>(m.symbols.size());
      ASSERT_EQ(numat, n);
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j < i; ++j) {
          EXPECT_NEAR(distance(r, i, j), distance(ref, i, j), 0.002) << i << "-" << j;
          for (int c = 1; c <= n; ++c)
            if (c != i && c != j) {
              EXPECT_NEAR(angle(r, i, c, j), angle(ref, i, c, j), 0.2) << i << "-" << c << "-" << j;
            }
        }
      // one negative force constant over the data set's internal coordinates
      const std::vector<double> e = hessian_eigenvalues(r.x);
      EXPECT_LT(e[0], -1.0);
      for (std::size_t i = 1; i < e.size(); ++i) EXPECT_GT(e[i], 1.0) << i;
    }
  }
}

}  // namespace
}  // namespace karvo::opt_test
