// A driver that runs several inputs in one process (the fuzz target) resets
// the run state between them: a data set must then give the output it gives
// in a process of its own, whatever ran before it.  The routines' memories of
// the last calculation are keyed on numcal, which starts again with every
// run, so each memory must be forgotten.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "input/input.h"
#include "main/main.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace karvo {
namespace {

const fs::path source = KARVO_SOURCE_DIR;

class RunState : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_support::scratch_folder("karvo_run_state_",
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name(), "");
  }
  void TearDown() override {
    reset_run_state();
    fs::remove_all(dir);
  }

  // Runs the data set in this process, as the fuzz target does, and returns
  // its output without the lines that change from run to run (dates, times).
  std::vector<std::string> run(const fs::path& data_set) {
    fs::copy_file(data_set, dir / "job.kar", fs::copy_options::overwrite_existing);
    for (const char* ext : {".out", ".arc", ".res", ".den", ".aux", ".log"}) fs::remove(dir / (std::string("job") + ext));
    reset_run_state();
    static char program[] = "karvo";
    static std::string name;
    static char* argv[] = {program, nullptr, nullptr};
    name = (dir / "job.kar").string();
    argv[1] = name.data();
    program_argc = 2;
    program_argv = argv;
    std::string date;
    getdatestamp(date, molkst_c::verson);
    run_karvo();
    files::close_all();
    static const std::regex varies(R"(TIME|SECONDS|[A-Z][a-z][a-z] [A-Z][a-z][a-z] +\d+ \d\d:\d\d:\d\d \d{4})");
    std::vector<std::string> kept;
    for (const std::string& l : test_support::lines_of(test_support::slurp(dir / "job.out")))
      if (!std::regex_search(l, varies)) kept.push_back(l);
    return kept;
  }

  // The output of `data_set` after `before` equals its output alone.
  void expect_same_after(const std::vector<fs::path>& before, const fs::path& data_set) {
    const std::vector<std::string> alone = run(data_set);
    ASSERT_GT(alone.size(), 20u) << data_set;
    for (const fs::path& b : before) run(b);
    const std::vector<std::string> after = run(data_set);
    std::size_t i = 0;
    while (i < alone.size() && i < after.size() && alone[i] == after[i]) ++i;
    EXPECT_TRUE(i == alone.size() && i == after.size())
        << data_set.filename() << " line " << i + 1 << ":\n alone: " << (i < alone.size() ? alone[i] : "(end)")
        << "\n after: " << (i < after.size() ? after[i] : "(end)");
  }

  fs::path dir;
};

// Every example after the examples before it: SCF, optimisers, FORCE, IRC,
// VORLAN.
TEST_F(RunState, EachExampleAfterTheOthers) {
  std::vector<fs::path> examples;
  for (auto& e : fs::directory_iterator(source / "examples"))
    if (e.path().extension() == ".kar") examples.push_back(e.path());
  std::sort(examples.begin(), examples.end());
  ASSERT_GE(examples.size(), 2u);
  for (std::size_t k = 1; k < examples.size(); ++k) {
    SCOPED_TRACE(examples[k].filename().string());
    expect_same_after({examples.begin(), examples.begin() + static_cast<long>(k)}, examples[k]);
  }
}

// Data sets whose output once depended on what ran before them.
TEST_F(RunState, AfterWhatOnceUpsetIt) {
  const fs::path jobs = source / "tests" / "jobs";
  const struct {
    fs::path before, data_set;
  } cases[] = {
      // the solvent arrays of VORLAN with COSMO, allocated only on a new calculation
      {jobs / "cosmo_vorlan" / "glycine.kar", jobs / "cosmo_vorlan" / "glycine.kar"},
      // the dipole's charged-system flag
      {source / "fuzz" / "seeds" / "path.kar", source / "fuzz" / "seeds" / "spin.kar"},
      // the beta density change of the SCF's iteration print
      {jobs / "scf_open_shells" / "open.kar", jobs / "scf_pulay_stores" / "pulay.kar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before.filename().string() + " then " + c.data_set.filename().string());
    expect_same_after({c.before}, c.data_set);
  }
}

}  // namespace
}  // namespace karvo
