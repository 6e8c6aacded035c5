// The MEP file of formaldehyde (C=O along x, in the x-y plane) as a reader
// sees it: the map mirrors in y, points within 0.5 Angstrom of a hydrogen or
// 0.6 of another atom carry 999.00000 and no others do, and the refined
// minimum lies at or below the lowest grid value near the oxygen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "test_name.h"

namespace {

const char* formaldehyde =
    "C 0.0 0 0.0 0 0.0 0\n"
    "O 1.21 0 0.0 0 0.0 0\n"
    "H -0.55 0 0.94 0 0.0 0\n"
    "H -0.55 0 -0.94 0 0.0 0\n\n";

struct Files {
  std::vector<std::string> mep, out;
};

Files run(const std::string& keywords) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("karvo_" + karvo::test_support::test_name() + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_EQ(karvo::test_support::run_program(dir, "h2co", keywords + "\nformaldehyde\n\n" + formaldehyde, 120), 0);
  Files r;
  for (auto [name, v] : {std::pair{"h2co.mep", &r.mep}, std::pair{"h2co.out", &r.out}}) {
    std::ifstream in(dir / name);
    std::string l;
    while (std::getline(in, l)) v->push_back(l);
  }
  std::filesystem::remove_all(dir);
  return r;
}

// The UMIN of the oxygen's line in the minima table.
double oxygen_minimum(const std::vector<std::string>& out) {
  for (const auto& l : out)
    if (l.rfind("     2   O", 0) == 0) return std::stod(l.substr(12, 9));
  return NAN;
}

TEST(MepFile, MapMirrorsAndSkipsThePointsNearAtoms) {
  const Files r = run("AM1 1SCF PMEP PRTMEP");
  ASSERT_GT(r.mep.size(), 13u);
  std::istringstream head(r.mep[0]);
  int natoms, nx, ny;
  double x0, y0, step;
  head >> natoms >> nx >> ny >> x0 >> y0 >> step;
  ASSERT_EQ(natoms, 4);
  // Atom lines: plane coordinates, centred.
  std::vector<double> ax, ay;
  std::vector<int> el;
  for (int a = 0; a < natoms; ++a) {
    std::istringstream s(r.mep[9 + a]);
    int num, z;
    double x, y;
    s >> num >> z >> x >> y;
    el.push_back(z);
    ax.push_back(x);
    ay.push_back(y);
  }
  std::vector<double> v;
  for (std::size_t i = 9 + natoms; i < r.mep.size(); ++i) {
    std::istringstream s(r.mep[i]);
    double x;
    while (s >> x) v.push_back(x);
  }
  ASSERT_EQ(v.size(), static_cast<std::size_t>(nx) * ny);
  double gridmin = 1e30;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const double val = v[static_cast<std::size_t>(i) * ny + j];
      EXPECT_NEAR(val, v[static_cast<std::size_t>(i) * ny + (ny - 1 - j)], 1e-6) << i << " " << j;
      const double x = x0 + step * i, y = y0 + step * j;
      bool near = false;
      for (int a = 0; a < natoms; ++a) {
        const double d2 = (x - ax[a]) * (x - ax[a]) + (y - ay[a]) * (y - ay[a]);
        if (d2 < (el[a] == 1 ? 0.25 : 0.36) - 1e-9) near = true;
      }
      EXPECT_EQ(val == 999.0, near) << i << " " << j;
      if (val != 999.0) gridmin = std::min(gridmin, val);
    }
  // The map's lowest value is the oxygen's minimum of the table (F9.1).
  EXPECT_NEAR(oxygen_minimum(r.out), gridmin, 0.051);
}

TEST(MepFile, RefinedMinimumLiesAtOrBelowTheGridMinimum) {
  const double grid = oxygen_minimum(run("AM1 1SCF PMEP").out);
  const Files refined = run("AM1 1SCF PMEP MINMEP");
  const double fine = oxygen_minimum(refined.out);
  ASSERT_FALSE(std::isnan(grid));
  EXPECT_LE(fine, grid);
  EXPECT_GT(fine, grid - 1.0);
  // Within one grid step of the grid minimum: compare the printed positions.
  auto position = [](const std::vector<std::string>& out) -> double {
    for (const auto& l : out)
      if (l.rfind("     2   O", 0) == 0) return std::stod(l.substr(35, 9));
    return NAN;
  };
  EXPECT_NEAR(position(refined.out), position(run("AM1 1SCF PMEP").out), 0.1 + 1e-9);
}

}  // namespace
