// The limited-memory optimiser: the same minimum as the others, its step
// limits, the best point it returns, and its restart record.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "optimizers/lbfgs_routines.h"
#include "opt_fixture.h"
#include "program_run.h"

namespace karvo::opt_test {
namespace {

const char* ammonia = "N\nH  1.15 1\nH  1.05 1  95.0 1  0.0 0  1 2\nH  1.10 1  100.0 1  115.0 1  1 2 3\n";

using LbfgsTest = OptTest;

TEST_F(LbfgsTest, EveryOptimiserFindsTheSameMinimum) {
  const Result ref = optimise("AM1 GNORM=0.01", ammonia);
  ASSERT_EQ(ref.code, 15);
  // the gradient-norm minimisers find the stationary point nearest the start, here the minimum
  for (const char* keys : {"AM1 BFGS GNORM=0.01", "AM1 LBFGS GNORM=0.01", "AM1 NLLSQ GNORM=0.01", "AM1 SIGMA GNORM=0.01"}) {
    SCOPED_TRACE(keys);
    const Result r = optimise(keys, ammonia);
    ASSERT_FALSE(r.failed);
    EXPECT_NEAR(r.heat, ref.heat, 0.002);
    for (int h = 2; h <= 4; ++h) EXPECT_NEAR(distance(r, 1, h), distance(ref, 1, h), 0.001);
    EXPECT_NEAR(angle(r, 2, 1, 3), angle(ref, 2, 1, 3), 0.1);
    EXPECT_NEAR(angle(r, 2, 1, 4), angle(ref, 2, 1, 4), 0.1);
    EXPECT_NEAR(angle(r, 3, 1, 4), angle(ref, 3, 1, 4), 0.1);
  }
}

TEST_F(LbfgsTest, StepLimits) {
  Array1<double> previous(3), x(3);
  Fixed1<double, 10> history;
  history.fill(1.0);
  previous.fill(1.0);
  // one component moved by 0.5 is cut to 0.2; the others keep their move
  x(1) = 1.5;
  x(2) = 0.9;
  x(3) = 1.1;
  lbfgs_limit_step(x, previous, 3, history, 0);
  EXPECT_DOUBLE_EQ(x(1), 1.2);
  EXPECT_DOUBLE_EQ(x(2), 0.9);
  EXPECT_DOUBLE_EQ(x(3), 1.1);
  // with a history of short steps (the first three entries with n = 3) the
  // whole step is held to twice their root mean square
  for (int i = 1; i <= 3; ++i) history(i) = 0.01;
  x(1) = 1.0 + 0.1;
  x(2) = 1.0;
  x(3) = 1.0;
  lbfgs_limit_step(x, previous, 3, history, 5);
  EXPECT_NEAR(x(1), 1.02, 1.0e-12);
  EXPECT_NEAR(history(6), 0.02, 1.0e-12);
}

// The heats of the progress lines printed since a position of the output.
std::vector<double> heats(const std::string& text) {
  std::vector<double> v;
  const std::regex cycle(" CYCLE: +[0-9]+ .* HEAT: *(-?[0-9.]+)");
  for (const std::string& l : test_support::lines_of(text)) {
    std::smatch m;
    if (std::regex_search(l, m, cycle)) v.push_back(std::stod(m[1]));
  }
  return v;
}

TEST_F(LbfgsTest, ReturnsTheLowestPointSeen) {
  // a start whose early steps overshoot: stopped after each of a few
  // cycle counts, the point returned is the lowest evaluated
  for (int cycles : {2, 3, 4}) {
    SCOPED_TRACE(cycles);
    const std::size_t from = output().size();
    const Result r = optimise("AM1 LBFGS CYCLES=" + std::to_string(cycles),
                              "O\nO  1.40 1\nH  1.00 1  100.0 1  0.0 0  2 1\nH  0.95 1  105.0 1  130.0 1  1 2 3\n");
    EXPECT_EQ(r.code, -1);
    const std::vector<double> h = heats(said_since(from));
    ASSERT_EQ(static_cast<int>(h.size()), cycles);
    EXPECT_NEAR(r.heat, *std::min_element(h.begin(), h.end()), 1.0e-4);
  }
}

TEST_F(LbfgsTest, StoppedByCyclesResumes) {
  const Result ref = optimise("AM1 LBFGS GNORM=0.01", ammonia);
  const std::size_t from = output().size();
  const Result stopped = optimise("AM1 LBFGS GNORM=0.01 CYCLES=5", ammonia);
  EXPECT_EQ(stopped.code, -1);
  EXPECT_NE(said_since(from).find("NUMBER OF CYCLES EXCEEDED.  NOW GOING TO FINAL"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(path("job.res")));
  const Result resumed = optimise("AM1 LBFGS GNORM=0.01 RESTART", ammonia);
  ASSERT_FALSE(resumed.failed);
  EXPECT_NEAR(resumed.heat, ref.heat, 0.001);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(resumed.x[i], ref.x[i], 0.0005);
}

TEST_F(LbfgsTest, FaultyRestartFiles) {
  optimise("AM1 LBFGS CYCLES=1",
           "C\nH  1.15 1\nH  1.05 1  105.0 1  0.0 0  1 2\nH  1.10 1  112.0 1  120.0 1  1 2 3\n"
           "H  1.08 1  110.0 1  240.0 1  1 2 3\n");
  const std::string methane = test_support::slurp(path("job.res"));
  optimise("AM1 LBFGS CYCLES=1", ammonia);
  const std::string good = test_support::slurp(path("job.res"));
  const std::vector<std::string> recs = records(good);
  ASSERT_EQ(recs.size(), 3u);
  struct Case {
    std::string name, bytes, message;
  } cases[] = {
      {"another molecule", methane, " Restart file read in does not match current data set"},
      {"cut after record 1", recs[0], "NO RESTART FILE EXISTS!"},
      {"cut after record 2", recs[0] + recs[1], "RESTART FILE EXISTS, BUT IS CORRUPT"},
      {"cut inside record 3", recs[0] + recs[1] + recs[2].substr(0, 100), "RESTART FILE EXISTS, BUT IS CORRUPT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("job.res", c.bytes);
    const std::size_t from = output().size();
    const Result r = optimise("AM1 LBFGS GNORM=0.01 RESTART", ammonia);
    EXPECT_TRUE(r.failed);
    EXPECT_NE(said_since(from).find(c.message), std::string::npos) << said_since(from);
    karerr = false;
  }
}

}  // namespace
}  // namespace karvo::opt_test
