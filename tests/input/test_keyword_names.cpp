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
  // A fault of the word check shows as one of four texts. The two that start with " *  Keyword"
  // must stand at the start of the line, the other two may stand anywhere in it. The leftover
  // report "UNRECOGNIZED KEY-WORDS" is none of these, so a test that cares about it has to look
  // for it separately.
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
  // `next` starts true because no blank line comes before the first data set. `first` stays true
  // until a line with text is seen, so blank lines at the top of a file do not use it up.
  bool next = true, first = true;
  for (std::string l; std::getline(in, l);) {
    for (char& c : l) c = to_upper(c);
    // A carriage return counts as blank here; without it the empty lines of a file with CRLF
    // endings would look filled, and the data sets after the first would be missed.
    const std::size_t a = l.find_first_not_of(" \t\r");
    const bool blank = a == std::string::npos;
    if (next && !blank) {
      // Where the word runs to the end of the line, find_first_of gives npos; npos - a is still
      // longer than what is left, so substr takes the rest of the line.
      const std::string word = l.substr(a, l.find_first_of(" \t\r", a) - a);
      // The name ends at the first "=", "(" or ",": GNORM=0.5 gives GNORM and VDW(C:1.8) gives
      // VDW, which is the form known_keyword is asked about.
      const std::string name = word.substr(0, word.find_first_of("=(,"));
      // The first line with text is kept whatever it holds, so a misspelt first word still reaches
      // the word check. After a later blank line there may be a title or other data instead, so
      // that line is kept only if its first word is a known keyword. Text beyond 240 characters is
      // dropped and not checked.
      if (first || (known_keyword(name) && word != "MICROS")) k.push_back(l.substr(0, 240));
      first = false;
    }
    // Set for filled lines too, so only the line directly after a blank one is a candidate; the
    // second and later lines of a block are passed over.
    next = blank;
  }
  return k;
}

}  // namespace

TEST_F(KeywordTest, EveryKeywordOfTheTablesAndTheFormsTheReadersTakePass) {
  for (const KeywordName& k : keyword_names()) {
    // The global id is 1 for a system with one translation vector, and P is tried in such a
    // system. It is set anew in every turn, so the 1 does not carry over to the keyword after P.
    molkst_c::id = k.name == "P" ? 1 : 0;
    auto lines = check(std::string(keyword_example(k)));
    // The error flag karerr is not tested here: an example that stands alone can be a good word
    // and still break a rule on combinations, as T-PRIO does without DRC. What counts is that
    // neither the word check nor the leftover report objects.
    EXPECT_FALSE(refused(lines)) << keyword_example(k) << "\n" << dump(lines);
    EXPECT_FALSE(any_contains(lines, "UNRECOGNIZED")) << keyword_example(k) << "\n" << dump(lines);
    EXPECT_TRUE(known_keyword(k.name)) << k.name;
  }
  // The loop leaves id as its last entry set it, so it is put back before the forms below are
  // checked.
  molkst_c::id = 0;
  // values written as the readers take them
  for (const char* k : {"VDW(C1.8)", "VDW(:CL=2.3)", "VDW(CL:2.1,C:1.8)", "GNORM = 0.2", "GNORM= 0.2", "GNORM=.5",
                        "T=1.5D", "DUMP=30M", "SCFCRT=1.D-10", "SCFCRT=1D-10", "AUX(6,COMP,MOS=3)", "AUX(0)",
                        "AUX(V0,PRECISION=-2)", "START_RES=(1 20)", "EPS=CRSDEF", "CHARGE=+1", "NSPA=5", "GNORM=0",
                        "PM6-DH2(1-3,9)", "POLAR(E=(0.1,0.2),BETA=1)", "SITE=(HIS(+))", "IRC=1*", "ROOT=1A2",
                        // commas inside brackets or values, a keyword twice with one value
                        "CAMP,KING", "OPEN(2,2) OPEN(2,2)", "CHARGE=1 CHARGE=+1", "THERMO(100,200)",
                        "AUX(PRECISION=9,COMP)", "MERS=2,1,1", "K=0.1,2", "METAL=(ZN,FE)", "ALT_A=2",
                        "EXTERNAL=/A/P.TXT EXTERNAL=/A/Q.TXT", "MULLIK MULLIKEN", "CHARGE=2000000000"}) {
    // These forms mark where the check must give way. CHARGE=1 and CHARGE=+1 are one value written
    // twice, EXTERNAL may name two different files, CAMP,KING holds a comma of its own, and
    // CHARGE=2000000000 lies exactly on the upper limit.
    auto lines = check(k);
    EXPECT_FALSE(refused(lines)) << k << "\n" << dump(lines);
  }
  // shortened forms, and names that begin with other names
  for (const char* w : {"PREC", "PRECIS", "BIRAD", "SING", "TRIP", "VOR", "GRAD", "DENS", "SYMM", "NOMALU", "KINE"})
    EXPECT_TRUE(known_keyword(w)) << w;
  // Sharing a beginning with a keyword is not enough. PRECIS is a shortened PRECISE, but PRECISION
  // goes on differently after it; PLOT and SINGLETS have letters left over after PL and SINGLET;
  // PM6-DH stops before the sign that tells DH+ from DH2.
  for (const char* w : {"PRECISION", "AUXX", "PM6-DH3", "PLOT", "SINGLETS", "EXC", "PM6-DH"})
    EXPECT_FALSE(known_keyword(w)) << w;
}

namespace {

// The data sets whose keyword lines are refused on purpose (the tests of
// what a refused keyword line does).
bool refused_on_purpose(const fs::path& f) {
  // Only the last folder name is compared, so the four folders are skipped at any depth. The two
  // single files are matched with their folder, so that a file called first.kar or bad.kar
  // elsewhere is still checked.
  const std::string dir = f.parent_path().filename().string();
  const std::string name = dir + "/" + f.filename().string();
  return dir == "kw_misspelt" || dir == "kw_values" || dir == "kw_words" || dir == "kw_long_lines" ||
         name == "kw_first_data_set/first.kar" || name == "esp_bad_input/bad.kar";
}

}  // namespace

TEST_F(KeywordTest, KeywordLinesOfTheDataSetsPassTheWordCheck) {
  const fs::path root(KARVO_SOURCE_DIR);
  std::vector<fs::path> files;
  for (const fs::path& dir : {root / "examples", root / "tests" / "jobs"})
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().extension() == ".kar" && !refused_on_purpose(e.path())) files.push_back(e.path());
  // Without this floor the test would pass with nothing checked if the folders held no data sets
  // or the filter above skipped too much. A new folder of faulty keyword lines must be added to
  // refused_on_purpose, or its files fail below.
  ASSERT_GT(files.size(), 100u);
  // A file with several data sets gives several keyword lines, and each is checked by itself: a
  // keyword repeated in the next data set is not one given twice.
  for (const fs::path& f : files)
    for (const std::string& l : keyword_lines(f)) {
      auto lines = check(l);
      EXPECT_FALSE(refused(lines)) << f << ": " << l << "\n" << dump(lines);
    }
}

// The glossary line shows the value typed, and no line is left for a word
// that the word check then refuses.
TEST_F(KeywordTest, TheGlossaryShowsTheValueTyped) {
  // Many values sit where a narrow number field would overflow or round: CYCLES=999999 has six
  // digits and CYCLES=1000000 seven, T=1E300 needs a three-digit exponent, and SHIFT=-999.999
  // becomes -1000.00 at two decimals.
  const struct {
    const char* keywords;
    const char* line;  // a line written, or a line not written after "!"
  } cases[] = {
      {"MS=0.5", " *  MS=      - IN MECI, MAGNETIC COMPONENT OF SPIN =  0.5"},
      {"MS=1.5", " *  MS=      - IN MECI, MAGNETIC COMPONENT OF SPIN =  1.5"},
      {"MS=1", " *  MS=      - IN MECI, MAGNETIC COMPONENT OF SPIN =  1"},
      {"EPS=1000", " *  EPS= 1000.000"},
      {"EPS=78.4", " *  EPS= 78.400"},
      {"T=1E300", " *  T=       - A TIME OF 1.0E+300 SECONDS REQUESTED"},
      {"T=1E6", " *  T=       - A TIME OF  0.1E+07 SECONDS REQUESTED"},
      {"DUMP=1E300", " *  DUMP=N   - RESTART FILE WRITTEN EVERY 1.000E+300 SECONDS"},
      {"CYCLES=1000000", " *  CYCLES=  - DO A MAXIMUM OF 1000000 STEPS"},
      {"CYCLES=999999", " *  CYCLES=  - DO A MAXIMUM OF 999999 STEPS"},
      {"ITRY=100000", " *  ITRY=    - DO A MAXIMUM OF 100000 ITERATIONS FOR SCF"},
      {"RECALC=1000", " *  RECALC=  - DO 1000 CYCLES BETWEEN HESSIAN RECALC"},
      {"DDMAX=100", " *  DDMAX=   - MAXIMUM TRUST RADIUS 100.000 ANG/RAD"},
      {"OPEN(10,10) C.I.=10", " *  OPEN(N,N)- THERE ARE 10 ELECTRONS IN 10 LEVELS"},
      {"FILL=1000", " *  FILL=    - IN RHF CLOSED SHELL, FORCE M.O. 1000 TO BE FILLED"},
      {"RMAX=1E6", " *  RMAX=    - MAX. CALC./PRED. ENERGY STEP IN TS 1000000.000"},
      {"RMAX=1E200", " *  RMAX=    - MAX. CALC./PRED. ENERGY STEP IN TS 1.000E+200"},
      {"GNORM=1E300", " *  GNORM=   - EXIT WHEN GRADIENT NORM DROPS BELOW  1.000E+300"},
      {"SHIFT=-1000", " *  SHIFT    - A DAMPING FACTOR OF -1000.00 DEFINED"},
      {"SHIFT=-999.999", " *  SHIFT    - A DAMPING FACTOR OF -1000.00 DEFINED"},
      {"CHARGE=-2000000000", " *                 CHARGE ON SYSTEM = -2000000000"},
      {"CYCLES:5", "!CYCLES="},
      {"GNORM:5", "!GNORM="},
      {"TRIPLTE", "!TRIPLET "},
      {"THERMO0", "!THERMO "},
      {"RHF1", "!RHF "},
      {"PM6-DD", "!PM6-D "},
  };
  for (const auto& c : cases) {
    auto lines = check(c.keywords);
    // A leading "!" turns the row round: the keyword must be refused, and the glossary line of the
    // shorter keyword it begins with must be absent.
    if (c.line[0] == '!') {
      EXPECT_TRUE(molkst_c::karerr) << c.keywords;
      // `c.line + 1` steps over the "!". The blank that ends texts such as "RHF " keeps the search
      // to the line of that very keyword.
      EXPECT_FALSE(any_contains(lines, " *  " + std::string(c.line + 1))) << c.keywords << "\n" << dump(lines);
      EXPECT_TRUE(any_contains(lines, " is not a keyword")) << c.keywords << "\n" << dump(lines);
    } else {
      EXPECT_TRUE(has_line(lines, c.line)) << c.keywords << "\n" << dump(lines);
    }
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
  // The whole string is compared, so the order of the names and the ", " and " or " between them
  // count too. PM6-DH3 reaches PM6-DH2 by changing its last character and PM6-D3 by losing the H;
  // a word with no near keyword gives an empty string.
  for (const auto& c : cases) EXPECT_EQ(likely_keywords(c.word), c.likely) << c.word;
}

TEST_F(KeywordTest, EachKindOfFaultGivesItsMessage) {
  // A message is looked for as part of a line, so most rows stop at the ";" and leave out the
  // advice that follows. The limit of 2000000000 lies below 2147483647, the largest 32-bit int.
  // KINETIC=5 KINE=6 shows that a shortened form counts as the same keyword and is reported under
  // the full name.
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
      // a comma joins no keywords
      {"XYZ,1SCF", "Keyword XYZ,1SCF: the word is more than the keyword XYZ; keywords are separated by blanks, not by commas"},
      {"1SCF,CHARGE=1", "Keyword 1SCF,CHARGE=1: the word is more than the keyword 1SCF;"},
      {"1SCF UHF,CHARGE=1", "Keyword UHF,CHARGE=1: the word is more than the keyword UHF;"},
      {"1SCF,T=-5", "Keyword 1SCF,T=-5: the word is more than the keyword 1SCF;"},
      {"1SCF,XYZZY", "Keyword 1SCF,XYZZY: the word is more than the keyword 1SCF;"},
      {"MULLIK,BONDS", "Keyword MULLIK,BONDS: the word is more than the keyword MULLIK;"},
      {"XYZZY,1SCF", "Keyword XYZZY,1SCF: the word is more than the keyword XYZZY;"},
      {"THERMO(100,200),1SCF", "Keyword THERMO(100,200),1SCF: the word is more than the keyword THERMO;"},
      {"CHARGE=1,1SCF", "Keyword CHARGE=1,1SCF: the word is more than the keyword CHARGE;"},
      {"XYZ,", "Keyword XYZ,: the word is more than the keyword XYZ;"},
      // a keyword given twice has one value
      {"CHARGE=2 CHARGE=3", "Keyword CHARGE is given twice, as CHARGE=2 and as CHARGE=3; give it once, with the value meant"},
      {"T=2 T=3", "Keyword T is given twice, as T=2 and as T=3;"},
      {"GNORM=1 GNORM=2", "Keyword GNORM is given twice, as GNORM=1 and as GNORM=2;"},
      {"SCFCRT=1D-5 SCFCRT=1D-6", "Keyword SCFCRT is given twice"},
      {"EPS=4 EPS=78.4", "Keyword EPS is given twice"},
      {"DUMP=10 DUMP=1M", "Keyword DUMP is given twice"},
      {"SHIFT=10 SHIFT=20", "Keyword SHIFT is given twice"},
      {"ITRY=100 ITRY=200", "Keyword ITRY is given twice"},
      {"OPEN(2,2) OPEN(1,1)", "Keyword OPEN is given twice, as OPEN(2,2) and as OPEN(1,1);"},
      {"C.I.=2 ROOT=2 ROOT=3", "Keyword ROOT is given twice"},
      {"THERMO THERMO(100,200)", "Keyword THERMO is given twice, as THERMO and as THERMO(100,200);"},
      {"DRC DRC=10", "Keyword DRC is given twice, as DRC and as DRC=10;"},
      {"KINETIC=5 KINE=6", "Keyword KINETIC is given twice, as KINETIC=5 and as KINE=6;"},
      // whole numbers within the range of int
      {"CHARGE=2147483648", "Keyword CHARGE=2147483648: the value must be from -2000000000 to 2000000000; write it as CHARGE=n"},
      {"CHARGE=-2147483648", "Keyword CHARGE=-2147483648: the value must be from -2000000000 to 2000000000;"},
      {"CYCLES=2000000001", "Keyword CYCLES=2000000001: the value must be from 0 to 2000000000;"},
      {"CYCLES=2147483648", "Keyword CYCLES=2147483648: the value must be from 0 to 2000000000;"},
      {"ITRY=9999999999", "Keyword ITRY=9999999999: the value must be from 1 to 2000000000;"},
      {"FILL=2147483648", "Keyword FILL=2147483648: the value must be from 1 to 2000000000;"},
      {"OPEN(2147483648,2)", "Keyword OPEN(2147483648,2): the first value must be from 1 to 2000000000;"},
      {"SHIFT=2147483648", "Keyword SHIFT=2147483648: the value must be at most 1000;"},
      {"AUX(3000000000)", "Keyword AUX(3000000000): 3000000000 must be from -2000000000 to 2000000000;"},
      {"AUX(PRECISION=3000000000)", "Keyword AUX(PRECISION=3000000000): 3000000000 must be from -2000000000 to"},
      {"MS=3000000000.5", "Keyword MS=3000000000.5: the value must be from -2000000000 to 2000000000;"},
      // a value of the form its keyword reads
      {"ALT_A=12", "Keyword ALT_A=12: the value must be one letter or digit; write it as ALT_A=letter or digit"},
      {"ALT_R=ABC", "Keyword ALT_R=ABC: the value must be one letter or digit;"},
      {"ALT_A", "Keyword ALT_A needs a value;"},
      {"METAL=()", "Keyword METAL=(): a symbol is missing; write it as METAL=(symbols)"},
      {"METAL=(ZN,QQ)", "Keyword METAL=(ZN,QQ): QQ is not the symbol of an element;"},
      {"METAL", "Keyword METAL needs a value;"},
  };
  for (const auto& c : cases) {
    auto lines = check(c.keywords);
    // The message alone is not enough: karerr is what stops the job, so a fault that was printed
    // without setting it would let the run go on.
    EXPECT_TRUE(molkst_c::karerr) << c.keywords;
    EXPECT_TRUE(any_contains(lines, c.message)) << c.keywords << "\n" << dump(lines);
  }
}
