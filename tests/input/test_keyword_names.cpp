// The keyword names and the word check: every keyword of the tables and
// every keyword line of the example and job data sets passes; a word that a
// shorter keyword would take is named with the likely keyword.
#include <filesystem>
#include <fstream>

#include "input/keyword_names.h"
#include "keyword_fixture.h"

using namespace karvo;
using namespace karvo::testing_keywords;
namespace fs = std::filesystem;

namespace {

// A line written by the word check (as against the older checks).
bool refused(const std::vector<std::string>& lines) {
  for (const std::string& l : lines)
    if (l.find(" is not a keyword") != std::string::npos || l.rfind(" *  Keyword ", 0) == 0 ||
        l.rfind(" *  Keywords ", 0) == 0 || l.find("COSMO alone") != std::string::npos)
      return true;
  return false;
}

// Keyword lines of a data-set file, upper case: the first line, and every
// line after a blank line that begins with a keyword (not the MICROS block
// head, a word alone on its line).
std::vector<std::string> keyword_lines(const fs::path& file) {
  std::vector<std::string> k;
  std::ifstream in(file);
  bool next = true, first = true;
  for (std::string l; std::getline(in, l);) {
    for (char& c : l) c = to_upper(c);
    const std::size_t a = l.find_first_not_of(" \t\r");
    const bool blank = a == std::string::npos;
    if (next && !blank) {
      const std::string word = l.substr(a, l.find_first_of(" \t\r", a) - a);
      const std::string name = word.substr(0, word.find_first_of("=(,"));
      if (first || (known_keyword(name) && word != "MICROS")) k.push_back(l.substr(0, 240));
      first = false;
    }
    next = blank;
  }
  return k;
}

}  // namespace

TEST_F(KeywordTest, EveryKeywordOfTheTablesAndTheFormsTheReadersTakePass) {
  for (const KeywordName& k : keyword_names()) {
    molkst_c::id = k.name == "P" ? 1 : 0;
    auto lines = check(std::string(keyword_example(k)));
    EXPECT_FALSE(refused(lines)) << keyword_example(k) << "\n" << dump(lines);
    EXPECT_FALSE(any_contains(lines, "UNRECOGNIZED")) << keyword_example(k) << "\n" << dump(lines);
    EXPECT_TRUE(known_keyword(k.name)) << k.name;
  }
  molkst_c::id = 0;
  // values written as the readers take them
  for (const char* k : {"VDW(C1.8)", "VDW(:CL=2.3)", "VDW(CL:2.1,C:1.8)", "GNORM = 0.2", "GNORM= 0.2", "GNORM=.5",
                        "T=1.5D", "DUMP=30M", "SCFCRT=1.D-10", "SCFCRT=1D-10", "AUX(6,COMP,MOS=3)", "AUX(0)",
                        "AUX(V0,PRECISION=-2)", "START_RES=(1 20)", "EPS=CRSDEF", "CHARGE=+1", "NSPA=5", "GNORM=0",
                        "PM6-DH2(1-3,9)", "POLAR(E=(0.1,0.2),BETA=1)", "SITE=(HIS(+))", "IRC=1*", "ROOT=1A2"}) {
    auto lines = check(k);
    EXPECT_FALSE(refused(lines)) << k << "\n" << dump(lines);
  }
  // shortened forms, and names that begin with other names
  for (const char* w : {"PREC", "PRECIS", "BIRAD", "SING", "TRIP", "VOR", "GRAD", "DENS", "SYMM", "NOMALU", "KINE"})
    EXPECT_TRUE(known_keyword(w)) << w;
  for (const char* w : {"PRECISION", "AUXX", "PM6-DH3", "PLOT", "SINGLETS", "EXC", "PM6-DH"})
    EXPECT_FALSE(known_keyword(w)) << w;
}

namespace {

// The data sets whose keyword lines are refused on purpose (the tests of
// what a refused keyword line does).
bool refused_on_purpose(const fs::path& f) {
  const std::string dir = f.parent_path().filename().string();
  const std::string name = dir + "/" + f.filename().string();
  return dir == "kw_misspelt" || dir == "kw_values" || name == "kw_first_data_set/first.kar" || name == "esp_bad_input/bad.kar";
}

}  // namespace

TEST_F(KeywordTest, KeywordLinesOfTheDataSetsPassTheWordCheck) {
  const fs::path root(KARVO_SOURCE_DIR);
  std::vector<fs::path> files;
  for (const fs::path& dir : {root / "examples", root / "tests" / "jobs"})
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().extension() == ".kar" && !refused_on_purpose(e.path())) files.push_back(e.path());
  ASSERT_GT(files.size(), 100u);
  for (const fs::path& f : files)
    for (const std::string& l : keyword_lines(f)) {
      auto lines = check(l);
      EXPECT_FALSE(refused(lines)) << f << ": " << l << "\n" << dump(lines);
    }
}

TEST(KeywordNames, LikelyKeywordOfAMisspeltWord) {
  const struct {
    const char* word;
    const char* likely;
  } cases[] = {
      {"PM6-DH3", "PM6-DH+, PM6-D3 or PM6-DH2"},  // one letter away
      {"GNROM", "GNORM"},                         // two letters swapped
      {"AUXX", "AUX"},                            // a keyword and more letters
      {"PRECISION", "PRECISE"},                   // its shortest form and more
      {"PLOT", "PL"},
      {"XQZW", ""},                               // nothing close
      {"TIDY", ""},                               // T= is never offered
  };
  for (const auto& c : cases) EXPECT_EQ(likely_keywords(c.word), c.likely) << c.word;
}

TEST_F(KeywordTest, EachKindOfFaultGivesItsMessage) {
  const struct {
    const char* keywords;
    const char* message;
  } cases[] = {
      {"GNORM", "Keyword GNORM needs a value; write it as GNORM=n.nn"},
      {"T=2DAYS", "Keyword T=2DAYS: the value is not a number; write it as T=n.nn[S,M,H,D,W]"},
      {"CYCLES=100,", "Keyword CYCLES=100,: the value is not a whole number; write it as CYCLES=n"},
      {"VDW(O:X)", "Keyword VDW(O:X): the radius of O is not a number; write it as VDW(symbol:radius;...)"},
      {"AUX(XP)", "Keyword AUX(XP): XP is not an option of AUX; write it as AUX or AUX(n,COMP,MOS=n,PRECISION=n,V0)"},
      {"AUX(MOS)", "Keyword AUX(MOS): MOS is not an option of AUX;"},
      {"PM6-DH+ PM6-DH2", "Keywords PM6-DH+ and PM6-DH2 cannot be used together: choose one PM6 correction"},
      {"FIELD=(1,2", "Keyword FIELD=(1,2: the bracket is not closed; add the \")\" and write it as FIELD=(x,y,z)"},
      {"SINGLETS", "SINGLETS is not a keyword; did you mean SINGLET?"},
  };
  for (const auto& c : cases) {
    auto lines = check(c.keywords);
    EXPECT_TRUE(molkst_c::karerr) << c.keywords;
    EXPECT_TRUE(any_contains(lines, c.message)) << c.keywords << "\n" << dump(lines);
  }
}
