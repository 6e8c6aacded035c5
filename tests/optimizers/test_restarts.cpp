// Every optimiser stopped by its cycle limit, its time limit or a line in
// the stop file writes its record and skips the final print; RESTART
// resumes it to the result of an uninterrupted run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "opt_fixture.h"

namespace karvo::opt_test {
namespace {

class RestartTest : public OptTest {
 public:
  void fresh_clock() {
    files::close_unit(chanel_c::iend);
    std::filesystem::remove(path("job.end"));
    reset_clock_state();
  }
};

TEST_F(RestartTest, EveryOptimiserResumes) {
  const char* water = "O\nH  1.10 1\nH  0.90 1  130.0 1  0.0 0  1 2\n";
  const char* hcn = "C\nN  1.17 1\nH  1.20 1  70.0 1  0.0 0  1 2\n";
  struct Optimiser {
    const char* keys;
    const char* geometry;
  } optimisers[] = {{"AM1 BFGS GNORM=0.01", water},
                    {"AM1 LBFGS GNORM=0.01", water},
                    {"AM1 NLLSQ GNORM=0.01", hcn},
                    {"AM1 SIGMA GNORM=0.01", hcn}};
  struct Stop {
    const char* name;
    const char* keys;
    std::function<void()> before;
  } stops[] = {
      {"cycle limit", " CYCLES=1", nullptr},
      {"time limit", "", [] { tleft = 1.0e-9; }},
      {"stop file", "", [] { std::ofstream(trim(chanel_c::end_fn)) << "stop\n"; }},
  };
  for (const Optimiser& o : optimisers) {
    fresh_clock();
    const Result ref = optimise(o.keys, o.geometry);
    ASSERT_FALSE(ref.failed) << o.keys;
    for (const Stop& s : stops) {
      SCOPED_TRACE(std::string(o.keys) + ", " + s.name);
      std::filesystem::remove(path("job.res"));
      fresh_clock();
      const Result stopped = optimise(std::string(o.keys) + s.keys, o.geometry, "", s.before);
      ASSERT_FALSE(stopped.failed);
      EXPECT_EQ(stopped.code, -1);
      ASSERT_TRUE(std::filesystem::exists(path("job.res")));
      fresh_clock();
      const Result resumed = optimise(std::string(o.keys) + " RESTART", o.geometry);
      ASSERT_FALSE(resumed.failed);
      // A resumed BFGS may end on the stationary heat where the run without
      // a stop passed its gradient test; it then says so (8), at the same point.
      if (resumed.code != ref.code) {
        EXPECT_EQ(resumed.code, 8) << ref.code;
      }
      EXPECT_NEAR(resumed.heat, ref.heat, 0.001);
      for (int i = 1; i <= numat; ++i)
        for (int j = 1; j < i; ++j) EXPECT_NEAR(distance(resumed, i, j), distance(ref, i, j), 0.0005);
    }
  }
}

}  // namespace
}  // namespace karvo::opt_test
