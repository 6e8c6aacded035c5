// The keyword check as a whole: blanking, the leftover report, the heading,
// method flags, time limits and conflicts.
#include "keyword_fixture.h"

#include "main/main.h"

using namespace karvo;
using namespace karvo::testing_keywords;

namespace {
// A border line of the heading, 80 columns wide: one blank and 79 asterisks.
const std::string stars = " " + std::string(79, '*');
const std::string pad10(10, ' ');

// Lines of `want` appear in `lines` in this order (others may come between).
::testing::AssertionResult in_order(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  // `at` only moves forward, and each wanted line takes the earliest match left. That is enough:
  // if the lines can be found in order at all, taking the earliest ones finds them. The comparison
  // is of whole lines, so trailing blanks count.
  std::size_t at = 0;
  for (const auto& w : want) {
    while (at < lines.size() && lines[at] != w) ++at;
    if (at == lines.size()) return ::testing::AssertionFailure() << "missing or out of order: [" << w << "]\n" << dump(lines);
    // Steps past the matched line so that it cannot serve twice: three empty strings in `want`
    // need three empty lines in the output, though these need not be neighbours.
    ++at;
  }
  return ::testing::AssertionSuccess();
}
}  // namespace

TEST(Myword, BlanksTheKeywordWithItsValue) {
  // The rows fix how far the blanking goes. " EPS=78.4 XYZ" leaves ten blanks before XYZ (one, the
  // eight of EPS=78.4, one), so the words that stay keep their columns. Blanks around "=" belong
  // to the value, every GNORM on the line goes, and " PM7" takes the rest of PM7-TS with it. The
  // closing blank in " MNDO " is what keeps it from matching MNDOD.
  struct Case {
    const char* line;
    const char* word;
    bool found;
    const char* left;  // what stays, trailing blanks removed
  } cases[] = {
      {" EPS=78.4 XYZ", "EPS=", true, "          XYZ"},
      {" GNORM = 0.05 XYZ", " GNORM", true, "              XYZ"},
      {" GNORM= 0.05 XYZ", " GNORM", true, "             XYZ"},
      {" GNORM =0.05", " GNORM", true, ""},
      {" T=1 GNORM=1 X GNORM=2", " GNORM", true, " T=1         X"},
      {" PM6-DH+ PM6-D3 PM6", " PM6-D", true, "                PM6"},
      {" MNDOD", " MNDO ", false, " MNDOD"},
      {" MNDO", " MNDO ", true, ""},  // the blank fill follows the last keyword
      {" C.I.=(4,2) ROOT=2", " C.I.", true, "            ROOT=2"},
      {" VDW(C:1.8;H:1.1) XYZ", " VDW", true, "                  XYZ"},
      {" PM7-TS", " PM7", true, ""},
      {" XYZ=", " XYZ", true, ""},
      {" ABC", "ABC", true, ""},
  };
  for (const Case& c : cases) {
    // The line goes both into the global keywrd and into a separate copy; myword changes the copy
    // it is given, and that copy is what is compared.
    molkst_c::keywrd = fixed(c.line, 241);
    std::string key = fixed(c.line, 241);
    EXPECT_EQ(myword(key, c.word), c.found) << c.line << " / " << c.word;
    // Only trailing blanks are taken off, so the blanks in front of `left` also check the column
    // at which the remaining text stands.
    EXPECT_EQ(trim(key), c.left) << c.line << " / " << c.word;
  }
}

TEST(Myword, ValueAtTheEndOfTheLineStopsAtItsField) {
  std::string key = fixed("", 241);
  // Columns 233 to 241 are the last nine of the field and " GNORM=12" fills them exactly, so no
  // blank follows the value and the blanking has to stop at the end of the string.
  set_sub(key, 233, 241, " GNORM=12");
  molkst_c::keywrd = key;
  EXPECT_TRUE(myword(key, " GNORM"));
  EXPECT_EQ(len_trim(key), 0);
  key = fixed("", 241);
  // The six characters fill columns 236 to 241, so the search for a value after "=" begins beyond
  // the field; the keyword must still be found and blanked.
  set_sub(key, 236, 241, " EPS =");  // "=" in the last column
  molkst_c::keywrd = key;
  EXPECT_TRUE(myword(key, " EPS"));
  EXPECT_EQ(len_trim(key), 0);
}

TEST_F(KeywordTest, UnrecognisedWordStopsTheJobAfterTheWholeHeading) {
  // GNROM is GNORM with two letters swapped. The good keywords around it must still be explained,
  // which shows that the fault does not cut the glossary short.
  set_keywords("PM6 CHARGE=1 GNROM=0.5 EF");
  open_output();
  calculation_heading();
  auto lines = close_output();
  EXPECT_TRUE(molkst_c::karerr);
  // The order is the point here: heading, glossary, time limits, leftover word, and the stop
  // notice last. With no T= or DUMP= given, the limits are 172800 seconds (two days) and 7200
  // seconds (two hours).
  EXPECT_TRUE(in_order(lines, {stars, "", std::string(24, ' ') + "    PM6 CALCULATION RESULTS" + std::string(28, ' '), "", "",
                               stars, " *  PM6      - The PM6 Hamiltonian to be used", " *", " *", " *",
                               " *" + std::string(15, ' ') + "  CHARGE ON SYSTEM =     1", " *", " *", " *",
                               " *  EF       - USE EF ROUTINE FOR MINIMUM SEARCH",
                               " *  T=       - A TIME OF 172800.0 SECONDS REQUESTED",
                               " *  DUMP=N   - RESTART FILE WRITTEN EVERY  7200.000 SECONDS", "", "", "",
                               pad10 + "UNRECOGNIZED KEY-WORDS: ( GNROM=0.5)", "", "", "",
                               pad10 + "IF THESE ARE DEBUG KEYWORDS, ADD THE KEYWORD \"DEBUG\"", " *",
                               " *  Errors detected in keywords.  Job stopped here to avoid wasting time.", " *", stars}));
  // in_order accepts further lines after its last match, so this makes sure that the closing
  // border really ends the output.
  EXPECT_EQ(lines.back(), stars);
  ASSERT_GE(lines.size(), 7u);
  // Only the two ends of this line are fixed: the first 22 characters, the closing "  *" from
  // position 77, and the width of 80. What stands between is left unchecked.
  EXPECT_EQ(lines[6].substr(0, 22), " *  CALCULATION DONE: ");
  EXPECT_EQ(lines[6].size(), 80u);
  EXPECT_EQ(lines[6].substr(77), "  *");
}

TEST_F(KeywordTest, WithDebugTheLeftoverIsListedAndTheJobGoesOn) {
  // The same faulty word as in the test before, now with DEBUG. GNROM=0.5 and XX=3 have blanked
  // keywords between them, yet the report joins them with a single blank.
  set_keywords("PM6 CHARGE=1 GNROM=0.5 EF DEBUG  XX=3");
  open_output();
  calculation_heading();
  auto lines = close_output();
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " *  DEBUG    - DEBUG OPTION TURNED ON"));
  EXPECT_TRUE(has_line(lines, " *  DEBUG KEYWORDS USED:   GNROM=0.5 XX=3")) << dump(lines);
  EXPECT_FALSE(any_contains(lines, "UNRECOGNIZED"));
  EXPECT_FALSE(any_contains(lines, "Errors detected"));
}

TEST_F(KeywordTest, EmptyLineWritesOnlyTheTimeLines) {
  auto lines = check("");
  EXPECT_FALSE(molkst_c::karerr);
  // The whole output is compared, not searched, so a glossary line that appeared without its
  // keyword would fail here.
  EXPECT_EQ(lines, (std::vector<std::string>{" *  T=       - A TIME OF 172800.0 SECONDS REQUESTED",
                                             " *  DUMP=N   - RESTART FILE WRITTEN EVERY  7200.000 SECONDS"}));
  EXPECT_EQ(molkst_c::tleft, 172800.0);
  EXPECT_EQ(molkst_c::tdump, 7200.0);
}

TEST_F(KeywordTest, AKeywordGivenTwiceIsExplainedOnce) {
  // given twice with the same value (two values are refused)
  auto lines = check("XYZ GNORM=0.1 XYZ GNORM = 0.1");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  int xyz = 0, gnorm = 0;
  for (auto& l : lines) {
    // find gives 0 only where the text starts the line, so a mention of the keyword further along
    // is not counted; the comparison adds 1 or 0.
    xyz += l.find(" *  XYZ ") == 0;
    gnorm += l.find(" *  GNORM=") == 0;
  }
  EXPECT_EQ(xyz, 1);
  EXPECT_EQ(gnorm, 1);
  // The value is written without a leading zero and filled up with blanks, and those blanks are
  // part of the line looked for.
  EXPECT_TRUE(has_line(lines, " *  GNORM=   - EXIT WHEN GRADIENT NORM DROPS BELOW .100    ")) << dump(lines);
}

TEST_F(KeywordTest, TimeLimitAndDumpInterval) {
  // tleft and tdump are in seconds whatever unit was typed: 2H is 7200, 30M is 1800 and 1W is
  // 604800. T=5000H would be 18000000 seconds and is held at 9999999, while the printed line still
  // shows 5000.0 hours. The dump interval has no such ceiling in these rows: 100000D stays
  // 8640000000.
  struct Case {
    const char* keywords;
    const char* text;
    double tleft, tdump;
  } cases[] = {
      {"T=2H DUMP=30M", " *  T=       - A TIME OF      2.0 HOURS   REQUESTED", 7200.0, 1800.0},
      {"T=1W", " *  T=       - A TIME OF      1.0 WEEKS   REQUESTED", 604800.0, 7200.0},
      {"T=3D", " *  T=       - A TIME OF      3.0 DAYS    REQUESTED", 3 * 86400.0, 7200.0},
      {"T=200000", " *  T=       - A TIME OF  0.2E+06 SECONDS REQUESTED", 200000.0, 7200.0},
      {"T=5000H", " *  T=       - A TIME OF   5000.0 HOURS   REQUESTED", 9999999.0, 7200.0},
      {"T=90", " *  T=       - A TIME OF     90.0 SECONDS REQUESTED", 90.0, 7200.0},
      {"DUMP=100000D", " *  DUMP=N   - RESTART FILE WRITTEN EVERY  0.100E+06 DAYS   ", 172800.0, 100000.0 * 86400.0},
      {"DUMP=30M", " *  DUMP=N   - RESTART FILE WRITTEN EVERY    30.000 MINUTES", 172800.0, 1800.0},
  };
  for (const Case& c : cases) {
    auto lines = check(c.keywords);
    EXPECT_TRUE(has_line(lines, c.text)) << c.keywords << "\n" << dump(lines);
    // Exact comparison of doubles is sound here because the expected values are whole numbers
    // small enough to be held exactly.
    EXPECT_EQ(molkst_c::tleft, c.tleft) << c.keywords;
    EXPECT_EQ(molkst_c::tdump, c.tdump) << c.keywords;
    EXPECT_FALSE(molkst_c::karerr) << c.keywords;
  }
}

TEST_F(KeywordTest, ConflictsStopTheJobWithTheirMessages) {
  // `lines` may leave out output that comes between, so a row names just the lines that matter.
  // HESSIAN TS fails for want of EF, and adding EF makes two geometry options, so both rows end in
  // an error.
  struct Case {
    const char* keywords;
    std::vector<std::string> lines;  // in this order
  } cases[] = {
      {"BFGS EF", {"", "", pad10 + "MORE THAN ONE GEOMETRY OPTION HAS BEEN SPECIFIED", pad10 + "CONFLICT MUST BE RESOLVED BEFORE JOB WILL RUN"}},
      {"AM1 PM7", {pad10 + " ONLY ONE OF MNDO, MNDOD, AM1, PM3, RM1, AND PM6 ALLOWED", "", "", pad10 + " IMPOSSIBLE OPTION REQUESTED"}},
      {"UHF EXCITED", {pad10 + " UHF USED WITH EITHER BIRAD, EXCITED OR C.I. ", pad10 + " IMPOSSIBLE OPTION REQUESTED,", "", "",
                       pad10 + " CALCULATION ABANDONED, SORRY!"}},
      {"UHF TRIPLET EXCITED", {pad10 + " UHF USED WITH EITHER BIRAD, EXCITED OR C.I. ", pad10 + " CALCULATION ABANDONED, SORRY!"}},
      {"EXCITED TRIPLET", {pad10 + " EXCITED USED WITH TRIPLET", pad10 + " IMPOSSIBLE OPTION REQUESTED", pad10 + " CALCULATION ABANDONED, SORRY!"}},
      {"UHF RHF POLAR", {pad10 + "UHF and RHF cannot both be used", pad10 + "POLAR does not work with UHF", pad10 + " CALCULATION ABANDONED, SORRY!"}},
      {"UHF MULLIK", {" MULLIKEN POPULATION NOT AVAILABLE WITH UHF"}},
      {"FORCETS TS", {pad10 + "MORE THAN ONE GEOMETRY OPTION HAS BEEN SPECIFIED"}},
      {"HESSIAN TS", {" Keyword EF must be present if HESSIAN is used"}},
      {"HESSIAN TS EF", {pad10 + "MORE THAN ONE GEOMETRY OPTION HAS BEEN SPECIFIED"}},
      {"PKA AM1", {" *", " *  The pKa option only works with PM6.", " *  Either remove keyword pKa or change method to PM6.", " *"}},
      {"PMEP", {" PMEP only works with AM1"}},
      {"CVB", {"", "", pad10 + " Keyword CVB only works with VORLAN", "", ""}},
      {"SETPI", {pad10 + " Keyword SETPI only works with VORLAN "}},
      {"INT XYZ", {"  INT cannot be used with XYZ"}},
      {"T-PRIO", {pad10 + "T-PRIO AND NO DRC", pad10 + " IMPOSSIBLE OPTION REQUESTED", pad10 + " CALCULATION ABANDONED, SORRY!"}},
      {"VORLAN UHF ENPART", {" Keyword UHF cannot be used with VORLAN", pad10 + " Keyword ENPART is not available with VORLAN"}},
      {"VORLAN 1SCF RAPID", {pad10 + " RAPID cannot be used with 1SCF"}},
      {"VORLAN C.I.=2 MECI", {pad10 + " Keyword C.I. is not available with VORLAN", pad10 + " Keyword MECI is not available with VORLAN"}},
      {"VORLAN CISD BIRAD", {pad10 + " Keyword CISD is not available with VORLAN", pad10 + " Keyword BIRAD is not available with VORLAN"}},
      {"VORLAN EXCITED", {pad10 + " Keyword EXCITED is not available with VORLAN"}},
      {"VORLAN RE-LOCAL", {pad10 + " Keyword RE-LOC only has meaning if DENOUT or VECTORS or ALLVECTORS is present"}},
  };
  for (const Case& c : cases) {
    auto lines = check(c.keywords);
    EXPECT_TRUE(molkst_c::karerr) << c.keywords;
    EXPECT_TRUE(in_order(lines, c.lines)) << c.keywords;
    // The keywords of a conflict are good ones and must be blanked before the leftover report;
    // otherwise the user would also be told that they are unknown.
    EXPECT_FALSE(any_contains(lines, "UNRECOGNIZED")) << c.keywords;
  }
  // the TRIPLET conflict belongs to RHF runs only
  EXPECT_FALSE(any_contains(check("UHF TRIPLET EXCITED"), "EXCITED USED WITH TRIPLET"));
}

// Many of these are the counterparts of the conflicts above, with the partner supplied: HESSIAN
// with EF, PMEP with AM1, T-PRIO with DRC. CVB is accepted with VORLAN, PDBOUT or 0SCF.
TEST_F(KeywordTest, CombinationsThatPass) {
  for (const char* k : {"RHF MULLIK", "FORCE", "HESSIAN EF", "PKA", "PMEP AM1", "CVB PDBOUT", "CVB 0SCF", "SETPI RESIDUES",
                        "CVB VORLAN", "T-PRIO DRC", "VORLAN RE-LOCAL VECTORS", "VORLAN RE-LOC=5", "PM6-DH+ PM6", "EPS=78.4"}) {
    auto lines = check(k);
    EXPECT_FALSE(molkst_c::karerr) << k << "\n" << dump(lines);
  }
}

TEST_F(KeywordTest, CosmoInASystemWithTranslationVectors) {
  struct Case {
    int id;
    const char* line;
  } cases[] = {{1, "  COSMO cannot be used with polymers"}, {2, "  COSMO cannot be used with layer systems"},
               {3, "  COSMO cannot be used with solids"}};
  for (const Case& c : cases) {
    // id gives the number of translation vectors: 1 for a polymer, 2 for a layer, 3 for a solid.
    // EPS= alone brings in COSMO, so the conflict arises without that word on the line.
    molkst_c::id = c.id;
    auto lines = check("EPS=78.4");
    EXPECT_TRUE(molkst_c::karerr);
    EXPECT_TRUE(has_line(lines, c.line)) << dump(lines);
    EXPECT_TRUE(any_contains(lines, "UNRECOGNIZED") == false);
  }
}

TEST_F(KeywordTest, WavefunctionFlags) {
  // The two flags are not opposites. With no keyword both are false, and UHF MECI sets both. OPEN
  // and C.I. imply RHF when given alone, but UHF OPEN(2,2) leaves rhf false.
  struct Case {
    const char* keywords;
    bool uhf, rhf;
  } cases[] = {{"", false, false},          {"UHF", true, false},       {"RHF", false, true},
               {"OPEN(2,2)", false, true},  {"UHF OPEN(2,2)", true, false}, {"UHF MECI", true, true},
               {"C.I.=2", false, true},     {"MECI", false, true}};
  for (const Case& c : cases) {
    check(c.keywords);
    EXPECT_EQ(molkst_c::uhf, c.uhf) << c.keywords;
    EXPECT_EQ(molkst_c::rhf, c.rhf) << c.keywords;
  }
}

TEST_F(KeywordTest, MethodFlagsAndHeading) {
  // With no method named, PM6 is used, and RM1X falls back to it too because it is not RM1.
  // pm6_plus is set for PM7 as well as for PM6. The corrections D3, DH2X and H set the dh2 flag
  // just as DH2 does, and `dh`, filled to four characters, tells them apart; DH+ has a flag of its
  // own.
  struct Case {
    const char* keywords;
    bool am1, pm3, mndo, rm1, mndod, pm7, pm6, dh2, dh_plus, pm6_plus;
    const char* dh;
    const char* name;
  } cases[] = {
      {"", 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, "    ", "    PM6"},
      {"PM6-DH+", 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, "DH+ ", "PM6-DH+"},
      {"PM6-DH2", 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, "DH2 ", "PM6-DH2"},
      {"PM6-D3(GRIMME)", 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, "D3  ", "PM6-D3"},
      {"PM6-DH2X", 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, "DH2X", "PM6-DH2X"},
      {"PM6-H", 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, "H   ", "PM6-H"},
      {"XYZ MNDO", 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, "    ", "   MNDO"},
      {"MNDOD", 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, "    ", "MNDO-d"},
      {"AM1", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, "    ", "    AM1"},
      {"PM3", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, "    ", "    PM3"},
      {"RM1", 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, "    ", "    RM1"},
      {"PM7", 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, "    ", "    PM7"},
      {"AM1 PM7", 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, "    ", "    PM7"},
      {"RM1X", 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, "    ", "    PM6"},
  };
  for (const Case& c : cases) {
    set_keywords(c.keywords);
    // karerr is shared by all rows, and a row such as AM1 PM7 is a conflict that sets it. Without
    // this reset the next heading would start out in the error state, which can cut its glossary
    // short.
    molkst_c::karerr = false;
    open_output();
    calculation_heading();
    auto lines = close_output();
    using namespace molkst_c;
    EXPECT_EQ(method_am1, c.am1) << c.keywords;
    EXPECT_EQ(method_pm3, c.pm3) << c.keywords;
    EXPECT_EQ(method_mndo, c.mndo) << c.keywords;
    EXPECT_EQ(method_rm1, c.rm1) << c.keywords;
    EXPECT_EQ(method_mndod, c.mndod) << c.keywords;
    EXPECT_EQ(method_pm7, c.pm7) << c.keywords;
    EXPECT_EQ(method_pm6, c.pm6) << c.keywords;
    EXPECT_EQ(method_pm6_dh2, c.dh2) << c.keywords;
    EXPECT_EQ(method_pm6_dh_plus, c.dh_plus) << c.keywords;
    EXPECT_EQ(method_pm6_plus, c.pm6_plus) << c.keywords;
    EXPECT_EQ(dh, c.dh) << c.keywords;
    ASSERT_GE(lines.size(), 3u);
    // The title is the third line, after the border and an empty line. For AM1 PM7 both method
    // flags are set but the title names PM7.
    EXPECT_EQ(lines[2], std::string(24, ' ') + c.name + " CALCULATION RESULTS" + std::string(28, ' ')) << c.keywords;
  }
}

TEST_F(KeywordTest, KeywordErrorReportedBeforeTheHeadingStopsIt) {
  // a fault found earlier in the data set (NORES without PDB) still gets the whole glossary
  set_keywords("NORES XYZ");
  molkst_c::karerr = false;
  open_output();
  // Called between opening the output and writing the heading, so the heading starts with an error
  // already reported. NORES is still explained, but XYZ belongs to a later group and is not.
  karend("NORES can only be used when the geometry is in PDB format.");
  calculation_heading();
  auto lines = close_output();
  EXPECT_TRUE(has_line(lines, " *  NORES    - DO NOT DETERMINE THE SEQUENCE OF RESIDUES"));
  EXPECT_FALSE(has_line(lines, " *  XYZ      - CARTESIAN COORDINATE SYSTEM TO BE USED"));  // later groups skipped
  EXPECT_TRUE(in_order(lines, {" *  Errors detected in keywords.  Job stopped here to avoid wasting time.", " *", stars}));
}
