// The polarizability scratch file: matrices spread over records of 1023
// values, rewrites in place, the directory reloaded from the file, and the
// failures (never written, a new length, a bad record number, a file that
// cannot be opened).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "main/setup_fixture.h"
#include "modules/chanel_c.h"
#include "polar/polar.h"

namespace karvo::setup_test {
namespace {

using namespace chanel_c;

class Scratch : public SetupTest {
 protected:
  std::string file;
  void SetUp() override {
    SetupTest::SetUp();
    file = path + ".pol";
    pol_fn = file;
  }
  void TearDown() override {
    files::close_unit(17, true);
    SetupTest::TearDown();
  }
  static std::vector<double> matrix(int n, double seed) {
    std::vector<double> v(static_cast<std::size_t>(n) * n);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = seed + 0.001 * static_cast<double>(i);
    return v;
  }
};

TEST_F(Scratch, MatricesSpanWholeRecordsAndReadBack) {
  struct Case {
    int n, physical;
  };
  for (const Case c : {Case{31, 1}, Case{32, 2}, Case{1, 1}, Case{64, 5}}) {
    files::close_unit(17, true);  // (an old file would keep its length)
    openda(0);
    ASSERT_FALSE(molkst_c::karerr);
    EXPECT_EQ(idaf, 17);
    EXPECT_EQ(irecst, 2);
    const int len = c.n * c.n;
    const std::vector<double> a = matrix(c.n, 1.0), b = matrix(c.n, -7.0);
    dawrit(a.data(), len, 8);
    dawrit(b.data(), len, 11);
    EXPECT_EQ(ioda(8), 2) << c.n;
    EXPECT_EQ(ioda(11), 2 + c.physical) << c.n;
    EXPECT_EQ(irecst, 2 + 2 * c.physical) << c.n;
    EXPECT_EQ(static_cast<long>(std::filesystem::file_size(file)), 8184L * (1 + 2 * c.physical)) << c.n;
    std::vector<double> back(a.size(), 0.0);
    daread(back.data(), len, 8);
    EXPECT_EQ(back, a) << c.n;
    daread(back.data(), len, 11);
    EXPECT_EQ(back, b) << c.n;
    // A rewrite with the same length stays in place.
    const std::vector<double> a2 = matrix(c.n, 3.5);
    dawrit(a2.data(), len, 8);
    EXPECT_EQ(ioda(8), 2);
    EXPECT_EQ(irecst, 2 + 2 * c.physical);
    daread(back.data(), len, 8);
    EXPECT_EQ(back, a2) << c.n;
    daread(back.data(), len, 11);
    EXPECT_EQ(back, b) << c.n;
    // The directory on the file is the one in memory.
    ioda.fill(0);
    irecst = 0;
    openda(1);
    EXPECT_EQ(ioda(8), 2);
    EXPECT_EQ(ioda(11), 2 + c.physical);
    EXPECT_EQ(ioda(5), -1);
    EXPECT_EQ(irecst, 2 + 2 * c.physical);
    EXPECT_FALSE(molkst_c::karerr);
    // A fresh directory forgets the records.
    openda(0);
    EXPECT_EQ(ioda(8), -1);
  }
}

TEST_F(Scratch, FailuresEndTheJobWithTheirMessage) {
  const std::vector<double> a = matrix(4, 1.0);
  std::vector<double> back(16, 9.0);
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* message;
  };
  const Case cases[] = {
      {"never written",
       [&] { daread(back.data(), 16, 2); },
       " *** ERROR ***, ATTEMPT TO READ A DAF RECORD THAT WAS NEVER WRITTEN. NREC,LEN=    2        16"},
      {"new length",
       [&] {
         dawrit(a.data(), 16, 9);
         dawrit(a.data(), 9, 9);
       },
       " DAF RECORD     9 NEW LENGTH =    9 OLD LENGTH =   16"},
      {"record number", [&] { dawrit(a.data(), 16, 146); }, "record number  146 is outside 1 to 145"},
      {"unopenable file",
       [&] {
         pol_fn = path + ".nowhere/x.pol";
         openda(0);
       },
       " Unable to open the polarizability scratch file"},
  };
  for (const Case& c : cases) {
    pol_fn = file;
    openda(0);
    ASSERT_FALSE(molkst_c::karerr);
    c.act();
    EXPECT_TRUE(molkst_c::karerr) << c.what;
    EXPECT_TRUE(printed(c.message)) << c.what;
    EXPECT_EQ(back, std::vector<double>(16, 9.0)) << c.what;
    molkst_c::karerr = false;
  }
}

}  // namespace
}  // namespace karvo::setup_test
