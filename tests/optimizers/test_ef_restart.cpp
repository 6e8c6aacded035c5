// Eigenvector following stopped by its cycle limit, its time limit, the
// stop file or inside its start Hessian, resumed with RESTART; periodic
// dumps; and restart files that do not fit the data set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "main/setup.h"
#include "opt_fixture.h"
#include "program_run.h"

namespace karvo::opt_test {
namespace {

// The first flag after each number marks a variable, so this start has three: two bonds and the
// angle. Runs from it are compared with an uninterrupted run from the same start.
const char* water = "O\nH  1.10 1\nH  0.90 1  130.0 1  0.0 0  1 2\n";
// The same numbers as water, but the angle has flag 0. That leaves two variables, so a record
// written for water's three must be refused.
const char* water_angle_fixed = "O\nH  1.10 1\nH  0.90 1  130.0 0  0.0 0  1 2\n";
const char* ammonia = "N\nH  1.15 1\nH  1.05 1  95.0 1  0.0 0  1 2\nH  1.10 1  100.0 1  115.0 1  1 2 3\n";

class EfRestartTest : public OptTest {
 public:
  // Puts back what a stopped run leaves behind. The stop file's unit is closed before the file is
  // removed, and without the removal the next job would be stopped as well.
  void restart_clock() {
    files::close_unit(chanel_c::iend);
    std::filesystem::remove(path("job.end"));
    reset_clock_state();
  }
  // The loop runs over ref's variables, so r must hold at least as many. Angles are in radians,
  // where 0.0005 is about 0.03 degrees.
  void expect_same(const Result& r, const Result& ref) {
    EXPECT_EQ(r.code, ref.code);
    EXPECT_NEAR(r.heat, ref.heat, 0.001);
    for (std::size_t i = 0; i < ref.x.size(); ++i) EXPECT_NEAR(r.x[i], ref.x[i], 0.0005) << i;
  }
};

TEST_F(EfRestartTest, StoppedJobsResumeToTheUninterruptedResult) {
  const Result ref = optimise("AM1 GNORM=0.01", water);
  ASSERT_EQ(ref.code, 15);
  struct Case {
    const char* name;
    const char* keys;
    // Handed to optimise as its hook to bring about the stop; null where the keywords alone do it.
    void (*before)();
    const char* printed;
  } cases[] = {
      {"cycle limit", "AM1 GNORM=0.01 CYCLES=3", nullptr, "EXCESS NUMBER OF OPTIMIZATION CYCLES"},
      {"time limit", "AM1 GNORM=0.01", [] { tleft = 1.0e-9; }, "NOT ENOUGH TIME FOR ANOTHER CYCLE"},
      {"stop file", "AM1 GNORM=0.01",
       [] { std::ofstream(trim(chanel_c::end_fn)) << "stop\n"; }, "JOB STOPPED BY OPERATOR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed so that the later check proves this case wrote its own record.
    std::filesystem::remove(path("job.res"));
    restart_clock();
    // The output grows from job to job. Searching only from this mark keeps text of earlier runs
    // from satisfying the checks.
    const std::size_t from = output().size();
    const Result stopped = optimise(c.keys, water, "", c.before ? std::function<void()>(c.before) : nullptr);
    ASSERT_FALSE(stopped.failed);
    // A stop that can be resumed is no failure: failed stays false and the code is -1.
    EXPECT_EQ(stopped.code, -1);
    const std::string text = said_since(from);
    EXPECT_NE(text.find(c.printed), std::string::npos);
    EXPECT_NE(text.find("CURRENT VALUE OF GRADIENT NORM"), std::string::npos);
    EXPECT_NE(text.find("CURRENT VALUE OF GEOMETRY"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(path("job.res")));
    EXPECT_TRUE(std::filesystem::exists(path("job.den")));
    restart_clock();
    const std::size_t again = output().size();
    // Neither the hook nor CYCLES=3 is given again, so the resumed job can run on to convergence.
    const Result resumed = optimise("AM1 GNORM=0.01 RESTART", water);
    ASSERT_FALSE(resumed.failed);
    EXPECT_NE(said_since(again).find("RESTARTING OPTIMIZATION AT STEP"), std::string::npos);
    expect_same(resumed, ref);
  }
}

TEST_F(EfRestartTest, CycleCountCarriesOverARestart) {
  // 3 cycles, then CYCLES=2 more: the count resumes at 3 and stops at 5
  optimise("AM1 GNORM=0.01 CYCLES=3", water);
  const std::size_t from = output().size();
  // CYCLES counts the cycles of this run, not the total: 3 done plus 2 allowed ends at 5. Taken as
  // a total, 2 would already be exceeded at the start.
  const Result r = optimise("AM1 GNORM=0.01 CYCLES=2 RESTART", water);
  EXPECT_EQ(r.code, -1);
  const std::string text = said_since(from);
  EXPECT_NE(text.find("RESTARTING OPTIMIZATION AT STEP     3"), std::string::npos);
  EXPECT_NE(text.find(" CYCLE:     4 "), std::string::npos);
  EXPECT_NE(text.find(" CYCLE:     5 "), std::string::npos);
  EXPECT_EQ(text.find(" CYCLE:     6 "), std::string::npos);
}

TEST_F(EfRestartTest, PeriodicDumpRestarts) {
  const Result ref = optimise("AM1 GNORM=0.01", water);
  std::filesystem::remove(path("job.res"));
  // DUMP=0: a record after every cycle, and the line that says so
  const std::size_t from = output().size();
  // The job still converges with code 15, so the record comes from a dump on the way and not from
  // a stop.
  const Result dumped = optimise("AM1 GNORM=0.01", water, "", [] { tdump = 0.0; });
  EXPECT_EQ(dumped.code, 15);
  EXPECT_NE(said_since(from).find(" RESTART FILE WRITTEN,      TIME LEFT:"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(path("job.res")));
  const Result resumed = optimise("AM1 GNORM=0.01 RESTART", water);
  expect_same(resumed, ref);
}

int evaluations = 0;
// Only gmetry calls are counted, because the increment comes after the name test. The equality
// makes it fire once, at the third call, and later calls leave tleft alone.
void out_of_time_at_third(const char* operation) {
  if (std::string(operation) == "gmetry" && ++evaluations == 3) tleft = -1.0;
}

TEST_F(EfRestartTest, StartHessianResumesAtItsColumn) {
  const Result ref = optimise("AM1 GNORM=0.01 HESS=1", water);
  ASSERT_EQ(ref.code, 15);
  // The counter outlives the test, so a repeated run would otherwise start beyond 3 and never stop
  // the job.
  evaluations = 0;
  const std::size_t from = output().size();
  const Result stopped = optimise("AM1 GNORM=0.01 HESS=1", water, "", [] { compfg_trace = out_of_time_at_third; });
  // The hook is global and would otherwise still be called in the resumed job.
  compfg_trace = nullptr;
  // Unlike a stop between cycles, one inside the start Hessian counts as failed, and karerr is
  // cleared below before the job is resumed.
  EXPECT_TRUE(stopped.failed);
  EXPECT_NE(said_since(from).find(" STOPPING IN HESSIAN AT COORDINATE:   2"), std::string::npos);
  karerr = false;
  const std::size_t again = output().size();
  const Result resumed = optimise("AM1 GNORM=0.01 HESS=1 RESTART", water);
  ASSERT_FALSE(resumed.failed);
  EXPECT_NE(said_since(again).find("RESTARTING HESSIAN AT POINT   2"), std::string::npos);
  expect_same(resumed, ref);
}

TEST_F(EfRestartTest, FaultyRestartFilesEndTheJob) {
  // a record of ammonia, and one of water after two cycles
  optimise("AM1 CYCLES=1", ammonia);
  // Renamed so that the water run below cannot overwrite it.
  std::filesystem::rename(path("job.res"), path("ammonia.res"));
  optimise("AM1 CYCLES=2", water);
  std::filesystem::rename(path("job.res"), path("water.res"));
  const std::string good = test_support::slurp(path("water.res"));
  const std::vector<std::string> recs = records(good);
  // The cases below index these records and cut at each boundary, so another count ends the test
  // here.
  ASSERT_EQ(recs.size(), 8u);  // records 1 and 8 to 14
  const std::string mismatch = " Restart file read in does not match current data set";
  const std::string corrupt = " Restart file is currupt";
  struct Case {
    std::string name, bytes;
    const char* geometry;
    std::string message;
  };
  // Whole records that do not fit the job give the mismatch message, truncated ones the corrupt
  // message. The hand-made record needs its explicit length of 16, since a string built from the
  // bare literal would end at its first zero byte.
  std::vector<Case> cases = {
      {"another molecule", test_support::slurp(path("ammonia.res")), water, mismatch},
      {"other optimisation flags", good, water_angle_fixed, mismatch},
      {"another optimiser's layout", recs[0] + std::string("\x08\0\0\0\1\0\0\0\2\0\0\0\x08\0\0\0", 16), water,
       mismatch},
  };
  // Record 1 stays whole, so the reader gets past it before it meets the damage. With 8 records k
  // runs from 1 to 7, giving 14 cases; the last two lack record 8 or hold only half of it.
  for (std::size_t k = 1; k < recs.size(); ++k) {
    std::string cut;
    for (std::size_t i = 0; i < k; ++i) cut += recs[i];
    cases.push_back({"cut after record " + std::to_string(k), cut, water, corrupt});
    cases.push_back({"cut inside record " + std::to_string(k + 1), cut + recs[k].substr(0, recs[k].size() / 2), water,
                     corrupt});
  }
  // The fixed seed gives the same bytes on every run, so a failure can be repeated. Here even the
  // first record is unreadable, which has a message of its own.
  std::mt19937 random(17);
  std::string noise(2000, ' ');
  for (char& ch : noise) ch = static_cast<char>(random() & 0xff);
  cases.push_back({"random bytes", noise, water, " RESTART file missing or corrupt"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("job.res", c.bytes);
    const std::size_t from = output().size();
    const Result r = optimise("AM1 GNORM=0.01 RESTART", c.geometry);
    EXPECT_TRUE(r.failed || karerr);
    EXPECT_NE(said_since(from).find(c.message), std::string::npos) << said_since(from);
    // Cleared so that one case's error does not carry over into the next.
    karerr = false;
    // the file is only read
    EXPECT_EQ(test_support::slurp(path("job.res")), c.bytes);
  }
}

TEST_F(EfRestartTest, MissingRestartFileIsNotCreated) {
  const Result r = optimise("AM1 GNORM=0.01 RESTART", water);
  EXPECT_TRUE(r.failed);
  // Opening the file in a mode that creates it would leave a job.res behind, which a later RESTART
  // would then find.
  EXPECT_FALSE(std::filesystem::exists(path("job.res")));
  karerr = false;
}

}  // namespace
}  // namespace karvo::opt_test
