// Replays every input that ever broke the fuzz target: each must run to a
// normal end, without a sanitizer or bounds report, and within the target's
// hang check (30 s of CPU time for each input).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace fs = std::filesystem;
using karvo::test_support::BoundedRun;
using karvo::test_support::expect_clean_end;
using karvo::test_support::run_bounded;
using karvo::test_support::slurp;

namespace {

std::vector<fs::path> cases() {
  std::vector<fs::path> v;
  for (auto& e : fs::directory_iterator(fs::path(KARVO_SOURCE_DIR) / "tests" / "fuzz_regressions" / "cases"))
    if (e.is_regular_file()) v.push_back(e.path());
  std::sort(v.begin(), v.end());
  return v;
}

TEST(FuzzRegressions, EveryCaseEndsNormally) {
  const std::vector<fs::path> all = cases();
  ASSERT_FALSE(all.empty());
  const fs::path err = fs::temp_directory_path() / ("karvo_fuzz_regression_" + std::to_string(::getpid()) + ".txt");
  for (const fs::path& c : all) {
    SCOPED_TRACE(c.filename().string());
    const std::string cmd = "'" + std::string(KARVO_REPLAY) + "' '" + c.string() + "' < /dev/null > /dev/null 2> '" +
                            err.string() + "'";
    // (the target stops an input at 30 s; the slowest takes 3 to 5 s under the sanitizers)
    BoundedRun run(cmd, 60);
    const int rc = run.wait();
    SCOPED_TRACE(std::to_string(run.cpu_seconds) + " s of CPU time, " + std::to_string(run.wall_seconds) + " s");
    expect_clean_end(rc, slurp(err));
  }
  fs::remove(err);
}

// All cases one after another in one process, twice, as the fuzzer runs
// them: what one input leaves behind must not upset the next, nor the same
// input run again.
TEST(FuzzRegressions, AllCasesInOneProcess) {
  std::string cmd = "'" + std::string(KARVO_REPLAY) + "'";
  for (int pass = 0; pass < 2; ++pass)
    for (const fs::path& c : cases()) cmd += " '" + c.string() + "'";
  const fs::path err = fs::temp_directory_path() / ("karvo_fuzz_regressions_" + std::to_string(::getpid()) + ".txt");
  cmd += " < /dev/null > /dev/null 2> '" + err.string() + "'";
  // (some 30 s of CPU time under the sanitizers)
  const int rc = run_bounded(cmd, 300);
  expect_clean_end(rc, slurp(err));
  fs::remove(err);
}

}  // namespace
