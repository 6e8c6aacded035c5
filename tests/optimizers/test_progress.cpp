// The progress line of every optimiser, in its own layout, and a restart
// record that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "opt_fixture.h"
#include "program_run.h"

namespace karvo::opt_test {
namespace {

using ProgressTest = OptTest;

TEST_F(ProgressTest, EachOptimiserPrintsItsCycleLine) {
  const char* ammonia = "N\nH  1.15 1\nH  1.05 1  95.0 1  0.0 0  1 2\nH  1.10 1  100.0 1  115.0 1  1 2 3\n";
  // " CYCLE:" I6 " TIME:" F8.3 " TIME LEFT:" F6.2 letter "  GRAD.:" F10.3 " HEAT:" and the heat
  // in G13.7 (eigenvector following, L-BFGS) or G14.7 (the others)
  const std::string prefix = " CYCLE:     1 TIME:[ 0-9]{4}\\.[0-9]{3} TIME LEFT:[ 0-9]{3}\\.[0-9]{2}[SMHDW]"
                             "  GRAD\\.:[ 0-9]{6}\\.[0-9]{3} HEAT:";
  struct Case {
    const char* keys;
    int heat_width;
  } cases[] = {{"AM1", 13}, {"AM1 BFGS", 14}, {"AM1 LBFGS", 13}, {"AM1 NLLSQ", 14}, {"AM1 SIGMA", 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::size_t from = output().size();
    const Result r = optimise(c.keys, ammonia);
    ASSERT_FALSE(r.failed);
    bool found = false;
    for (const std::string& l : test_support::lines_of(said_since(from))) {
      if (l.rfind(" CYCLE:     1 ", 0) != 0) continue;
      found = true;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(l, m, std::regex("^" + prefix + "(.*)$"))) << l;
      // the heat field, right-justified, blanks after it only in the G form
      EXPECT_LE(m[1].str().size(), static_cast<std::size_t>(c.heat_width)) << l;
      EXPECT_GE(m[1].str().size(), static_cast<std::size_t>(c.heat_width - 4)) << l;
      EXPECT_NO_THROW((void)std::stod(m[1].str()));
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(ProgressTest, ARecordThatCannotBeWrittenEndsTheJobAndKeepsTheOldOne) {
  const char* water = "O\nH  1.10 1\nH  0.90 1  130.0 1  0.0 0  1 2\n";
  optimise("AM1 CYCLES=1", water);
  const std::string old = test_support::slurp(path("job.res"));
  ASSERT_FALSE(old.empty());
  // the temporary file of the dump cannot be made: a directory holds its name
  std::filesystem::create_directory(path("job.res.new"));
  write_file("job.res.new/keep", "x");
  for (const char* keys : {"AM1 CYCLES=2", "AM1 BFGS CYCLES=2", "AM1 LBFGS CYCLES=2", "AM1 NLLSQ CYCLES=2"}) {
    SCOPED_TRACE(keys);
    const std::size_t from = output().size();
    const Result r = optimise(keys, water);
    EXPECT_NE(said_since(from).find(" Cannot write restart file"), std::string::npos);
    EXPECT_EQ(test_support::slurp(path("job.res")), old);
    EXPECT_TRUE(r.failed);  // a final dump that fails ends the job
    karerr = false;
  }
}

}  // namespace
}  // namespace karvo::opt_test
