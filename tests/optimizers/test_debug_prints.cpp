// The optimisers' detailed prints (keywords FLEPO, LINMIN, POWSQ) appear
// with their keyword and only then, and a start Hessian read from a
// restart record (HESS=2).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "modules/chanel_c.h"
#include "opt_fixture.h"

namespace karvo::opt_test {
namespace {

const char* water = "O\nH  1.10 1\nH  0.90 1  130.0 1  0.0 0  1 2\n";
const char* hcn = "C\nN  1.17 1\nH  1.20 1  70.0 1  0.0 0  1 2\n";

using DebugPrintTest = OptTest;

TEST_F(DebugPrintTest, DetailedPrintsFollowTheirKeywords) {
  // a signed fixed-point field of w columns with d decimals
  auto f = [](int w, int d) {
    return "[- 0-9]{" + std::to_string(w - d - 1) + "}\\.[0-9]{" + std::to_string(d) + "}";
  };
  struct Case {
    const char* keys;
    std::vector<std::string> printed;  // texts of the print
    std::string layout;                // a regular expression over lines of it
  } cases[] = {
      {"AM1 BFGS FLEPO",
       {" AT THE BEGINNING OF CYCLE    1  THE FUNCTION VALUE IS ", "\n  THE CURRENT POINT IS ...",
        "\n  GRADIENT NORM = ", "  ANGLE COSINE =", "\n -ALPHA.P.G =", "\n NUMBER OF COUNTS =", " COS    =",
        "\n ABSOLUTE  CHANGE IN X     =", " ALPHA  =", "\n PREDICTED CHANGE IN F     =", " ACTUAL =",
        "\n GRADIENT NORM             =", "\n FUNCTION VALUE="},
       // a block of the three variables: index line, then each list led by its label
       "\n\n\n    I {19}1 {10}2 {10}3\nXPARAM\\(I\\)(  " + f(9, 4) + "){3}\nGRAD  \\(I\\)(" + f(10, 4) +
           "){3}\nPVECT \\(I\\)(" + f(10, 6) + "){3}\n"},
      // without the shortcut every search makes its second trial
      {"AM1 BFGS LINMIN NOMALUN",
       {"\n ---QLINMN \n     LEFT   "},
       "\n     CENTER (" + f(17, 8) + ")(" + f(17, 7) + "){2}\n     RIGHT  "},
      {"AM1 NLLSQ LINMIN", {"\n ---LOCMIN"}, ""},
      {"AM1 SIGMA POWSQ DEBUG",
       {"\n XPARAM\n  2  1    1.1000  3  1    0.9000  3  2    2.2689\n", "\n          UN-NORMALIZED HESSIAN MATRIX",
        "\n          HESSIAN MATRIX", "\n          P MATRIX IN POWSQ", "\n SEARCH VECTOR"},
       // the starting gradient, then the gradient of the first row of the matrix
       "\n STARTING GRADIENTS\n   (" + f(9, 4) + "){3}\n  1(" + f(9, 4) + "){3}\n"},
      {"AM1 SIGMA LINMIN",
       {"\n SEARCH DIRECTION VECTOR", "\n INITIAL GRADIENT VECTOR", "\n GRADIENT AT START OF SEARCH:",
        "\n LOOKS  1 ALPHA =", "\n AT EXIT FROM SEARCH", "\n GNEXT1", "\n GMIN1 ", "\n AMIN, ANEXT,GMIN"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::size_t from = output().size();
    const Result r = optimise(c.keys, water);
    ASSERT_FALSE(r.failed);
    const std::string text = said_since(from);
    for (const std::string& p : c.printed) EXPECT_NE(text.find(p), std::string::npos) << p;
    if (!c.layout.empty()) {
      EXPECT_TRUE(std::regex_search(text, std::regex(c.layout))) << c.layout;
    }
    // the same job without the print keyword prints none of it
    std::string plain = c.keys;
    for (const char* word : {" FLEPO", " LINMIN", " POWSQ"})
      if (plain.find(word) != std::string::npos) plain.erase(plain.find(word), std::string(word).size());
    const std::size_t again = output().size();
    const Result quiet = optimise(plain, water);
    ASSERT_FALSE(quiet.failed);
    EXPECT_NEAR(quiet.heat, r.heat, 1.0e-6);
    const std::string none = said_since(again);
    for (const std::string& p : c.printed) EXPECT_EQ(none.find(p), std::string::npos) << plain << ": " << p;
  }
}

TEST_F(DebugPrintTest, LineSearchPointsGoToTheScreenChannel) {
  // one variable: BFGS's line search alone, every new point on the screen channel with the angle in degrees
  testing::internal::CaptureStderr();
  chanel_c::iw0 = 0;
  const Result r = optimise("AM1 LINMIN", "O\nH  0.96 0\nH  0.96 0  120.0 1  0.0 0  1 2\n");
  chanel_c::iw0 = -1;
  const std::string screen = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(r.failed);
  EXPECT_EQ(r.code, 14);
  EXPECT_NE(screen.find(" ---QLINMN\n     LEFT   "), std::string::npos) << screen;
  const std::size_t at = screen.find("     NEW    ");
  ASSERT_NE(at, std::string::npos) << screen;
  // alpha F17.8, heat and its change F17.7, then the angle F17.8 near 120 degrees
  const std::string line = screen.substr(at, screen.find('\n', at) - at);
  ASSERT_EQ(line.size(), 12u + 17 + 17 + 17 + 17) << line;
  EXPECT_NEAR(std::stod(line.substr(12 + 51)), 115.0, 15.0) << line;
}

TEST_F(DebugPrintTest, StartHessianReadFromARestartRecord) {
  // a record holding the Hessian of two transition-state cycles
  const Result stopped = optimise("AM1 TS GNORM=0.01 CYCLES=2", hcn);
  ASSERT_EQ(stopped.code, -1);
  ASSERT_TRUE(std::filesystem::exists(path("job.res")));
  const Result ref = optimise("AM1 TS GNORM=0.01", hcn);
  ASSERT_EQ(ref.code, 15);
  const std::size_t from = output().size();
  const Result r = optimise("AM1 TS HESS=2 GNORM=0.01", hcn);
  ASSERT_FALSE(r.failed);
  const std::string text = said_since(from);
  EXPECT_NE(text.find("          HESSIAN READ FROM DISK"), std::string::npos);
  EXPECT_EQ(text.find("HESSIAN CALCULATED NUMERICALLY"), std::string::npos);
  EXPECT_EQ(r.code, 15);
  EXPECT_NEAR(r.heat, ref.heat, 0.001);
  for (std::size_t i = 0; i < ref.x.size(); ++i) EXPECT_NEAR(r.x[i], ref.x[i], 0.0005) << i;
  // without a record the job ends with the reader's message
  std::filesystem::remove(path("job.res"));
  const std::size_t again = output().size();
  const Result none = optimise("AM1 TS HESS=2 GNORM=0.01", hcn);
  EXPECT_TRUE(none.failed);
  EXPECT_NE(said_since(again).find("HESSIAN READ FROM DISK"), std::string::npos);
  EXPECT_NE(said_since(again).find(" Restart file either does not exist or is not available for reading"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path("job.res")));
  karerr = false;
}

}  // namespace
}  // namespace karvo::opt_test
