// The trajectory file and the three-point parabola of the print control.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "paths/paths.h"
#include "program_run.h"
#include "test_name.h"

namespace karvo {
namespace {

// Fixture for a two-atom system, numbers 17 and 1, which print as Cl and H. The writer takes its
// file name, atoms and step number from global module state, so that state is reset before and
// after each test and each test gets its own folder.
class Trajectory : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_state();
    dir = test_support::scratch_folder("karvo_traj_", test_support::test_name(), "");
    chanel_c::xyz_fn = (dir / "job.xyz").string();
    molkst_c::numat = molkst_c::nl_atoms = 2;
    common_arrays_c::nat.allocate(2);
    common_arrays_c::nat(1) = 17;
    common_arrays_c::nat(2) = 1;
    common_arrays_c::l_atom.allocate_fill(true, 2);
    molkst_c::step_num = 1;
  }
  void TearDown() override {
    reset_run_state();
    std::filesystem::remove_all(dir);
  }
  // Coordinates run x + 0.1 to x + 0.6, so every frame can be told from its digits: frame(7.0)
  // gives Cl 7.1, 7.2, 7.3. The counter itemp_1 is raised here, after the write.
  void frame(double x) {
    Array1<double> xyz(6), q(2);
    for (int i = 1; i <= 6; ++i) xyz(i) = x + 0.1 * i;
    write_trajectory(xyz, 1, q, 0.0, 0.0, 0.0, 0.0);
    ++molkst_c::itemp_1;
  }
  // The unit is closed first so that everything written has reached the file before it is read
  // back.
  std::vector<std::string> lines() {
    files::close_unit(chanel_c::ixyz);
    return test_support::lines_of(test_support::slurp(dir / "job.xyz"));
  }
  std::filesystem::path dir;
};

TEST_F(Trajectory, FrameLayout) {
  Array1<double> xyz(6), q(2);
  // The last value has six decimals, to show rounding to five: -123.456789 prints as -123.45679.
  const double v[6] = {1.5, -0.25, 10.0, 0.0, 0.0, -123.456789};
  for (int i = 1; i <= 6; ++i) xyz(i) = v[i - 1];
  write_trajectory(xyz, 1, q, -10.0, 1.0, 5.0, 0.1);
  const auto l = lines();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "     2 ");
  EXPECT_EQ(l[1], " DRC ");
  EXPECT_EQ(l[2], "   Cl        1.50000       -0.25000       10.00000");
  EXPECT_EQ(l[3], "    H        0.00000        0.00000     -123.45679");
}

// Five whole frames and a sixth cut short: five come back, last first,
// each with every digit it had; frames written later follow them.
TEST_F(Trajectory, ReversalKeepsTheWholeFramesInReverseOrder) {
  for (int f = 1; f <= 6; ++f) frame(f);
  files::close_unit(chanel_c::ixyz);
  std::vector<std::string> before = test_support::lines_of(test_support::slurp(dir / "job.xyz"));
  before.pop_back();  // the sixth frame loses its last atom line
  {
    std::ofstream out(dir / "job.xyz");
    for (const auto& l : before) out << l << "\n";
  }
  // The file was rewritten behind the unit's back, so it is reopened at its end before the
  // reversal is asked for.
  files::open_unit(chanel_c::ixyz, chanel_c::xyz_fn, "old", "formatted", "append");
  Array1<double> none;
  write_trajectory(none, 2, none, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(molkst_c::itemp_1, 5);
  frame(7.0);
  const auto l = lines();
  ASSERT_EQ(l.size(), 5u * 4u + 4u);
  // With f = 0 the atom lines come from before[18] and before[19], the fifth frame; with f = 4
  // from before[2] and before[3], the first.
  for (int f = 0; f < 5; ++f) {
    EXPECT_EQ(l[4 * f], "     2 ");
    EXPECT_EQ(l[4 * f + 1], "  reversed ");
    // frame 5 - f of the original, atom lines as written
    EXPECT_EQ(l[4 * f + 2], before[4 * (4 - f) + 2]);
    EXPECT_EQ(l[4 * f + 3], before[4 * (4 - f) + 3]);
  }
  EXPECT_EQ(l[21], " DRC ");
  EXPECT_EQ(l[22], "   Cl        7.10000        7.20000        7.30000");
}

// A new job starts the file afresh.
TEST_F(Trajectory, NextJobOverwritesTheFile) {
  frame(1.0);
  frame(2.0);
  // Frames 1 and 2 share a step number; the changed one makes the next write start over, leaving
  // four lines.
  molkst_c::step_num = 2;
  frame(3.0);
  const auto l = lines();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[2], "   Cl        3.10000        3.20000        3.30000");
}

TEST(Quadr, FitsTheParabolaThroughThreePoints) {
  struct Case {
    double a, b, c, t1, t2;
  };
  for (const Case& k : {Case{1.0, -2.0, 0.5, 0.02, 0.05}, Case{-59.2, 3.1, -7.5, 0.3, 0.55},
                        Case{0.0, 0.0, 1.0e-6, 2.0, 4.5}}) {
    auto f = [&](double t) { return k.a + k.b * t + k.c * t * t; };
    double a, b, c;
    // First case: the values 1, 0.9602 and 0.90125 have slopes -1.99 and -1.975 from t = 0, so c =
    // 0.015 / 0.03 = 0.5 and b = -1.99 - 0.5 * 0.02 = -2.
    quadr(f(0.0), f(k.t1), f(k.t2), k.t1, k.t2, a, b, c);
    EXPECT_NEAR(a, k.a, 1e-12);
    // The tolerances widen from a to c because rounding errors are divided by the small times,
    // once for b and twice for c.
    EXPECT_NEAR(b, k.b, 1e-9);
    EXPECT_NEAR(c, k.c, 1e-8);
  }
}

}  // namespace
}  // namespace karvo
