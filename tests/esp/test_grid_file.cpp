// The potential grid file as a reader sees it: the CUBE layout (x slowest,
// z fastest) and the ESPGRID layout (z slowest, x fastest) of water, read
// back by small parsers; water lies in the plane z = 0 of a box symmetric in
// z, so the values mirror in z in the order each layout promises.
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

const char* water =
    "O 0.0 0 0.0 0 0.0 0\n"
    "H 0.9572 0 0.0 0 0.0 0\n"
    "H -0.2399 0 0.9266 0 0.0 0\n\n";

std::vector<std::string> run(const std::string& keywords) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("karvo_" + karvo::test_support::test_name() + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_EQ(karvo::test_support::run_program(dir, "water", keywords + "\nwater\n\n" + water, 120), 0);
  std::vector<std::string> lines;
  std::ifstream in(dir / "water.grd");
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  std::filesystem::remove_all(dir);
  return lines;
}

std::vector<double> numbers(const std::vector<std::string>& lines, std::size_t from) {
  std::vector<double> v;
  for (std::size_t i = from; i < lines.size(); ++i) {
    std::istringstream s(lines[i]);
    double x;
    while (s >> x) v.push_back(x);
  }
  return v;
}

TEST(GridFile, CubeLayout) {
  const auto l = run("PM6 1SCF ESP CUBE");
  ASSERT_GT(l.size(), 9u);
  EXPECT_EQ(l[0], " 4 Density");
  EXPECT_EQ(l[1], " Electron density from Total SCF Density");
  EXPECT_EQ(l[2], "    3   -8.453345   -8.000000   -8.000000");
  EXPECT_EQ(l[3].substr(0, 5), "   60");
  EXPECT_EQ(l[6], "    8    8.000000    0.000000    0.000000    0.000000");
  EXPECT_EQ(l[7], "    1    1.000000    1.808846    0.000000    0.000000");
  // 60 slabs of 3600 values, five a line: 720 lines a slab.
  EXPECT_EQ(l.size(), 9u + 60u * 720u);
  const auto v = numbers(l, 9);
  ASSERT_EQ(v.size(), 216000u);
  const int n = 60;
  for (int ix = 0; ix < n; ix += 7)
    for (int jy = 0; jy < n; jy += 5)
      for (int kz = 0; kz < n / 2; ++kz)
        ASSERT_NEAR(v[(ix * n + jy) * n + kz], v[(ix * n + jy) * n + (n - 1 - kz)],
                    1e-3 * std::fabs(v[(ix * n + jy) * n + kz]) + 1e-7);
}

TEST(GridFile, EspgridLayout) {
  const auto l = run("PM6 1SCF ESP ESPGRID=80");
  ASSERT_GT(l.size(), 4u);
  EXPECT_EQ(l[1].substr(0, 5), "   80");
  // One value a line, z outermost, x fastest.
  const auto v = numbers(l, 4);
  const int n = 80;
  ASSERT_EQ(v.size(), static_cast<std::size_t>(n) * n * n);
  EXPECT_EQ(l.size(), 4u + 512000u);
  for (int kz = 0; kz < n / 2; ++kz)
    for (int jy = 0; jy < n; jy += 9)
      for (int ix = 0; ix < n; ix += 11)
        ASSERT_NEAR(v[(kz * n + jy) * n + ix], v[((n - 1 - kz) * n + jy) * n + ix],
                    1e-3 * std::fabs(v[(kz * n + jy) * n + ix]) + 1e-7);
  // The box spans 16 bohr beyond the atoms: the x step in Angstrom.
  std::istringstream s(l[1]);
  int count;
  double step;
  s >> count >> step;
  EXPECT_NEAR(step, (0.9572 + 0.2399 + 16 * 0.529177210903) / 79, 2e-6);
}

}  // namespace
