// Control, working and output keywords: values, run-state settings and
// the malformed values that stop a job.
#include "keyword_fixture.h"

#include "modules/conref_c.h"

using namespace karvo;
using namespace karvo::testing_keywords;

namespace {
// Ten blanks that open some message lines. The texts joined to it below start with one more blank
// of their own, so such an expected line begins with eleven.
const std::string pad10(10, ' ');
}

// Each row gives check one keyword line and compares the lines it returns, along with the global
// flag karerr. CL and Cl must both be reported as Cl, whereas CLX is refused and quoted back
// exactly as it was given.
TEST_F(KeywordTest, AtomTypeFlags) {
  struct Case {
    const char* keywords;
    // All of these must appear, but other lines may appear too. The rows with two entries show
    // that a general word and a narrower or opposite one are both reported; neither hides the
    // other.
    std::vector<std::string> lines;
    bool fails;
  } cases[] = {
      {"NOOPT-CL", {" *  NOOPT-Cl - DO NOT OPTIMIZE COORDINATES OF ATOMS OF TYPE Cl"}, false},
      {"NOOPT-Cl", {" *  NOOPT-Cl - DO NOT OPTIMIZE COORDINATES OF ATOMS OF TYPE Cl"}, false},
      {"NOOPT NOOPT-H",
       {" *  NOOPT    - DO NOT OPTIMIZE ANY COORDINATES", " *  NOOPT-H  - DO NOT OPTIMIZE COORDINATES OF ATOMS OF TYPE H"}, false},
      {"NOOPT-CLX", {" *  NOOPT    - IMPROPER USE OF NOOPT KEYWORD, KEYWORD USED = 'NOOPT-CLX'"}, true},
      {"OPT-H", {" *  OPT-H    - OPTIMIZE COORDINATES OF ATOMS OF TYPE H"}, false},
      {"OPT-CL", {" *  OPT-Cl   - OPTIMIZE COORDINATES OF ATOMS OF TYPE Cl"}, false},
      {"NOOPT OPT", {" *  NOOPT    - DO NOT OPTIMIZE ANY COORDINATES", " *  OPT      - OPTIMIZE COORDINATES OF ALL ATOMS"}, false},
      {"OPTX", {" *  OPT      - IMPROPER USE OF OPT KEYWORD, KEYWORD USED = 'OPTX'"}, true},
  };
  for (const Case& c : cases) {
    auto lines = check(c.keywords);
    for (const auto& l : c.lines) EXPECT_TRUE(has_line(lines, l)) << c.keywords << "\n" << dump(lines);
    // Compared in both directions, so an accepted row also fails if an error is flagged. Nothing
    // in the loop clears karerr, so the OPT-H row, which follows a refused one, passes only if
    // check starts with a clean flag.
    EXPECT_EQ(molkst_c::karerr, c.fails) << c.keywords;
    // a malformed value ends the check inside the control group
    if (c.fails) {
      EXPECT_FALSE(any_contains(lines, " *  T=")) << c.keywords;
    }
  }
}

// The meaning of P= depends on molkst_c::id, which must therefore be set before each check: 3
// gives a pressure on a solid, 1 a tension in a polymer, 2 just stores the number and 0 refuses
// the keyword.
TEST_F(KeywordTest, PressureByKindOfSystem) {
  using molkst_c::pressure;
  molkst_c::id = 3;
  auto lines = check("P=2.5GPA");
  EXPECT_TRUE(has_line(lines, " *  P=       - PRESSURE ON SOLID=  2.500 GIGAPASCALS")) << dump(lines);
  // The GPA suffix scales the number by 1e9, so 2.5GPA enters the formula as 2.5e9 while the plain
  // P=2.5 further down enters as 2.5. The divisor is negative, so the stored pressure has the
  // opposite sign to the product above it.
  EXPECT_DOUBLE_EQ(pressure, 2.5e9 * conref_c::fpcref(1, 10) / -4.184e33);
  lines = check("P=2.5");
  EXPECT_TRUE(has_line(lines, " *  P=       - PRESSURE ON SOLID=  2.50000     NEWTONS PER SQUARE METER")) << dump(lines);
  EXPECT_DOUBLE_EQ(pressure, 2.5 * conref_c::fpcref(1, 10) / -4.184e33);
  molkst_c::id = 2;
  lines = check("P=2.5");
  EXPECT_FALSE(any_contains(lines, " *  P=")) << dump(lines);
  // With id 2 no unit conversion takes place. The number is kept as typed, so an exact comparison
  // is right here, unlike the converted values.
  EXPECT_EQ(pressure, 2.5);
  molkst_c::id = 1;
  lines = check("P=3.0");
  EXPECT_TRUE(has_line(lines, " *  P=       - TENSION IN POLYMER=  3.00000     NEWTONS PER MOLE")) << dump(lines);
  // The 4.184f is single precision widened to double, and it differs from the double 4.184 after
  // about seven digits. EXPECT_DOUBLE_EQ tolerates only four units in the last place, so dropping
  // the f or the cast would make this fail.
  EXPECT_DOUBLE_EQ(pressure, -(3.0e-13 / static_cast<double>(4.184f)));
  // This has to be asked before the next check, which is expected to raise the same flag.
  EXPECT_FALSE(molkst_c::karerr);
  molkst_c::id = 0;
  lines = check("P=3.0");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, "  Keyword 'P=n.nn' is not allowed here"));
  // Without a P= word the pressure must be exactly zero, so a value from an earlier data set
  // cannot reach a later one.
  lines = check("XYZ");
  EXPECT_EQ(pressure, 0.0);
}

// The rows sit on both sides of each limit: 1 and 101 are refused, 2 and 100 are accepted. A
// negative count such as -100 is accepted as well. The number is printed right-aligned in five
// columns, which is why the blanks after the equals sign vary.
TEST_F(KeywordTest, ElectrostaticGridSize) {
  struct Case {
    const char* keywords;
    bool fails;
    const char* line;
  } cases[] = {
      {"ESPGRID=1", true, " *   Value of number of points is too small"},
      {"ESPGRID=101", true, " *   Value of number of points is too large"},
      {"ESPGRID=2", false, " *  ESPGRID  - GENERATE ELECTROSTATICS CUBE FILE  =    2 POINTS ON SIDE"},
      {"ESPGRID=100", false, " *  ESPGRID  - GENERATE ELECTROSTATICS CUBE FILE  =  100 POINTS ON SIDE"},
      {"ESPGRID=-100", false, " *  ESPGRID  - GENERATE ELECTROSTATICS CUBE FILE  = -100 POINTS ON SIDE"},
      {"CUBE ESPGRID=1", true, " *  CUBE     - USE GAUSSIAN CUBE FILE FOR ELECTROSTATICS"},
  };
  for (const Case& c : cases) {
    auto lines = check(c.keywords);
    EXPECT_EQ(molkst_c::karerr, c.fails) << c.keywords;
    // In the CUBE row the expected text is an ordinary glossary line although the row fails, so
    // finding the line does not by itself mean that the keywords were accepted.
    EXPECT_TRUE(has_line(lines, c.line)) << c.keywords << "\n" << dump(lines);
  }
  // with CUBE the ESPGRID word is not explained, so it is left over
  EXPECT_TRUE(any_contains(check("CUBE ESPGRID=1"), "UNRECOGNIZED KEY-WORDS: ( ESPGRID=1)"));
}

TEST_F(KeywordTest, ConfigurationInteraction) {
  // The first number is the count of M.O.s and the second the count of doubly filled levels. The
  // report prints them the other way round: 3 filled levels first, then 8 M.O.s.
  auto lines = check("C.I.=(8,3)");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " * C.I.=(N,M)-  3 DOUBLY FILLED LEVELS USED IN A"));
  EXPECT_TRUE(has_line(lines, " *             C.I. INVOLVING  8 M.O.'S"));
  // nmos takes the first number of the pair, or the only number of the short form, so it is 8 here
  // and 4 after C.I.=4.
  EXPECT_EQ(meci_c::nmos, 8);
  lines = check("C.I.=4");
  EXPECT_TRUE(has_line(lines, " *  C.I.=N   - 4 M.O.S TO BE USED IN C.I.")) << dump(lines);
  EXPECT_EQ(meci_c::nmos, 4);
  // The accepted range is 1 to 29. The value 30 is the first one above it and 0 the first one
  // below, and each end has a message of its own.
  lines = check("C.I.=30");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " *      Maximum size of open space = 29 M.O.s"));
  EXPECT_TRUE(has_line(lines, " *      Size requested: 30"));
  lines = check("C.I.=0");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " *      Minimum size of open space = 1 M.O.s"));
  // A bare C.I. has no size to fall back on, so it is an error. The help page is matched by a
  // fragment of its name only, leaving the rest of that line free to change.
  lines = check("C.I.");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " *      C.I. keyword must be of form 'C.I.=n' or 'C.I.=(n1,n2)' (See manual)"));
  EXPECT_TRUE(any_contains(lines, "CI=nm.html"));
  lines = check("MICROS=12 OPEN(2,3) MS=1 ROOT=2");
  EXPECT_TRUE(has_line(lines, " *  MICROS=N -  12 MICROSTATES TO BE SUPPLIED FOR C.I."));
  EXPECT_TRUE(has_line(lines, " *  OPEN(N,N)- THERE ARE 2 ELECTRONS IN 3 LEVELS"));
  EXPECT_TRUE(has_line(lines, " *  MS=      - IN MECI, MAGNETIC COMPONENT OF SPIN =  1"));
  EXPECT_TRUE(has_line(lines, " *  ROOT     - IN A C.I. CALCULATION, ROOT 2 TO BE OPTIMIZED."));
}

// The expected values follow fepsi = (eps - 1) / (eps + 0.5). For water, 78.4 gives 77.4 / 78.9,
// about 0.981; for EPS=4 it is 3.0 / 4.5, about 0.667.
TEST_F(KeywordTest, DielectricConstant) {
  using cosmo_c::fepsi;
  // PKA needs no EPS= of its own: it brings in 78.4 and reports it as if it had been typed.
  auto lines = check("PKA");
  EXPECT_TRUE(has_line(lines, " *  EPS= 78.400"));
  EXPECT_DOUBLE_EQ(fepsi, 77.4 / 78.9);
  lines = check("EPS=4.0");
  EXPECT_TRUE(has_line(lines, " *  EPS=  4.000"));
  EXPECT_DOUBLE_EQ(fepsi, 3.0 / 4.5);
  lines = check("EPS=0.5");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " *  The lower bound of a dielectric is 1.00 = vacuum"));
  EXPECT_TRUE(has_line(lines, " *  Keywords:  EPS=0.5"));
  // A word in place of the number gives exactly 1.0, the limit the formula approaches as the
  // dielectric constant grows. No line mentioning EPS may be written, since there is no number to
  // report.
  lines = check("EPS=CRSDEF");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_EQ(fepsi, 1.0);
  EXPECT_FALSE(any_contains(lines, "EPS"));
  // COSMO names the model that EPS= switches on; alone it is refused
  for (const char* k : {"COSMO", "COSMO PKA"}) {
    // PKA on its own is accepted with the value for water, but it does not excuse COSMO: both
    // lines must be refused until an EPS= is given.
    lines = check(k);
    EXPECT_TRUE(molkst_c::karerr) << k;
    EXPECT_TRUE(any_contains(lines, "COSMO alone does not switch on solvation: give the dielectric constant of the "
                                    "solvent with EPS=n.nn (water: EPS=78.4)"))
        << k << "\n" << dump(lines);
    EXPECT_FALSE(any_contains(lines, "EPS=999")) << k;
  }
  lines = check("COSMO EPS=4");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, " *  EPS=  4.000"));
  EXPECT_TRUE(any_contains(lines, " *  COSMO    - "));
  EXPECT_DOUBLE_EQ(fepsi, 3.0 / 4.5);
  // small molecules get water by default; large ones keep the last value
  fepsi = 0.5;
  // The 0.5 set beforehand is a marker. If it were still there after the check, the default would
  // not have been applied.
  check("XYZ");
  EXPECT_DOUBLE_EQ(fepsi, 77.4 / 78.9);
  fepsi = 0.5;
  // A hundred atoms already counts as large. The marker 0.5 must come through untouched, hence the
  // exact comparison.
  molkst_c::numat = 100;
  check("XYZ");
  EXPECT_EQ(fepsi, 0.5);
}

TEST_F(KeywordTest, SolvationParameters) {
  // Seven numeric keywords share one line to show that none disturbs another. N**2 is typed in
  // capitals but reported as n**2, and the whole numbers of NSPA and ROTX are printed without
  // decimals.
  auto lines = check("RSOLV=1.3 DISEX=2 N**2=1.8 NSPA=92 DELSC=3.1 DIPL=0.5 ROTX=4");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  for (const char* l : {" *  RSOLV=  1.300", " *  DISEX=  2.000", " *  n**2 =  1.800 for COSMO-CI", " *  NSPA=   92",
                        " *  DELSC=  3.100", " *  DIPL=  0.500", " *  ROTX=    4"})
    EXPECT_TRUE(has_line(lines, l)) << l << "\n" << dump(lines);
  EXPECT_EQ(cosmo_c::nspa, 92);
  // nspa returns to 42 when NSPA= is missing, so the 92 read before does not carry over. Compare
  // fepsi, which a large molecule keeps from the previous set.
  check("XYZ");
  EXPECT_EQ(cosmo_c::nspa, 42);
}

TEST_F(KeywordTest, PathAndGridKeywords) {
  using common_arrays_c::lopt;
  // An lopt value of -1 marks a coordinate that is stepped rather than optimised. A grid needs two
  // of them and a path one, and the flags must be in place before check compares them with the
  // keywords.
  lopt(1, 2) = -1;
  lopt(2, 3) = -1;
  auto lines = check("STEP1=0.1 POINT1=10 STEP2=0.2 POINT2=12");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, " *  STEP1    - FIRST STEP-SIZE IN GRID =   0.10"));
  EXPECT_TRUE(has_line(lines, " *  STEP2    - SECOND STEP-SIZE IN GRID =   0.20"));
  EXPECT_TRUE(has_line(lines, " *  POINT1   - NUMBER OF ROWS IN GRID = 10"));
  EXPECT_TRUE(has_line(lines, " *  POINT2   - NUMBER OF COLUMNS IN GRID = 12"));
  lopt(3, 3) = -1;  // three flags for a grid of two
  lines = check("STEP1=0.1 POINT1=10 STEP2=0.2 POINT2=12");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, "  The number of optimization flags set to '-1' does not match the keywords used"));
  // Turning these two back to 1 leaves lopt(1, 2) as the only -1, which is the count that STEP and
  // POINT need.
  lopt(2, 3) = 1;
  lopt(3, 3) = 1;
  lines = check("STEP=0.05 POINT=20");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, " *  STEP     - STEP-SIZE IN PATH =   0.05"));
  EXPECT_TRUE(has_line(lines, " *  POINT    - NUMBER OF POINTS IN PATH = 20"));
  // a missing partner is reported and the group goes on
  lines = check("STEP=0.05 MERS=(2,2,1)");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " *           - **** KEYWORD POINT MISSING ****"));
  // The count of cells is the product of the three numbers, 2 x 2 x 1 = 4. Finding it after the
  // complaint about POINT shows that the later keyword was still handled.
  EXPECT_TRUE(has_line(lines, " *  MERS=N   - NUMBER OF FUNDAMENTAL UNIT CELLS USED:  4"));
  lines = check("POINT1=5");
  EXPECT_TRUE(has_line(lines, " *           - **** KEYWORD STEP1 MISSING ****"));
  EXPECT_FALSE(any_contains(lines, " *  T="));  // the check stops after the control group
}

TEST_F(KeywordTest, UnitCells) {
  // Numbers left out of the list stay zero, so (3) sets mers(1) to 3 and leaves mers(2) at 0.
  check("MERS=(3)");
  EXPECT_EQ(molkst_c::mers(1), 3);
  EXPECT_EQ(molkst_c::mers(2), 0);
  auto lines = check("MERS=(2,3,1) XYZ");
  EXPECT_TRUE(has_line(lines, " *  MERS=N   - NUMBER OF FUNDAMENTAL UNIT CELLS USED:  6"));
  EXPECT_EQ(molkst_c::mers(3), 1);
  // A line without MERS clears the counts left by the previous one. The loop below depends on the
  // same rule when it asks for zero after each refusal.
  check("XYZ");
  EXPECT_EQ(molkst_c::mers(1), 0);
  // A count that cannot be one of repeat units ends the job (the product of
  // three huge ones overflowed): the value check names the range.
  for (const char* k : {"MERS=2,23333333333", "MERS=(2,-1,1)", "MERS=(1000)"}) {
    lines = check(k);
    EXPECT_TRUE(molkst_c::karerr) << k;
    // The message repeats the keyword as typed, whether or not it had parentheses, so the expected
    // text is built from k itself.
    EXPECT_TRUE(any_contains(lines, " *  Keyword " + std::string(k) + ": the ")) << k << "\n" << dump(lines);
    EXPECT_TRUE(any_contains(lines, "; write it as MERS=(n1,n2,n3)")) << k << "\n" << dump(lines);
    // A refused value must not be stored, not even the part that would be valid by itself, such as
    // the leading 2 in two of the cases.
    EXPECT_EQ(molkst_c::mers(1), 0) << k;
  }
  // 999 is the largest count tried that passes, one below the refused 1000. The zero is left out
  // of the product, since 999 x 1 x 0 would otherwise be reported as 0.
  lines = check("MERS=(999,1,0)");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " *  MERS=N   - NUMBER OF FUNDAMENTAL UNIT CELLS USED:999")) << dump(lines);
}

// IRC and DRC each have a bare and a valued form with different report lines. With a value, the
// number after IRC= picks the coordinate, while the one after DRC= is a half-life in units of
// 10**(-15) seconds.
TEST_F(KeywordTest, DynamicsKeywords) {
  auto lines = check("IRC=2 KINETIC=5 DRC=10");
  EXPECT_TRUE(has_line(lines, " *  IRC=N    - INTRINSIC REACTION COORDINATE  2 DEFINED"));
  EXPECT_TRUE(has_line(lines, " *  KINETIC= -     5.000 KCAL KINETIC ENERGY ADDED TO DRC"));
  EXPECT_TRUE(has_line(lines, " *  DRC=     - HALF-LIFE FOR KINETIC ENERGY LOSS =    10.00 *10**(-15) SECONDS"));
  lines = check("IRC DRC");
  EXPECT_TRUE(has_line(lines, " *  IRC      - INTRINSIC REACTION COORDINATE CALCULATION"));
  EXPECT_TRUE(has_line(lines, " *  DRC      - DYNAMIC REACTION COORDINATE CALCULATION"));
}

TEST_F(KeywordTest, ExternalParameterFiles) {
  // The quotes let the path contain blanks and are dropped when the name is printed. The name gets
  // a line of its own after fifteen blanks, with its letter case kept.
  auto lines = check("EXTERNAL=\"/my files/p 1.txt\" XYZ");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, " *  EXTERNAL - USE ATOMIC PARAMETERS FROM THE FOLLOWING FILE"));
  EXPECT_TRUE(has_line(lines, std::string(15, ' ') + "/my files/p 1.txt"));
  // Repeating EXTERNAL= is allowed and each file is listed, unlike TRANS, where a second,
  // different value is reported as given twice.
  lines = check("EXTERNAL=/data/Set1/p.txt EXTERNAL=q.txt");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, std::string(15, ' ') + "/data/Set1/p.txt"));
  EXPECT_TRUE(has_line(lines, std::string(15, ' ') + "q.txt"));
  // With a bare EXTERNAL the file name comes from PARAMS=.
  lines = check("EXTERNAL PARAMS=\"/a b/p.txt\"");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, std::string(15, ' ') + "/a b/p.txt"));
}

// Several quoted names hold a keyword with blanks around it, such as " UHF ", which looks just
// like a separate word. Text inside a file name must neither set a switch nor produce a glossary
// line.
TEST_F(KeywordTest, FileNamesSwitchNoKeywords) {
  struct Case {
    const char* keywords;
    const char* not_switched;
  } cases[] = {
      {"EXTERNAL=/data/UHF/p.txt", "UHF"},
      {"EXTERNAL=\"/my data/ UHF x/p.txt\"", "UHF"},
      {"EXTERNAL=/data/EPS=3/p.txt", "EPS="},
      {"EXTERNAL=/data/MINI/PDBOUT.txt", "MINI"},
      {"GEO_REF=\"/runs/ XYZ run/ref.arc\"", "XYZ"},
      {"PARAMS=\"/runs/ TRIPLET EXCITED/p.txt\" EXTERNAL", "TRIPLET"},
  };
  for (const Case& c : cases) {
    auto lines = check(c.keywords);
    EXPECT_FALSE(molkst_c::uhf) << c.keywords;
    EXPECT_NE(cosmo_c::fepsi, 0.5) << c.keywords;
    // Every row asks about all five words, not just its own. The leading blank in three of them
    // makes the search ask for the start of a word.
    EXPECT_FALSE(has_keyword(" UHF") || has_keyword("EPS=") || has_keyword("MINI") || has_keyword(" XYZ") ||
                 has_keyword(" TRIP"))
        << c.keywords;
    EXPECT_FALSE(any_contains(lines, std::string(" *  ") + c.not_switched)) << c.keywords << "\n" << dump(lines);
    EXPECT_FALSE(molkst_c::karerr) << c.keywords << "\n" << dump(lines);
  }
  // an ordinary keyword after the name still counts
  check("EXTERNAL=/data/p.txt UHF");
  EXPECT_TRUE(molkst_c::uhf);
}

TEST_F(KeywordTest, ReferenceGeometryName) {
  auto lines = check("GEO_REF=\"/RUNS/REF.ARC\"");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, " *  GEO_REF   - REFERENCE GEOMETRY IS IN FILE \"/RUNS/REF.ARC\""));
  // The blank inside the quotes belongs to the name. Digits directly after the closing quote are
  // the constant c, here 10, and the next blank ends the keyword so that XYZ is still read.
  lines = check("GEO_REF=\"/RUNS/MY REF.ARC\"10 XYZ");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, " *  The constant 'c' in perturbation = sum( c*(deltax)**2 is set to 10 kcal.mol-1.A-2"));
  EXPECT_TRUE(has_line(lines, " *  XYZ      - CARTESIAN COORDINATE SYSTEM TO BE USED"));
  // Quotes alone are not enough: a bare file name without a directory is refused, and the message
  // gives an example with a full path.
  lines = check("GEO_REF=\"REF.ARC\" XYZ");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, pad10 + " GEO_REF requires the reference data set path to be used"));
  EXPECT_TRUE(has_line(lines, pad10 + " e.g. geo_ref=\"/Users/myname/myjobs/REF.ARC\""));
  EXPECT_FALSE(any_contains(lines, " *  XYZ"));  // the check stops after the control group
  // a name without its closing quote is a missing name, whatever follows
  lines = check("GEO_REF=\"/runs/ref.arc XYZ");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, pad10 + " File name after GEO_REF must end with a quotation mark."));
  EXPECT_FALSE(any_contains(lines, " *  GEO_REF"));
  // An unquoted name and no name at all lead to the same message, which differs from the one for a
  // missing closing quote.
  lines = check("GEO_REF=/runs/ref.arc");
  EXPECT_TRUE(has_line(lines, pad10 + " File name after GEO_REF must be in quotation marks."));
  lines = check("GEO_REF");
  EXPECT_TRUE(has_line(lines, pad10 + " File name after GEO_REF must be in quotation marks."));
}

TEST_F(KeywordTest, StartingResidues) {
  // The blank between the numbers is inside the parentheses and does not end the keyword. Without
  // the closing parenthesis the value has no end, so the keyword is refused even though more text
  // follows.
  auto lines = check("START_RES=(1 10) XYZ");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, " *  START_RES- STARTING RESIDUE NUMBERS DEFINED"));
  lines = check("START_RES=(1 10 XYZ");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, " *  START_RES must be followed by open and close parentheses, e.g., START_RES=(1 10)"));
}

// OLDGEO reuses the previous geometry, and old_chrge carries that system's charge along. If the
// line names no charge, CHARGE= is appended to keywrd itself, so code that reads keywrd afterwards
// sees it like a typed keyword.
TEST_F(KeywordTest, OldGeometryKeepsThePreviousCharge) {
  molkst_c::old_chrge = -1;
  auto lines = check("OLDGEO XYZ");
  EXPECT_EQ(trim(molkst_c::keywrd), " OLDGEO XYZ CHARGE=-1");
  EXPECT_TRUE(has_line(lines, " *                 CHARGE ON SYSTEM =    -1"));
  // The carried charge survives its use, so a further OLDGEO data set could take it up again.
  EXPECT_EQ(molkst_c::old_chrge, -1);
  // a charge of its own wins, and the carried charge is forgotten
  check("OLDGEO CHARGE=2");
  EXPECT_EQ(trim(molkst_c::keywrd), " OLDGEO CHARGE=2");
  EXPECT_EQ(molkst_c::old_chrge, 0);
  // a line with no room left is not written past its end
  molkst_c::old_chrge = -150;
  // The loop stops at exactly 231 characters: 7 for " OLDGEO" plus 56 times 4. That leaves 10 free
  // places in the 241 of keywrd, while " CHARGE=-150" needs 12.
  std::string full = " OLDGEO";
  while (full.size() < 231) full += " XYZ";
  // The leading blank is dropped because keywrd gets one of its own, as the expected texts above
  // show.
  check(full.substr(1));
  EXPECT_EQ(molkst_c::keywrd.size(), 241u);
  EXPECT_EQ(index(molkst_c::keywrd, "CHARGE="), 0);
  // A charge that did not fit is forgotten too, so it has to be set again before the short line
  // below can show that -150 is carried when there is room.
  EXPECT_EQ(molkst_c::old_chrge, 0);
  molkst_c::old_chrge = -150;
  check("OLDGEO");
  EXPECT_EQ(trim(molkst_c::keywrd), " OLDGEO CHARGE=-150");
}

TEST_F(KeywordTest, WorkingKeywordValues) {
  // The keywords are split over two checks because together they come to more than 250 characters,
  // beyond the 241 that keywrd holds. karerr is examined after each check, as the second one would
  // overwrite the first result.
  auto lines = check(
      "CYCLES=200 BIGCYCLES=3 IUPD=1 HESS=3 MODE=2 RECALC=5 RMAX=4 RMIN=0.2 DDMAX=0.5 DDMIN=0.01 DMAX=0.2 OMIN=0.8 "
      "DELTA=0.001 BAR=0.1 SLOG=0.1");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  auto more = check("SCFCRT=1.D-8 SHIFT=20 FILL=3 ITRY=100 DAMP=0.3 CUTOFF=9 CUTOF2=8 CUTOF1=7.5 CUTOFP=25 NLMO=40 "
                    "RELTHR=0.5 TRANS=2 MEP=2");
  EXPECT_FALSE(molkst_c::karerr) << dump(more);
  // Both reports are joined so that a single table can cover them.
  lines.insert(lines.end(), more.begin(), more.end());
  // The texts fix the number formats as well as the wording. 1.D-8 uses the Fortran exponent
  // letter and comes back as 0.100E-07, whereas DELTA=0.001 is printed without a leading zero as
  // .100E-02.
  for (const char* l : {" *  CYCLES=  - DO A MAXIMUM OF   200 STEPS",
                        " *  BIGCYCLES= DO A MAXIMUM OF     3 BIG STEPS",
                        " *  IUPD=1   - HESSIAN WILL BE UPDATED USING POWELL",
                        " *  HESS=3   - INITIAL HESSIAN READ FROM INPUT",
                        " *  MODE=    - FOLLOW HESSIAN MODE  2 TOWARD TS",
                        " *  RECALC=  - DO   5 CYCLES BETWEEN HESSIAN RECALC",
                        " *  RMAX=    - MAX. CALC./PRED. ENERGY STEP IN TS  4.000",
                        " *  RMIN=    - MIN. CALC./PRED. ENERGY STEP IN TS  0.200",
                        " *  DDMAX=   - MAXIMUM TRUST RADIUS  0.500 ANG/RAD",
                        " *  DDMIN=   - MINIMUM TRUST RADIUS  0.010 ANG/RAD",
                        " *  DMAX=    - STARTING TRUST RADIUS  0.200 ANG/RAD",
                        " *  OMIN=    - MINIMUM EIGENVECTOR OVERLAP IN TS  0.800",
                        " *  DELTA=   - EXIT WHEN ENERGY DIFFERENCE DROPS BELOW .100E-02",
                        " *  BAR=     - REDUCE BAR LENGTH BY A MAX. OF   0.10",
                        " *  SLOG=n   - DEFAULT STEP SIZE IN BFGS: 0.10",
                        " *  SCFCRT   - DEFAULT SCF CRITERION REPLACED BY   0.100E-07",
                        " *  SHIFT    - A DAMPING FACTOR OF   20.00 DEFINED",
                        " *  FILL=    - IN RHF CLOSED SHELL, FORCE M.O.  3 TO BE FILLED",
                        " *  ITRY=    - DO A MAXIMUM OF   100 ITERATIONS FOR SCF",
                        " *  DAMP=    - DAMP SCF OSCILLATIONS USING DAMP=  0.30",
                        " *  CUTOFF=  - CUTOFF FOR NDDO AND DIPOLE INTERACTIONS =  9.00A",
                        " *  CUTOF2=  - CUTOFF FOR NDDO INTERACTIONS =  8.00A",
                        " *  CUTOF1=  - CUTOFF FOR DIPOLE INTERACTIONS =  7.50A",
                        " *  CUTOFP=  - CUTOFF FOR POLYMER ELECTROSTATICS = 25.00A",
                        " *  NLMO=N   - AVERAGE NUMBER OF ATOMS PER LMO =  40",
                        " *  RELTHR   - DEFAULT THRESHOLD FOR LMO's MULTIPLIED BY   0.5000",
                        " *  TRANS=   -    2 VIBRATIONS ARE TO BE DELETED FROM THE THERMO CALCULATION",
                        " *  MEP=2    - MEP IN CONNOLLY SURFACE"})
    EXPECT_TRUE(has_line(lines, l)) << l << "\n" << dump(lines);
  // DMAX= is read from its own word, not from DDMAX=
  lines = check("DDMAX=0.5 DMAX=0.2");
  EXPECT_TRUE(has_line(lines, " *  DMAX=    - STARTING TRUST RADIUS  0.200 ANG/RAD"));
  // an unlisted HESS= writes no line (the optimiser refuses it), but is still recognised
  lines = check("HESS=4");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_FALSE(any_contains(lines, "HESS"));
  // the bare form and the valued one are two values of one keyword
  lines = check("TRANS=2 TRANS");
  EXPECT_TRUE(any_contains(lines, "Keyword TRANS is given twice, as TRANS=2 and as TRANS")) << dump(lines);
  // CAMP and KING as separate words each write the same line, while CAMP,KING is one word and
  // writes it once. The lines are counted because has_line cannot tell one from two.
  lines = check("CAMP KING");
  int n = 0;
  for (auto& l : lines) n += l == " *  CAMP,KING- THE CAMP-KING CONVERGER TO BE USED";
  EXPECT_EQ(n, 2);
  lines = check("CAMP,KING");
  n = 0;
  for (auto& l : lines) n += l == " *  CAMP,KING- THE CAMP-KING CONVERGER TO BE USED";
  EXPECT_EQ(n, 1);
}

TEST_F(KeywordTest, ParenthesisedKeywordTexts) {
  // The values may contain commas, semicolons, colons and equals signs. C=1.8 inside VDW( ) must
  // stay part of that keyword, and its text is repeated unchanged in the report.
  auto lines = check("VDW(C=1.8;H=1.1) METAL=(ZN,FE) CVB(1:2) ALT_A=B ALT_R=C VORLAN");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, " *  VDW(C=1.8;H=1.1)   USER-DEFINED ATOMIC OR VAN DER WAALS RADII"));
  EXPECT_TRUE(has_line(lines, " *  (ZN,FE   - ELEMENTS DEFINED AS FULLY IONIZED METALS FOR LEWIS STRUCTURE"));
  EXPECT_TRUE(has_line(lines, " *  CVB(1:2)   USER-DEFINED EXPLICIT COVALENT BONDS"));
  EXPECT_TRUE(has_line(lines, " *  ALT_A=B  - USE ALTERNATIVE ATOMS WHERE APPROPRIATE"));
  EXPECT_TRUE(has_line(lines, " *  ALT_R=C  - USE ALTERNATIVE RESIDUES WHERE APPROPRIATE"));
}

TEST_F(KeywordTest, OutputGroupSwitches) {
  // iw0 starts at -1, and LOG by itself moves it to 0. With NOLOG on the same line both words are
  // reported and log is still true, but iw0 must stay at -1.
  chanel_c::iw0 = -1;
  auto lines = check("LOG NOLOG");
  EXPECT_TRUE(has_line(lines, " *  LOG      - GENERATE A LOG FILE"));
  EXPECT_TRUE(has_line(lines, " *  NOLOG    - SUPPRESS LOG FILE"));
  EXPECT_TRUE(chanel_c::log);
  EXPECT_EQ(chanel_c::iw0, -1);
  check("LOG");
  EXPECT_EQ(chanel_c::iw0, 0);
  check("XYZ");
  EXPECT_FALSE(chanel_c::log);
  EXPECT_EQ(chanel_c::iw0, 0);  // kept for later data sets
  // Because iw0 outlives a check, it is put back by hand so that the remaining checks start
  // without a log.
  chanel_c::iw0 = -1;

  // ALLBONDS is recognised only in company: alone it is left over, but with VECTORS and VORLAN it
  // is explained. VORLAN also changes the VECTORS line from eigenvectors to molecular orbitals.
  lines = check("ALLBONDS");
  EXPECT_TRUE(any_contains(lines, "UNRECOGNIZED KEY-WORDS: ( ALLBONDS)"));
  lines = check("ALLBONDS VECTORS VORLAN");
  EXPECT_FALSE(molkst_c::karerr) << dump(lines);
  EXPECT_TRUE(has_line(lines, " *  ALLBONDS - ALL SIGNIFICANT BOND-ORDERS TO BE PRINTED"));
  EXPECT_TRUE(has_line(lines, " *  VECTORS  - FINAL MOLECULAR ORBITALS TO BE PRINTED"));
  lines = check("VECTORS BONDS GRAPHF PL");
  EXPECT_TRUE(has_line(lines, " *  VECTORS  - FINAL EIGENVECTORS TO BE PRINTED"));
  EXPECT_TRUE(has_line(lines, " *  BONDS    - FINAL BOND-ORDER MATRIX TO BE PRINTED"));
  EXPECT_TRUE(has_line(lines, " *  GRAPH    - GENERATE FILE FOR GRAPHICS"));
  EXPECT_TRUE(has_line(lines, " *  PL       - MONITOR CONVERGENCE IN DENSITY MATRIX"));
  EXPECT_FALSE(molkst_c::karerr);
  // The first number of K= is the step size and the second the number of atoms in the cell, each
  // reported on its own line.
  lines = check("Z=2 K=(0.05,4)");
  EXPECT_TRUE(has_line(lines, " *  Z= 2   - NUMBER OF FORMULA UNITS IN UNIT CELL"));
  EXPECT_TRUE(has_line(lines, " *   K=      - BRILLOUIN ZONE STRUCTURE TO BE CALCULATED"));
  EXPECT_TRUE(has_line(lines, " *             STEP SIZE IN SAMPLING ZONE:  0.0500"));
  EXPECT_TRUE(has_line(lines, " *             NO. OF ATOMS IN FUNDAMENTAL UNIT CELL:     4"));
}

// Several names begin with a shorter one: PM6-D starts PM6-DH2, which in turn starts PM6-DH2X.
// Testing for the shorter name first would give the wrong line, so each row demands the text of
// its full name.
TEST_F(KeywordTest, DispersionCorrections) {
  struct Case {
    const char* keywords;
    const char* line;
  } cases[] = {
      {"PM6-DH+", " *  PM6-DH+  - CORRECT DISPERSION AND HYDROGEN BOND TERMS USING PM6-DH+"},
      {"PM6-DH2X", " *  PM6-DH2X - CORRECT DISPERSION, HALOGEN AND HYDROGEN BOND TERMS USING PM6-DH2X"},
      {"PM6-D2X", " *  PM6-D2X  - CORRECT DISPERSION AND HALOGEN BOND TERMS USING PM6-D2X"},
      {"PM6-DH2", " *  PM6-DH2  - CORRECT DISPERSION AND HYDROGEN BOND TERMS USING PM6-DH2"},
      {"PM6-D", " *  PM6-D    - CORRECT DISPERSION TERMS USING PM6-D"},
      {"PM6-H", " *  PM6-H    - CORRECT HYDROGEN BOND TERMS USING PM6-H"},
  };
  for (const Case& c : cases) {
    auto lines = check(c.keywords);
    EXPECT_FALSE(molkst_c::karerr) << c.keywords;
    EXPECT_TRUE(has_line(lines, c.line)) << c.keywords << "\n" << dump(lines);
  }
  auto lines = check("PM6-D3");
  EXPECT_TRUE(any_contains(lines, " *  PM6-D3   - CORRECT DISPERSION AND HYDROGEN BOND TERMS ("));
  // Only one correction is taken from a line. PM6-D is used here, and PM6-H is left over as
  // unrecognized.
  lines = check("PM6-D PM6-H");
  EXPECT_TRUE(any_contains(lines, "UNRECOGNIZED KEY-WORDS: ( PM6-H)"));
}
