// Reaction paths and grids against CP2K (AM1, numbers stored in cp2k/ by
// paths_cp2k.py): the butane torsion over a list and in fixed steps, the
// ethane barrier, and the water grid with its table, plot file and SMOOTH.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "paths/path_run.h"

namespace karvo {
namespace {

using path_test::Output;
namespace pt = path_test;

struct Cp2kMinimum {
  std::string molecule;
  int target;
  double reached, heat, overlap;
};

std::vector<Cp2kMinimum> cp2k_torsions() {
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/paths/cp2k/torsions_am1.txt");
  std::vector<Cp2kMinimum> v;
  std::string l;
  while (std::getline(in, l)) {
    if (l.empty() || l[0] == '#') continue;
    std::istringstream s(l);
    Cp2kMinimum m;
    s >> m.molecule >> m.target >> m.reached >> m.heat >> m.overlap;
    v.push_back(m);
  }
  return v;
}

// CP2K's heat with exact Slater overlaps in its resonance integrals, the
// form the methods are defined in.
double exact(const Cp2kMinimum& m) { return m.heat + m.overlap; }

TEST(TorsionPath, ButaneListAndFixedStepsFollowCp2kRestrainedMinima) {
  const Output list = vib_test::run(pt::job_data_set("path_butane_list/butane.kar"));
  const Output steps = vib_test::run(pt::job_data_set("path_butane_step/butane.kar"));
  const std::vector<double> a = pt::final_heats(list), b = pt::step_table_heats(steps);
  std::vector<Cp2kMinimum> ref;
  for (const auto& m : cp2k_torsions())
    if (m.molecule == "butane") ref.push_back(m);
  ASSERT_EQ(ref.size(), 7u);
  ASSERT_EQ(a.size(), 7u) << list.text;
  ASSERT_EQ(b.size(), 7u) << steps.text;
  // CP2K holds the dihedral within 0.02 degree of its target.
  for (const auto& m : ref) EXPECT_NEAR(m.reached, m.target, 0.02);
  for (int i = 0; i < 7; ++i) {
    const double cp2k = exact(ref[i]) - exact(ref[6]);
    EXPECT_NEAR(a[i] - a[6], cp2k, 0.03) << ref[i].target << " degrees";
    EXPECT_NEAR(b[i] - b[6], cp2k, 0.03) << ref[i].target << " degrees";
    EXPECT_NEAR(a[i] - a[6], b[i] - b[6], 0.01) << ref[i].target << " degrees";
  }
}

TEST(TorsionPath, EthaneBarrierIsCp2kEclipsedLessStaggered) {
  const std::string data =
      "AM1 GNORM=0.05\nEthane, H-C-C-H from staggered to eclipsed\n\n"
      "C\n"
      "C  1.52 1    0.0 0    0.0 0   1 0 0\n"
      "H  1.10 1  110.0 1    0.0 0   1 2 0\n"
      "H  1.10 1  110.0 1   60.0 -1  2 1 3\n"
      "H  1.10 1  110.0 1  120.0 1   1 2 3\n"
      "H  1.10 1  110.0 1  240.0 1   1 2 3\n"
      "H  1.10 1  110.0 1  120.0 1   2 1 4\n"
      "H  1.10 1  110.0 1  240.0 1   2 1 4\n\n"
      "0\n\n";
  const Output o = vib_test::run(data);
  const std::vector<double> h = pt::final_heats(o);
  ASSERT_EQ(h.size(), 2u) << o.text;
  double staggered = 0.0, eclipsed = 0.0;
  for (const auto& m : cp2k_torsions())
    if (m.molecule == "ethane") (m.target == 60 ? staggered : eclipsed) = exact(m);
  EXPECT_NEAR(h[1] - h[0], eclipsed - staggered, 0.02);
  EXPECT_GT(h[1] - h[0], 1.0);  // a barrier, not a second minimum
}

struct GridReference {
  double r1, r2, angle, karvo, cp2k, overlap;
};

TEST(Grid, WaterTableIsSymmetricAgreesWithCp2kAndMatchesThePlotFile) {
  namespace fs = std::filesystem;
  const fs::path dir = vib_test::scratch_dir("grid");
  const Output o = vib_test::run_in(dir, "water", pt::job_data_set("path_water_grid/water.kar"));
  const auto h = pt::grid_points(o);
  ASSERT_EQ(h.size(), 49u) << o.text;
  for (const auto& [key, heat] : h) EXPECT_NEAR(heat, h.at({key.second, key.first}), 0.005);
  // Heats relative to (0.95, 0.95) against CP2K at the printed geometries.
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/paths/cp2k/grid_am1.txt");
  std::vector<GridReference> ref;
  std::string l;
  while (std::getline(in, l))
    if (!l.empty() && l[0] != '#') {
      std::istringstream s(l);
      GridReference g;
      s >> g.r1 >> g.r2 >> g.angle >> g.karvo >> g.cp2k >> g.overlap;
      ref.push_back(g);
    }
  ASSERT_EQ(ref.size(), 49u);
  const double base = h.at({950, 950});
  double cp2k_base = 0.0;
  for (const auto& g : ref)
    if (std::lround(g.r1 * 1000) == 950 && std::lround(g.r2 * 1000) == 950) cp2k_base = g.cp2k + g.overlap;
  for (const auto& g : ref) {
    const double mine = h.at({std::lround(g.r1 * 1000), std::lround(g.r2 * 1000)});
    EXPECT_NEAR(mine - base, g.cp2k + g.overlap - cp2k_base, 0.05) << g.r1 << " " << g.r2;
  }
  // The plot file: R x C lines of three numbers, the rows and heats of the table.
  std::vector<std::vector<double>> table;
  std::size_t i = 0;
  while (i < o.lines.size() && o.lines[i].find("WHOLE OF GRID") == std::string::npos) ++i;
  for (i += 4; i < o.lines.size() && o.lines[i].find("TOTAL CPU") == std::string::npos; ++i) {
    const auto v = pt::numbers_of(o.lines[i]);
    if (v.size() == 8) table.push_back(v);
  }
  ASSERT_EQ(table.size(), 7u) << o.text;
  std::ifstream ump(dir / "water.ump");
  std::vector<std::vector<double>> lines;
  while (std::getline(ump, l)) lines.push_back(pt::numbers_of(l));
  ASSERT_EQ(lines.size(), 49u);
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      const auto& u = lines[static_cast<std::size_t>(7 * r + c)];
      ASSERT_EQ(u.size(), 3u);
      EXPECT_DOUBLE_EQ(u[0], table[r][0]);
      EXPECT_NEAR(u[1], 0.85 + 0.05 * c, 1e-9);
      EXPECT_DOUBLE_EQ(u[2], table[r][c + 1]);
    }
  fs::remove_all(dir);
}

TEST(Grid, SmoothKeepsTheLowestHeatOfEverySweep) {
  std::string data = pt::job_data_set("path_water_grid/water.kar");
  data.replace(data.find("POINT1=7 POINT2=7"), 17, "POINT1=4 POINT2=4 SMOOTH");
  const Output o = vib_test::run(data);
  EXPECT_TRUE(o.has(" Survey complete.  About to print points"));
  // Lines of the sweeps: both values, the heat, points visited and left.
  std::map<std::pair<long, long>, double> first, lowest;
  for (const auto& l : o.lines) {
    if (l.rfind(" :", 0) != 0) continue;
    const auto v = pt::numbers_of(l.substr(2));
    if (v.size() != 5) continue;
    const std::pair<long, long> key{std::lround(v[0] * 1000), std::lround(v[1] * 1000)};
    if (v[3] <= 16) first[key] = v[2];
    lowest[key] = lowest.count(key) ? std::min(lowest[key], v[2]) : v[2];
    EXPECT_EQ(v[3] + v[4], 64);
  }
  ASSERT_EQ(first.size(), 16u) << o.text;
  const auto final_heats = pt::grid_points(o);
  ASSERT_EQ(final_heats.size(), 16u);
  for (const auto& [key, heat] : final_heats) {
    EXPECT_LE(heat, first.at(key) + 1e-9);
    EXPECT_NEAR(heat, lowest.at(key), 1e-6);
  }
}

// Heats of at most 9.9 in size, in the first grid of a run, take the
// narrowest table (8 characters a number), in the output and the plot file.
TEST(Grid, SmallHeatsGetTheNarrowestTable) {
  namespace fs = std::filesystem;
  const fs::path dir = vib_test::scratch_dir("narrow");
  const Output o = vib_test::run_in(
      dir, "ammonia", test_support::slurp(std::string(KARVO_SOURCE_DIR) + "/tests/paths/data/ammonia_grid.kar"));
  for (const char* l : {"             0.950   1.000   1.050   1.100", "     0.950  -5.008  -6.146  -4.984  -2.023",
                        "     1.100  -2.023  -3.163  -1.991   0.988"})
    EXPECT_NE(std::find(o.lines.begin(), o.lines.end(), l), o.lines.end()) << l << "\n" << o.text;
  const auto ump = test_support::lines_of(test_support::slurp(dir / "ammonia.ump"));
  ASSERT_EQ(ump.size(), 16u);
  EXPECT_EQ(ump[0], "    0.950    0.950  -5.008");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace karvo
