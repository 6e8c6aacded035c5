// Electron count, spin state, occupancy and active space: every accepted
// combination sets its counts, every inconsistent one is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ci/meci_c.h"
#include "main/setup.h"
#include "setup_fixture.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;

constexpr int any = -99;  // value not checked

struct Accepted {
  const char* what;
  const char* keys;
  // A real number, because the rows also cover rounding (7.6 counts as 8) and a negative total (-3
  // counts as 0).
  double electrons;
  int orbitals;
  bool rhf_given, uhf_given;
  int cell;  // number of translation vectors
  bool uhf_out;
  // nopen is the number of the highest level in the open shell, not a count of open levels; it
  // equals nclose when there is no open shell. Both are zero for UHF.
  int nclose_out, nopen_out;
  // Electrons in each open level. The total is 2*nclose + fract*(nopen - nclose) for RHF:
  // OPEN(2,3) with eight electrons gives 6 + (2/3)*3 = 8.
  double fract_out;
  // For UHF without OPEN, the alpha and beta counts are half the sum and half the difference of
  // electrons and msdel: a quartet of seven gives 5 and 2. The open counts differ from them only
  // with UHF OPEN, where OPEN(2,2) leaves two full alpha levels and spreads two electrons over
  // levels 3 and 4. msdel is twice the spin component, so MS=0.5 gives 1. nmos is the size of the
  // active space.
  int nalpha_out, nbeta_out, nalpha_open_out, nbeta_open_out, msdel_out, nmos_out;
  const char* shown;  // a whole output line (trailing blanks ignored), or nullptr
};

// Only one printed line is tested in each row, so the RHF doublet is repeated to reach three
// different lines. The 0SCF row holds 20 electrons in four orbitals down to 8, hence four closed
// levels; without 0SCF the same numbers are refused in the second table.
const Accepted accepted[] = {
    {"closed shell", "", 8, 8, false, false, 0, false, 4, 4, 0.0, 0, 0, any, any, 0, 0,
     "      RHF CALCULATION, NO. OF DOUBLY OCCUPIED LEVELS =    4"},
    {"doublet RHF, half electron", "RHF DOUBLET", 7, 8, true, false, 0, false, 3, 4, 1.0, 0, 0, any, any, 1, 1,
     "                       NO. OF SINGLY OCCUPIED LEVELS =    1"},
    {"doublet confirmed", "RHF DOUBLET", 7, 8, true, false, 0, false, 3, 4, 1.0, 0, 0, any, any, 1, 1,
     " DOUBLET STATE CALCULATION"},
    {"open shells of RHF counted", "RHF DOUBLET", 7, 8, true, false, 0, false, 3, 4, 1.0, 0, 0, any, any, 1, 1,
     "      THERE ARE    3 DOUBLY FILLED LEVELS"},
    {"odd electrons give UHF", "", 7, 8, false, false, 0, true, 0, 0, 0.0, 4, 3, 4, 3, 0, 0,
     "          UHF CALCULATION, NO. OF ALPHA ELECTRONS =    4"},
    {"UHF doublet", "DOUBLET", 7, 8, false, false, 0, true, 0, 0, 0.0, 4, 3, 4, 3, 1, 0,
     "                           NO. OF BETA  ELECTRONS =    3"},
    {"UHF triplet", "UHF TRIPLET", 8, 8, false, true, 0, true, 0, 0, 0.0, 5, 3, 5, 3, 2, 0,
     "          UHF CALCULATION, NO. OF ALPHA ELECTRONS =    5"},
    {"UHF quartet", "QUARTET", 7, 8, false, false, 0, true, 0, 0, 0.0, 5, 2, 5, 2, 3, 0, nullptr},
    {"OPEN(2,3) on an even system", "OPEN(2,3)", 8, 8, false, false, 0, false, 3, 6, 2.0 / 3.0, 0, 0, any, any, 0, 3,
     "                       NO. OF LEVELS WITH OCCUPANCY 0.667  =  3"},
    {"UHF OPEN(2,2)", "UHF OPEN(2,2)", 8, 8, false, true, 0, true, 0, 0, 1.0, 2, 4, 4, 4, 0, 2, nullptr},
    {"biradical", "BIRAD", 8, 8, false, false, 0, false, 3, 5, 1.0, 0, 0, any, any, 0, 2,
     "                       NO. OF SINGLY OCCUPIED LEVELS =    2"},
    {"excited state", "EXCITED", 8, 8, false, false, 0, false, 3, 5, 1.0, 0, 0, any, any, 0, 2,
     " EXCITED STATE CALCULATION"},
    {"C.I.=2 spans a triplet of two electrons", "RHF TRIPLET C.I.=2", 2, 2, true, false, 0, false, 1, 1, 0.0, 0, 0,
     any, any, 2, 2, " TRIPLET STATE CALCULATION"},
    {"C.I.=(4,2) fixes the first active orbital", "TRIPLET C.I.=(4,2)", 8, 8, false, false, 0, false, 4, 4, 0.0, 0,
     0, any, any, 2, 4, nullptr},
    {"C.I.=(4,99) uses the general rule", "TRIPLET C.I.=(4,99)", 8, 8, false, false, 0, false, 4, 4, 0.0, 0, 0, any,
     any, 2, 4, "       NUMBER OF DOUBLY FILLED LEVELS IN C.I. RESET TO  4"},
    {"MS=0.5 on an odd system", "MS=0.5", 7, 8, false, false, 0, true, 0, 0, 0.0, 4, 3, 4, 3, 1, 0, nullptr},
    {"MS=1 with UHF", "UHF MS=1", 8, 8, false, true, 0, true, 0, 0, 0.0, 5, 3, 5, 3, 2, 0, nullptr},
    {"MS of the wrong parity is ignored with 0SCF", "0SCF MS=1.5", 8, 8, false, false, 0, false, 4, 4, 0.0, 0, 0,
     any, any, 0, 0, nullptr},
    {"CIS clears the spin component", "CIS TRIPLET", 8, 8, false, false, 0, false, 4, 4, 0.0, 0, 0, any, any, 0, 0,
     " TRIPLET STATE CALCULATION"},
    {"SINGLET decides over TRIPLET", "TRIPLET SINGLET", 8, 8, false, false, 0, false, 4, 4, 0.0, 0, 0, any, any, 0,
     0, " SINGLET STATE CALCULATION"},
    {"electron total held at twice the orbitals in a geometry-only job", "0SCF", 20, 4, false, false, 0, false, 4, 4,
     0.0, 0, 0, any, any, 0, 0, nullptr},
    {"negative electron total taken as none", "", -3, 4, false, false, 0, false, 0, 0, 0.0, 0, 0, any, any, 0, 0,
     nullptr},
    {"electron total rounded", "", 7.6, 8, false, false, 0, false, 4, 4, 0.0, 0, 0, any, any, 0, 0, nullptr},
    {"open-shell polymer with NOANCI", "RHF NOANCI", 7, 8, true, false, 1, false, 3, 4, 1.0, 0, 0, any, any, 0, 1,
     nullptr},
    {"excited root of an open-shell polymer", "RHF ROOT=2", 7, 8, true, false, 1, false, 3, 4, 1.0, 0, 0, any, any,
     0, 1, nullptr},
};

class Occupancy : public SetupTest {
 protected:
  // The spin flags are passed separately and overwrite whatever the keywords set, so a row naming
  // RHF or UHF must also pass the matching flag, or the two will disagree.
  void run(const char* keys, double electrons, int orbitals, bool rhf_given, bool uhf_given, int cell) {
    keywords(keys);
    norbs = orbitals;
    rhf = rhf_given;
    uhf = uhf_given;
    id = cell;
    // The mark is written here and compared afterwards, so an RHF row that expects it passes only
    // if set_up_occupancy leaves both open counts untouched. A row must not use it merely to skip
    // a check.
    nalpha_open = nbeta_open = any;
    set_up_occupancy(electrons, false);
  }
};

TEST_F(Occupancy, AcceptedCombinationsSetTheirCounts) {
  for (const Accepted& c : accepted) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    run(c.keys, c.electrons, c.orbitals, c.rhf_given, c.uhf_given, c.cell);
    // A refusal ends the whole test here, since the counts of a stopped set-up mean nothing and
    // the later rows would add only noise.
    ASSERT_FALSE(karerr);
    EXPECT_EQ(uhf, c.uhf_out);
    // Exactly one of the two flags must be set on return, even when neither was given: seven
    // electrons without a keyword become UHF, eight become RHF.
    EXPECT_EQ(rhf, !c.uhf_out);
    EXPECT_EQ(nclose, c.nclose_out);
    EXPECT_EQ(nopen, c.nopen_out);
    // Two thirds has no exact binary form, so the occupancy is compared with a small tolerance
    // while the integer counts must match exactly.
    EXPECT_NEAR(fract, c.fract_out, 1e-12);
    EXPECT_EQ(nalpha, c.nalpha_out);
    EXPECT_EQ(nbeta, c.nbeta_out);
    EXPECT_EQ(nalpha_open, c.nalpha_open_out);
    EXPECT_EQ(nbeta_open, c.nbeta_open_out);
    EXPECT_EQ(msdel, c.msdel_out);
    EXPECT_EQ(meci_c::nmos, c.nmos_out);
    if (c.shown) {
      EXPECT_TRUE(line_printed(c.shown)) << c.shown;
    }
  }
}

struct Refused {
  const char* keys;
  double electrons;
  int orbitals;
  bool rhf_given, uhf_given;
  int cell;
  // Matched anywhere in the output, unlike the whole lines of the accepted rows, so a row can name
  // just a fragment such as a help page.
  const char* shown;  // part of a printed line
};

// Some rows fail on arithmetic rather than parity. OPEN(1,1) with eight electrons leaves seven,
// which cannot pair. OPEN(2,2) with eight needs three closed and two open levels, five where only
// four exist. OPEN(4,4) with two electrons would need -1 closed levels. A quartet of one electron
// has the right parity but would take two alpha and -1 beta. UHF with MS=-1 and eight electrons
// gives three alpha and five beta, more than the four orbitals hold.
const Refused refused[] = {
    {"UHF C.I.=2", 8, 8, false, true, 0, "          C.I. NOT ALLOWED WITH UHF"},
    {"POLAR", 7, 8, false, false, 0, "          To correct this fault, add RHF to the keyword line, and re-run."},
    {"SINGLET", 7, 8, false, false, 0, "          SINGLET SPECIFIED WITH ODD NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"DOUBLET", 8, 8, false, false, 0, "          DOUBLET SPECIFIED WITH EVEN NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"TRIPLET", 7, 8, false, false, 0, "          TRIPLET SPECIFIED WITH ODD NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"QUARTET", 8, 8, false, false, 0, "          QUARTET SPECIFIED WITH EVEN NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"QUINTET", 7, 8, false, false, 0, "          QUINTET SPECIFIED WITH ODD NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"SEXTET", 8, 8, false, false, 0, "          SEXTET SPECIFIED WITH EVEN NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"SEPTET", 7, 8, false, false, 0, "          SEPTET SPECIFIED WITH ODD NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"OCTET", 8, 8, false, false, 0, "          OCTET SPECIFIED WITH EVEN NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"NONET", 7, 8, false, false, 0, "          NONET SPECIFIED WITH ODD NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"TRIPLET MS=1", 8, 8, false, false, 0, " Specify either MS or other keyword, but not both."},
    {"MS=1.5", 8, 8, false, false, 0, "           Value of MS supplied =  1.5"},
    {"RHF BIRAD", 7, 8, true, false, 0, "          SYSTEM SPECIFIED WITH ODD NUMBER OF ELECTRONS, CORRECT FAULT"},
    {"OPEN(1,1)", 8, 8, false, false, 0, " NUMBER OF ELECTRONS IN OPEN SHELL:    1"},
    {"OPEN(2,2)", 8, 4, false, false, 0, " GREATER THAN TOTAL NUMBER OF ORBITALS."},
    {"OPEN(2,0)", 8, 8, false, false, 0, " NUMBER OF M.O.s IN OPEN(M,N) IS ZERO!"},
    {"UHF OPEN(2,0)", 8, 8, false, true, 0, " NUMBER OF M.O.s IN OPEN(M,N) IS ZERO!"},
    {"OPEN(4,4)", 2, 8, false, false, 0, " IMPOSSIBLE NUMBER OF CLOSED SHELLS"},
    {"RHF C.I.=(2,2)", 7, 8, true, false, 0, "    THAN THAT SPECIFIED BY OTHER KEYWORDS"},
    {"C.I.=(9,1)", 8, 8, false, false, 0, " NUMBER OF M.O.s REQUESTED IN C.I. IS GREATER THAN THE NUMBER OF ORBITALS"},
    {"RHF QUINTET C.I.=2", 2, 2, true, false, 0, "active_space.html"},
    {"RHF TRIPLET", 2, 2, true, false, 0, "                      Size of active space:  0"},
    {"RHF MS=2 C.I.=2", 2, 2, true, false, 0, "ms.html"},
    {"RHF", 7, 8, true, false, 1, " 'NOANCI' MUST BE USED FOR RHF OPEN-SHELL SYSTEMS"},
    {"QUARTET", 1, 1, false, false, 0, " SPIN STATE NOT POSSIBLE WITH THE ELECTRONS AND ORBITALS OF THIS SYSTEM"},
    // More electrons than the orbitals hold, on every path.
    {"", 9, 4, false, false, 0, " GREATER THAN TOTAL NUMBER OF ORBITALS."},
    {"", 20, 4, false, false, 0, "           Number of electrons in system =         20"},
    {"RHF", 9, 4, true, false, 0, " GREATER THAN TOTAL NUMBER OF ORBITALS."},
    {"UHF", 10, 4, false, true, 0, " GREATER THAN TOTAL NUMBER OF ORBITALS."},
    {"OPEN(1,1)", 9, 4, false, false, 0, " GREATER THAN TOTAL NUMBER OF ORBITALS."},
    {"C.I.=2", 10, 4, false, false, 0, " GREATER THAN TOTAL NUMBER OF ORBITALS."},
    {"MS=0.5", 9, 4, false, false, 0, " GREATER THAN TOTAL NUMBER OF ORBITALS."},
    // A spin component of either sign must leave each spin within the orbitals.
    {"UHF MS=-1", 8, 4, false, true, 0, "  Beta levels occupied:     5"},
};

TEST_F(Occupancy, InconsistentRequestsAreRefused) {
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.keys);
    TearDown();
    SetUp();
    run(c.keys, c.electrons, c.orbitals, c.rhf_given, c.uhf_given, c.cell);
    // Both tests are needed: the flag shows that the job stops, and the text shows that it stops
    // for the intended reason and not an earlier one.
    EXPECT_TRUE(karerr);
    EXPECT_TRUE(printed(c.shown)) << c.shown;
  }
}

TEST_F(Occupancy, ActiveSpaceOfTheRefusalIsReported) {
  // A quintet needs four more alpha than beta electrons. With two electrons in the active space
  // that makes (2 + 4)/2 = 3 alpha and (2 - 4)/2 = -1 beta, so alpha exceeds the two active
  // orbitals and beta falls below zero. The table above checks only the help page for this input;
  // here the numbers are checked.
  run("RHF QUINTET C.I.=2", 2, 2, true, false, 0);
  ASSERT_TRUE(karerr);
  EXPECT_TRUE(line_printed(" SPECIFIED SPIN COMPONENT NOT SPANNED BY ACTIVE SPACE"));
  EXPECT_TRUE(line_printed(" Number of alpha electrons in active space:  3"));
  EXPECT_TRUE(line_printed("  Number of beta electrons in active space: -1"));
  EXPECT_TRUE(line_printed("                      Size of active space:  2"));
}

TEST_F(Occupancy, QuietAndVorlanRunsPrintNoOccupancy) {
  keywords("UHF TRIPLET");
  uhf = true;
  norbs = 8;
  // Called directly because run always asks for normal printing. The alpha count (8 + 2)/2 = 5
  // shows that quiet mode suppresses the output but not the work.
  set_up_occupancy(8, true);
  EXPECT_FALSE(karerr);
  EXPECT_EQ(nalpha, 5);
  EXPECT_TRUE(output().empty());

  TearDown();
  SetUp();
  // Set after SetUp and before the call, this flag has to silence the occupancy lines by itself,
  // since run leaves the quiet argument false. It is cleared at the end because it is shared by
  // the other tests.
  vorlan = true;
  run("", 8, 8, false, false, 0);
  EXPECT_EQ(nclose, 4);
  EXPECT_FALSE(printed("RHF CALCULATION"));
  vorlan = false;
}

TEST_F(Occupancy, RefusalsDoNotDependOnTheQuietMode) {
  keywords("SINGLET");
  norbs = 8;
  // A singlet needs an even total, so seven electrons are refused. The message must still appear
  // in quiet mode, or the job would stop without a reason.
  set_up_occupancy(7, true);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("SINGLET SPECIFIED WITH ODD NUMBER OF ELECTRONS"));
}

}  // namespace
}  // namespace karvo::setup_test
