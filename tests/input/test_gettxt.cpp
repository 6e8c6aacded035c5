// Keyword and title lines.
#include <filesystem>

#include "geometry/run_state.h"

using namespace karvo;
using namespace karvo::molkst_c;

namespace {

class Gettxt : public test_support::RunState {
 protected:
  void read(const std::string& text) {
    input(text);
    keywrd = std::string(241, ' ');
    gettxt();
  }
  std::string written() {
    const int unit = 43;
    files::open_unit(unit, path("txt.out"), "replace");
    wrttxt(unit);
    files::close_unit(unit);
    std::ifstream in(path("txt.out"));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(Gettxt, KeywordLineInUpperCaseAsTypedInRefkey) {
  read("pm6 1scf\ncomment\ntitle\n");
  ASSERT_FALSE(karerr);
  EXPECT_EQ(trim(keywrd), "PM6 1SCF");
  EXPECT_EQ(trim(refkey(1)), "pm6 1scf");
  EXPECT_EQ(trim(koment), "comment");
  EXPECT_EQ(trim(title), "title");
  EXPECT_EQ(written(), "pm6 1scf\ncomment\ntitle\n");
}

TEST_F(Gettxt, Continuations) {
  read("PM6 +\nCHARGE=1 +\nuhf\ncomment\ntitle\nC 0 0 0\n");
  ASSERT_FALSE(karerr);
  EXPECT_EQ(trim(keywrd), "PM6 CHARGE=1 UHF");  // joined with single blanks
  EXPECT_EQ(trim(koment), "comment");
  EXPECT_EQ(trim(title), "title");

  read("PM6 &\nCHARGE=1\ntitle\n");
  ASSERT_FALSE(karerr);
  EXPECT_EQ(trim(keywrd), "PM6 CHARGE=1");
  EXPECT_EQ(koment, fixed("    NULL  ", 241));
  EXPECT_EQ(trim(title), "title");
  EXPECT_EQ(written(), "PM6 &\nCHARGE=1\ntitle\n");

  read("PM6 +\nGNORM=1 +\nT=1 +\ncomment\ntitle\n");
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" A maximum of three lines of keywords are allowed.\n"
                      " On the third line of keywords is a '+' sign, implying more lines of keywords.\n"));
}

// One rule for every keyword: blanks next to "=" go (in the copy with the
// case as typed too, so that a file name is taken at its place), a quoted
// name keeps its own, and a keyword after "= " is never its value.
TEST_F(Gettxt, BlanksNextToEqualsGo) {
  const struct {
    const char* line;
    const char* keywords;
  } cases[] = {
      {"pm6 charge =5 uhf", "PM6 CHARGE=5 UHF"},
      {"pm6 charge= 5 uhf", "PM6 CHARGE=5 UHF"},
      {"pm6 charge  =   5 uhf", "PM6 CHARGE=5 UHF"},
      {"T =5 EPS = 78.4 MS =1", "T=5 EPS=78.4 MS=1"},
      {"pm6 charge= 1scf", "PM6 CHARGE= 1SCF"},
      {"geo_ref = \"/a b/r = s.arc\" 1scf", "GEO_REF=\"/A B/R = S.ARC\" 1SCF"},
      {"pm6 +\ncharge = 1", "PM6 CHARGE=1"},
  };
  for (const auto& c : cases) {
    read(std::string(c.line) + "\ncomment\ntitle\n");
    EXPECT_FALSE(karerr) << c.line;
    EXPECT_EQ(trim(keywrd), c.keywords) << c.line;
    EXPECT_EQ(take_keyword_line_fault(), "") << c.line;
  }
  std::filesystem::create_directories(dir / "Sets");
  write_file("Sets/My.set", "precise\n");
  read("PM6 SETUP = " + path("Sets/My.set") + " XYZ\ncomment\ntitle\n");
  ASSERT_FALSE(karerr);
  EXPECT_NE(index(keywrd, " XYZ PRECISE"), 0) << keywrd;
}

TEST_F(Gettxt, SetupFiles) {
  // SETUP=name on the first line: the name keeps its case; the file's first
  // line is appended.
  std::filesystem::create_directories(dir / "Sets");
  write_file("Sets/My.set", "precise gnorm=0.1\nignored\n");
  read("PM6 SETUP=" + path("Sets/My.set") + " XYZ\ncomment\ntitle\n");
  ASSERT_FALSE(karerr);
  EXPECT_EQ(trim(keywrd), "PM6" + std::string(std::string(" SETUP=").size() + path("Sets/My.set").size(), ' ') +
                              " XYZ PRECISE GNORM=0.1");
  EXPECT_EQ(refkey(1), fixed(trim(keywrd), 241));
  EXPECT_EQ(refkey(2), fixed("    NULL  ", 241));

  // SETUP on a continuation line, after " +": the name is taken at the right place.
  read("PM6 +\nSETUP=" + path("Sets/My.set") + " T=10\ncomment\ntitle\n");
  ASSERT_FALSE(karerr);
  EXPECT_NE(index(keywrd, " T=10 PRECISE GNORM=0.1"), 0) << keywrd;

  // SETUP with no file SETUP in the data set's directory: both reports.
  numcal = 1;
  read("PM6 SETUP\ncomment\ntitle\n");
  EXPECT_TRUE(karerr);
  EXPECT_EQ(numcal, 2);
  EXPECT_TRUE(printed(" SETUP FILE MISSING, EMPTY OR CORRUPT\n (Setup file name: '" + path("SETUP") + "')"));
  // In a later data set the failure leaves the calculation count as it is:
  // a count that went back would meet values the routines kept from
  // earlier calculations.
  karerr = false;
  numcal = 7;
  read("PM6 SETUP\ncomment\ntitle\n");
  EXPECT_TRUE(karerr);
  EXPECT_EQ(numcal, 7);

  // A missing SETUP file named on a continuation line adds nothing and is not created.
  karerr = false;
  read("PM6 +\nSETUP=" + path("none.set") + " T=10\ncomment\ntitle\n");
  EXPECT_FALSE(karerr);
  EXPECT_EQ(trim(keywrd), "PM6" + std::string(std::string(" SETUP=").size() + path("none.set").size(), ' ') +
                              " T=10");
  EXPECT_FALSE(std::filesystem::exists(dir / "none.set"));
}

TEST_F(Gettxt, EndOfTheInput) {
  numcal = 1;
  read("");
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" ERROR IN READ OF FIRST THREE LINES"));

  // After a data set with AUX the normal end keeps AUX for the final message.
  karerr = false;
  numcal = 2;
  read("PM6 AUX\nc\nt\n");
  ASSERT_FALSE(karerr);
  keywrd = std::string(241, ' ');  // as the data-set reader leaves it
  gettxt();
  EXPECT_TRUE(karerr);
  EXPECT_EQ(trim(keywrd), " AUX");

  // A data set with OLDGEO may end before its title lines.
  karerr = false;
  read("OLDGEO 0SCF\n");
  EXPECT_FALSE(karerr);
  EXPECT_NE(index(keywrd, "OLDGEO"), 0);
}

}  // namespace
