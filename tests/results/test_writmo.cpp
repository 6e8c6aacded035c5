// The final print and the archive entry of a converged job, on run state
// set as the SCF leaves it: every line in order and format, the relations
// between the printed numbers, and the cases that change what is printed.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "ci/meci_c.h"
#include "modules/format.h"
#include "results_fixture.h"
#include "vorlan/vorlan.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

// Date and CPU-time lines vary from run to run.
Lines masked(Lines l) {
  // The pattern must match the whole line, including the 55 leading spaces. A date in the wrong
  // column is therefore left unmasked and shows up as a difference, while time lines are
  // recognised by their text alone.
  static const std::regex date(" {55}[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}");
  for (std::string& s : l) {
    if (std::regex_match(s, date)) s = "<date>";
    if (s.find("COMPUTATION TIME") != std::string::npos) s = "<time>";
  }
  return l;
}

using FinalPrint = ResultsTest;

TEST_F(FinalPrint, WaterSinglePoint) {
  // Sets three atoms and six orbitals, four of them doubly occupied, with energies and a density
  // chosen by hand. No SCF is run, so every number in the print can be worked out from this state.
  water();
  writmo();
  EXPECT_FALSE(karerr);
  // Some of the numbers: -53.4 x 4.184 = -223.4256 kJ/mol, and -350 + 140 = -210 eV. The oxygen
  // populations 1.8 + 1.5 + 1.6 + 2.0 make 6.9 electrons, which leaves a charge of 6 - 6.9 = -0.9.
  // The hydrogens are 1.51814 Angstrom apart, from differences of 1.2004 and 0.9294.
  const Lines want = {
      "",
      " -------------------------------------------------------------------------------",
      " PM6 1SCF",
      " Water",
      " a test molecule",
      "",
      "",
      "    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED                  ",
      "    SCF FIELD WAS ACHIEVED                                    ",
      "",
      "",
      "                              PM6 CALCULATION",
      "                                                       KARVO2009 (Version: 11.366 )",
      "<date>",
      "",
      "",
      "",
      "",
      "          FINAL HEAT OF FORMATION =        -53.40000 KCAL/MOL =    -223.42560 KJ/MOL",
      "",
      "",
      "          TOTAL ENERGY            =       -210.00000 EV",
      "          ELECTRONIC ENERGY       =       -350.00000 EV  POINT GROUP:     C2v ",
      "          CORE-CORE REPULSION     =        140.00000 EV",
      "          COSMO AREA              =         42.45 SQUARE ANGSTROMS",
      "          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS",
      " ",
      "          IONIZATION POTENTIAL    =         12.200000 EV",
      "          HOMO LUMO ENERGIES (EV) =        -12.200  4.000",
      "          NO. OF FILLED LEVELS    =          4",
      "          MOLECULAR WEIGHT        =         18.015",
      "",
      "          MOLECULAR DIMENSIONS (Angstroms)",
      "",
      "            Atom       Atom       Distance",
      "            H     3    H     2     1.51814",
      "            O     1    H     2     0.58771",
      "            O     1    H     2     0.00000",
      "",
      "",
      "          SCF CALCULATIONS        =          3",
      "          CYCLES OF THE LAST SCF  =         12",
      "<time>",
      "",
      "              THE SYSTEM IS A  MOLECULE      ",
      "",
      "",
      "",
      "",
      "",
      "   ATOM   CHEMICAL          X               Y               Z",
      "  NUMBER   SYMBOL      (ANGSTROMS)     (ANGSTROMS)     (ANGSTROMS)",
      "",
      "     1       O          0.00000000      0.00000000      0.00000000   ",
      "     2       H          0.96000000      0.00000000      0.00000000   ",
      "     3       H         -0.24040000      0.92940000      0.00000000   ",
      "",
      "           Empirical Formula: H2 O  =     3 atoms",
      "",
      "",
      "",
      "      MOLECULAR POINT GROUP   :   C2v ",
      "",
      "",
      "                  EIGENVALUES  ",
      " -36.00000 -18.00000 -14.00000 -12.20000   4.00000   5.50000",
      "",
      "",
      "              NET ATOMIC CHARGES AND DIPOLE CONTRIBUTIONS",
      "",
      "  ATOM NO.   TYPE          CHARGE      No. of ELECS.   s-Pop       p-Pop       ",
      "    1          O          -0.900000        6.9000     1.80000     5.10000",
      "    2          H           0.450000        0.5500     0.55000",
      "    3          H           0.450000        0.5500     0.55000",
      " DIPOLE           X         Y         Z       TOTAL",
      " POINT-CHG.     1.555     2.009     0.000     2.541",
      " HYBRID        -0.366    -0.244     0.000     0.440",
      " SUM            1.189     1.765     0.000     2.128",
      "",
      "",
      "          CARTESIAN COORDINATES ",
      "",
      "    NO.       ATOM               X         Y         Z",
      "",
      "     1         O                  0.0000    0.0000    0.0000",
      "     2         H                  0.9600    0.0000    0.0000",
      "     3         H                 -0.2404    0.9294    0.0000",
      "",
      "",
      "          ATOMIC ORBITAL ELECTRON POPULATIONS",
      "",
      "   1.80000   1.50000   1.60000   2.00000   0.55000   0.55000",
  };
  EXPECT_EQ(masked(output()), want);
  EXPECT_EQ(nscf, 0) << "reset after the archive entry";
  // The value -1 stands for a job without a geometry restraint.
  EXPECT_EQ(stress, -1.0);
  EXPECT_EQ(gnorm, 0.0);
}

TEST_F(FinalPrint, PrintedNumbersAgree) {
  water();
  writmo();
  Lines l = output();
  const double kcal = number_after(l, "FINAL HEAT OF FORMATION =");
  // The tolerance fits numbers printed with five decimals.
  EXPECT_NEAR(number_after(l, "KCAL/MOL ="), 4.184 * kcal, 1e-5);
  EXPECT_NEAR(number_after(l, "TOTAL ENERGY            ="),
              number_after(l, "ELECTRONIC ENERGY       =") + number_after(l, "CORE-CORE REPULSION     ="), 1e-5);
  EXPECT_NEAR(number_after(l, "IONIZATION POTENTIAL    ="), -eigs(nclose), 1e-6);
  double charge = 0.0, electrons = 0.0;
  // The atom lines lie between the two headings, so the difference is the number of atoms. It is
  // asserted first because a missing heading would make find() return -1 and send the loop to the
  // wrong lines.
  const int first = find(l, "  ATOM NO.") + 1, end = find(l, " DIPOLE           X");
  ASSERT_EQ(end - first, 3);
  for (int i = first; i < end; ++i) {
    // The charge is the 15 characters from position 20, and the electron count the 14 after them.
    // The lines are cut by position, not split at spaces, since columns may touch.
    charge += std::stod(l[i].substr(20, 15));
    electrons += std::stod(l[i].substr(35, 14));
  }
  EXPECT_NEAR(charge, 0.0, 1e-6);
  EXPECT_NEAR(electrons, 8.0, 1e-4);
  const int d = find(l, " POINT-CHG.");
  for (int k = 0; k < 3; ++k) {
    const double pc = std::stod(l[d].substr(11 + 10 * k, 10)), hy = std::stod(l[d + 1].substr(11 + 10 * k, 10)),
                 sum = std::stod(l[d + 2].substr(11 + 10 * k, 10));
    // Each of the three numbers is rounded to three decimals and can be off by 0.0005, which adds
    // up to 0.0015.
    EXPECT_NEAR(sum, pc + hy, 0.0015);
  }
  EXPECT_EQ(find(l, "GRADIENT NORM"), -1);
  EXPECT_EQ(find(l, "FINAL  POINT  AND  DERIVATIVES"), -1);
}

TEST_F(FinalPrint, ArchiveEntry) {
  water();
  writmo();
  const Lines want = {
      "",
      "",
      "                     SUMMARY OF PM6 CALCULATION",
      "",
      "                                                       KARVO2009 (Version: 11.366 )",
      "<date>",
      "",
      "           Empirical Formula: H2 O  =     3 atoms",
      "",
      " PM6 1SCF",
      " Water",
      " a test molecule",
      "",
      "",
      "    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED                  ",
      "    SCF FIELD WAS ACHIEVED                                    ",
      "",
      "          HEAT OF FORMATION       =        -53.40000 KCAL/MOL =    -223.42560 KJ/MOL",
      "          TOTAL ENERGY            =       -210.00000 EV",
      "          ELECTRONIC ENERGY       =       -350.00000 EV",
      "          CORE-CORE REPULSION     =        140.00000 EV",
      "          DIPOLE                  =          2.12820 DEBYE    POINT GROUP:       C2v ",
      "          NO. OF FILLED LEVELS    =          4",
      "          IONIZATION POTENTIAL    =         12.200000 EV",
      "          HOMO LUMO ENERGIES (EV) =        -12.200  4.000",
      "          MOLECULAR WEIGHT        =         18.015",
      "          COSMO AREA              =         42.45 SQUARE ANGSTROMS",
      "          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS",
      "",
      "          MOLECULAR DIMENSIONS (Angstroms)",
      "",
      "            Atom       Atom       Distance",
      "            H     3    H     2     1.51814",
      "            O     1    H     2     0.58771",
      "            O     1    H     2     0.00000",
      "          SCF CALCULATIONS        =          3",
      "<time>",
      "",
      "",
      "          FINAL GEOMETRY OBTAINED                                    CHARGE",
  };
  Lines got = masked(archive());
  // This must come first, since the next line builds a range of that length from the start of the
  // archive.
  ASSERT_GT(got.size(), want.size());
  EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<long>(want.size())), want);
  // then the data set of the final geometry and the parameters in use
  EXPECT_EQ(got[want.size()], " PM6 1SCF");
  EXPECT_NE(find(got, "                 Parameters used"), -1);
  // The heat is printed under different labels in the two files and must be the same number in
  // both.
  EXPECT_EQ(number_after(archive(), "HEAT OF FORMATION       ="), number_after(output(), "FINAL HEAT OF FORMATION ="));
}

TEST_F(FinalPrint, TerminationAndScfMessages) {
  struct Case {
    int code;
    int variables;
    std::string keys;
    int after;
    std::string message;
  };
  // The code is changed only in some cases. Code 1 becomes 16 when there are no variables and no
  // 1SCF keyword, and stays 1 if either is present; 15 becomes 17 when TS is given; 0 becomes 7.
  // The message belongs to the code after the change.
  const std::vector<Case> cases = {
      {0, 0, "PM6", 7, "THIS MESSAGE SHOULD NEVER APPEAR, THERE IS A BUG IN KARVO"},
      {1, 0, "PM6", 16, "NO PARAMETERS MARKED FOR OPTIMIZATION, SO 1SCF WAS USED"},
      {1, 0, "PM6 1SCF", 1, "1SCF WAS SPECIFIED, SO BFGS WAS NOT USED"},
      {1, 1, "PM6", 1, "1SCF WAS SPECIFIED, SO BFGS WAS NOT USED"},
      {15, 1, "PM6 TS", 17, "GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (TS)."},
      {15, 1, "PM6", 15, "GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF)."},
      {4, 1, "PM6", 4, "THE LINE MINIMIZATION FAILED TWICE IN A ROW.   TAKE CARE!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    water();
    keywords(c.keys);
    iflepo = c.code;
    iscf = 0;
    nvar = c.variables;
    loc(1, 1) = 2;
    loc(2, 1) = 1;
    // Several calls of writmo follow one another in this test. A new numcal makes each one count
    // as a calculation of its own.
    ++numcal;
    mark();
    writmo();
    Lines l = since();
    EXPECT_EQ(iflepo, c.after);
    // The SCF code 0 set above is turned into 1, which prints as a field that was achieved.
    EXPECT_EQ(iscf, 1);
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[7], "    " + fixed(c.message, 58));
    EXPECT_EQ(l[8], "    " + fixed("SCF FIELD WAS ACHIEVED", 58));
  }
}

TEST_F(FinalPrint, ScfFailure) {
  water();
  iflepo = 9;
  iscf = 2;
  writmo();
  EXPECT_TRUE(karerr);
  Lines l = output();
  const int at = find(l, " FOR SOME REASON");
  // The expected block begins two lines before the matched text, so a smaller index would put the
  // iterators below before the start of the vector.
  ASSERT_GE(at, 2);
  const Lines want = {" ",
                      " ",
                      " FOR SOME REASON THE SCF CALCULATION FAILED.",
                      " ",
                      " THE RESULTS WOULD BE MEANINGLESS, SO WILL NOT BE PRINTED.",
                      " TRY TO FIND THE REASON FOR THE FAILURE BY USING 'PL'.",
                      " ",
                      " CHECK YOUR GEOMETRY AND ALSO TRY USING SHIFT OR PULAY. "};
  ASSERT_GE(l.size(), static_cast<std::size_t>(at - 2) + want.size() + 1);
  EXPECT_EQ(Lines(l.begin() + at - 2, l.begin() + at - 2 + static_cast<long>(want.size())), want);
  // then the geometry table
  EXPECT_EQ(l[at - 2 + want.size()], "   ATOM   CHEMICAL          X               Y               Z");
  // The two status lines stand nine and eight lines before the failure text: first the one for
  // iflepo 9, then the one for iscf 2.
  EXPECT_EQ(l[at - 9], "    A FAILURE HAS OCCURRED, TREAT RESULTS WITH CAUTION!!      ");
  EXPECT_EQ(l[at - 8], "     ++++----**** FAILED TO ACHIEVE SCF. ****----++++         ");
  EXPECT_FALSE(std::filesystem::exists(arc_path)) << "no archive entry";
}

// A property that is not a finite number ends the job with what it is, and
// none of it is printed: a NaN on the density's diagonal gives charges of
// NaN; one between the oxygen's s and px orbitals gives finite charges but
// a dipole of NaN.
TEST_F(FinalPrint, PropertiesThatAreNotFiniteEndTheJob) {
  struct Case {
    int row, column;
    std::string message, absent;
  };
  // Element (2,2) is the population of the first p orbital, so the charge of atom 1 is the first
  // bad value of three. Element (2,1) enters no charge. The dipole table has three lines of four
  // numbers, and the fifth is X of the HYBRID line, where the s-p element first counts.
  const std::vector<Case> cases = {
      {2, 2, " A value of the net atomic charges is not a finite number (NaN at 1 of 3)",
       "              NET ATOMIC CHARGES AND DIPOLE CONTRIBUTIONS"},
      {2, 1, " A value of the dipole is not a finite number (NaN at 5 of 12)", " DIPOLE           X         Y"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case needs its own output and archive: the checks search the whole output, and the last
    // one requires that no archive file exists.
    TearDown();
    SetUp();
    water();
    p(ipack(c.row, c.column)) = std::nan("");
    // Cleared before the call, so that the status of 1 checked below must come from writmo.
    reset_run_status();
    writmo();
    EXPECT_TRUE(karerr);
    EXPECT_EQ(run_status(), 1);
    const Lines l = output();
    const int at = find(l, c.message);
    EXPECT_GE(at, 0) << c.message;
    EXPECT_EQ(find(l, c.absent), -1);
    EXPECT_EQ(find(l, "CARTESIAN COORDINATES", at), -1) << "nothing printed after it";
    EXPECT_FALSE(std::filesystem::exists(arc_path)) << "no archive entry";
    // The error flag and the run status outlive this loop, so they are put back for the next case
    // and the next test.
    karerr = false;
    reset_run_status();
  }
}

TEST_F(FinalPrint, GasPhaseCavityAreaAndVolume) {
  // A molecule without solvent gets the area and volume of its water cavity
  // (spheres of 1.72 and 1.30 Angstrom, solvent radius 1.3), no A matrix.
  water();
  writmo();
  EXPECT_FALSE(karerr);
  const Lines o = output();
  const int at = find(o, "COSMO AREA              =");
  ASSERT_GE(at, 0);
  EXPECT_EQ(o[at + 1], "          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS");
  // The tolerance is half a unit of the last printed digit, so the stored area agrees with the
  // printed 42.45.
  EXPECT_NEAR(cosmo_c::area, 42.45, 0.005);
  EXPECT_FALSE(cosmo_c::amat.allocated());
  EXPECT_FALSE(cosmo_c::bmat.allocated());
  EXPECT_FALSE(cosmo_c::cmat.allocated());
}

TEST_F(FinalPrint, GasPhaseCavityTrialLeavesNoTrace) {
  // A trial whose set-up fails (here a missing radius) leaves no message in
  // the output and no area lines, and the job goes on.
  water();
  keywords("PM6 1SCF VDW(O:999)");
  writmo();
  EXPECT_FALSE(karerr);
  EXPECT_EQ(find(output(), "MISSING VAN DER WAALS"), -1);
  EXPECT_EQ(find(output(), "COSMO AREA"), -1);
  EXPECT_GE(find(archive(), "FINAL GEOMETRY OBTAINED"), 0);
  // The area stays at zero after the failed trial, in line with the missing area lines.
  EXPECT_EQ(cosmo_c::area, 0.0);
}

TEST_F(FinalPrint, TotalCharge) {
  struct Case {
    double o_charge;  // with two hydrogens of +0.45
    int total;
  };
  // The hydrogens add 0.9, so the sums are 1.0, -0.5 and 0.4999. They are rounded to the nearest
  // whole number, with a half going away from zero: -0.5 becomes -1 and 0.4999 becomes 0.
  for (const Case& c : std::vector<Case>{{0.1, 1}, {-1.4, -1}, {-0.9 + 0.4999, 0}}) {
    SCOPED_TRACE(c.o_charge);
    water();
    // An s population of 1.8 belongs to a charge of -0.9, and each electron less raises the charge
    // by one. For a charge of 0.1 this gives 1.8 - 1.0 = 0.8.
    p(1) = 1.8 - (c.o_charge + 0.9);  // the oxygen s population sets its charge
    ++numcal;
    // Closing the unit and resetting the state makes the next writmo start the archive file anew,
    // so archive() holds the entry of this case only.
    files::close_unit(chanel_c::iarc);
    reset_archive_state();
    mark();
    writmo();
    // The charge line goes to the archive alone; the output doesn't have it even for an ion.
    EXPECT_EQ(find(since(), "CHARGE ON SYSTEM"), -1);
    const int at = find(archive(), "CHARGE ON SYSTEM        =  ");
    if (c.total == 0) {
      EXPECT_EQ(at, -1);
    } else {
      ASSERT_GE(at, 0);
      EXPECT_EQ(archive()[at], "          CHARGE ON SYSTEM        =  " + fmt::I(c.total, 9));
    }
  }
}

TEST_F(FinalPrint, OpenShells) {
  struct Case {
    std::string name;
    bool uhf;
    int nclose, nopen, nalpha, nbeta;
    double fract;
    Lines output, archive;  // lines that must be present
    Lines absent;
  };
  // With energies -36, -18, -14, -12.2, 4 and 5.5, three closed levels and one open give HOMO -14,
  // SOMO -12.2 and LUMO 4. Two open levels give no LUMO line and no ionization potential. If all
  // six levels are filled, only the HOMO of 5.5 is printed.
  const std::vector<Case> cases = {
      {"UHF doublet",
       true,
       0,
       0,
       5,
       4,
       0.0,
       {"          IONIZATION POTENTIAL    =          4.000000 EV",
        "          ALPHA SOMO LUMO (EV)    =         -4.000  5.500",
        "          BETA  SOMO LUMO (EV)    =         -9.000  2.000",
        "          NO. OF ALPHA ELECTRONS  =          5", "          NO. OF BETA  ELECTRONS  =          4",
        "          ALPHA EIGENVALUES  ", "           BETA EIGENVALUES ", "                    (SZ)    =    0.500000",
        "                    (S**2)  =    0.750000", "          ATOMIC ORBITAL SPIN POPULATIONS"},
       {"          (SZ)                    =          0.500000", "          (S**2)                  =          0.750000",
        "          NO. OF ALPHA ELECTRONS  =          5", "          NO. OF BETA  ELECTRONS  =          4",
        "          IONIZATION POTENTIAL    =          4.000000 EV"},
       {"NO. OF FILLED LEVELS"}},
      {"RHF one open level",
       false,
       3,
       4,
       0,
       0,
       1.0,
       {"          HOMO (SOMO) LUMO (EV)   =      -14.000 (-12.200)  4.000",
        "          NO. OF FILLED LEVELS    =          3", "          AND NO. OF OPEN LEVELS  =          1"},
       {"          AND NO. OF OPEN LEVELS  =          1", "          CONFIGURATION INTERACTION WAS USED"},
       {"(SZ)"}},
      {"RHF one open level, no closed shell",
       false,
       0,
       1,
       0,
       0,
       1.0,
       {"               (SOMO) LUMO (EV)   =      (-5.250)-18.000"},
       {},
       {}},
      {"RHF two open levels",
       false,
       2,
       4,
       0,
       0,
       1.0,
       {"          AND NO. OF OPEN LEVELS  =          2"},
       {},
       {"LUMO", "IONIZATION POTENTIAL    =  "}},
      {"all levels filled", false, 6, 6, 0, 0, 0.0, {"          HOMO LUMO ENERGIES (EV) =          5.500"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uhf = c.uhf;
    water();
    // The level counts are set after water(), so that they replace those of the closed-shell
    // molecule.
    nclose = c.nclose;
    nopen = c.nopen;
    nalpha = nalpha_open = c.nalpha;
    nbeta = nbeta_open = c.nbeta;
    fract = c.fract;
    // Without a closed shell, orbital 1 is the open level and orbital 2 the LUMO. The levels are
    // taken by position, so the print shows -5.250 followed by -18.000 although the second is
    // lower.
    if (nclose == 0) eigs(1) = -5.25;
    if (uhf) {
      // alpha: HOMO -4 (orbital 5), beta: HOMO -9 (orbital 4); spin density on orbital 1
      const double ea[6] = {-36.0, -18.0, -14.0, -12.2, -4.0, 5.5}, eb[6] = {-30.0, -17.0, -13.0, -9.0, 2.0, 6.0};
      for (int i = 1; i <= 6; ++i) {
        eigs(i) = ea[i - 1];
        eigb(i) = eb[i - 1];
      }
      // The density is split in halves and then 0.5 is taken from beta on orbital 1. Alpha is
      // formed as the difference, so the sum stays p: orbital 1 has 1.4 alpha and 0.4 beta, a spin
      // density of 1.0.
      for (long k = 1; k <= mpack; ++k) pb(k) = 0.5 * p(k);
      pb(1) -= 0.5;
      for (long k = 1; k <= mpack; ++k) pa(k) = p(k) - pb(k);
      cb = common_arrays_c::c;
    }
    ++numcal;
    files::close_unit(chanel_c::iarc);
    reset_archive_state();
    mark();
    writmo();
    Lines o = since(), a = archive();
    for (const std::string& s : c.output) EXPECT_GE(find(o, s), 0) << "output lacks [" << s << "]";
    for (const std::string& s : c.archive) EXPECT_GE(find(a, s), 0) << "archive lacks [" << s << "]";
    for (const std::string& s : c.absent) EXPECT_EQ(find(o, s), -1) << "output has [" << s << "]";
    if (uhf) {
      // Five alpha and four beta electrons give Sz = (5 - 4) / 2 = 0.5.
      EXPECT_DOUBLE_EQ(sz, 0.5);
      EXPECT_DOUBLE_EQ(pa(1), p(1) - pb(1)) << "alpha density back after the spin print";
    }
    // uhf is global and would carry over into the next test after the last case.
    uhf = false;
  }
}

TEST_F(FinalPrint, FractionalOccupancy) {
  uhf = true;
  water();
  nalpha = 4;
  nbeta = 4;
  // Four alpha electrons are certain and a fifth level is half filled, since nalpha_open is one
  // higher and fract is 0.5. That makes 4.5 alpha against 4 beta electrons and Sz = 0.25.
  nalpha_open = 5;
  nbeta_open = 4;
  fract = 0.5;
  for (long k = 1; k <= mpack; ++k) pb(k) = pa(k);
  cb = common_arrays_c::c;
  writmo();
  Lines o = output(), a = archive();
  const std::string average = "           Average over configurations used, so (S**2) is not meaningful";
  EXPECT_GE(find(o, average), 0);
  EXPECT_GE(find(a, average), 0);
  // Only the note on the average is printed; the (S**2) value itself must be left out.
  EXPECT_EQ(find(o, "(S**2)  ="), -1);
  // the output counts the fractional electron (5 - 4) x 0.5 rounded, the archive does not
  EXPECT_GE(find(o, "          NO. OF ALPHA ELECTRONS  =          5"), 0);
  EXPECT_GE(find(a, "          NO. OF ALPHA ELECTRONS  =          4"), 0);
  EXPECT_GE(find(o, "                    (SZ)    =    0.250000"), 0);
  uhf = false;
}

TEST_F(FinalPrint, StationaryPointWarning) {
  struct Case {
    std::string keys;
    int variables;
    double cartesian;  // norm of dxyz; the variables' gradient norm is 1
    bool warning;
  };
  // The limit is five times the norm of the variables' gradient: 5.0 is still accepted and 5.01 is
  // not. AIDER and NOANCI suppress the warning. So does 1SCF unless GRAD is given, and a single
  // variable unless DERIV is given.
  const std::vector<Case> cases = {
      {"PM6", 2, 5.0, false},          {"PM6", 2, 5.01, true},         {"PM6 AIDER", 2, 5.01, false},
      {"PM6 NOANCI", 2, 5.01, false},  {"PM6 1SCF", 2, 50.0, false},   {"PM6 1SCF GRAD", 2, 50.0, true},
      {"PM6", 1, 50.0, false},         {"PM6 DERIV", 1, 50.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys + " " + std::to_string(c.cartesian));
    nvar = c.variables;
    water();
    keywords(c.keys);
    // Two variables get 0.6 and 0.8, whose squares add up to 1; a single one gets 1.0. The norm is
    // 1 in every case, so the Cartesian norm equals the ratio under test.
    const double g[2] = {c.variables == 2 ? 0.6 : 1.0, 0.8};
    for (int i = 1; i <= nvar; ++i) {
      loc(1, i) = 2;
      loc(2, i) = i;
      grad(i) = g[i - 1];
    }
    dxyz.fill(0.0);
    // Only one component is nonzero, so the norm of dxyz is this value itself.
    dxyz(1, 2) = c.cartesian;
    ++numcal;
    files::close_unit(chanel_c::iarc);
    reset_archive_state();
    mark();
    writmo();
    const std::string w = "          WARNING -- GEOMETRY IS NOT AT A STATIONARY POINT";
    EXPECT_EQ(find(since(), w) >= 0, c.warning);
    EXPECT_EQ(find(archive(), w) >= 0, c.warning) << "the archive repeats it exactly when printed";
    EXPECT_EQ(find(since(), "Warning_geometry.html") >= 0, c.warning);
    EXPECT_NEAR(number_after(since(), "GRADIENT NORM           ="), 1.0, 1e-9);
  }
}

TEST_F(FinalPrint, GradientNormAndFinalPointTable) {
  struct Case {
    double g;
    bool norm_line, table;
  };
  // With one variable the norm is the gradient's own size. Both limits are exclusive: 1.0e-15
  // prints no norm line and 2.0 no table, while 2.0e-15 and 2.5 do.
  for (const Case& c : std::vector<Case>{{1.0e-15, false, false}, {2.0e-15, true, false}, {2.0, true, false},
                                         {2.5, true, true}}) {
    SCOPED_TRACE(c.g);
    nvar = 1;
    water();
    loc(1, 1) = 2;
    loc(2, 1) = 1;
    grad(1) = c.g;
    ++numcal;
    mark();
    writmo();
    Lines l = since();
    EXPECT_EQ(find(l, "GRADIENT NORM") >= 0, c.norm_line);
    EXPECT_EQ(find(l, "       FINAL  POINT  AND  DERIVATIVES") >= 0, c.table);
    if (c.table) {
      const int t = find(l, "   PARAMETER     ATOM    TYPE            VALUE       GRADIENT");
      ASSERT_GE(t, 0);
      EXPECT_EQ(l[t + 1], "      1          2  H    CARTESIAN X     0.960000     2.500000  KCAL/ANGSTROM");
    }
  }
}

TEST_F(FinalPrint, OutOfRangeEigenvaluesAreZeroed) {
  water();
  // The limit is 1000: a value equal to it is kept, and one above it is replaced. The kept
  // 1000.00000 fills its ten characters, so it follows the 0.00000 before it without a space.
  eigs(6) = 1000.0;
  eigs(5) = 1000.5;
  writmo();
  EXPECT_GE(find(output(), " -12.20000   0.000001000.00000"), 0);
  // The replacement is made in the eigenvalue array itself, not just in the print, so later users
  // of eigs see it too.
  EXPECT_EQ(eigs(5), 1.0e-12);
  EXPECT_EQ(eigs(6), 1000.0);
}

TEST_F(FinalPrint, GeometryRestraint) {
  water();
  geoa.allocate(3, 30);
  for (int i = 1; i <= 3; ++i)
    for (int k = 1; k <= 3; ++k) geoa(k, i) = geo(k, i);
  geoa(1, 2) = 0.86;  // atom 2 is 0.1 Angstrom from its reference
  // The stress goes in as the squared displacement, 0.1 x 0.1 = 0.01, and writmo multiplies it by
  // density: 0.01 x 300 = 3 kcal/mol. The heat held by the run includes it, so the molecule's own
  // heat is -53.4 - 3 = -56.4.
  stress = 0.01;
  density = 300.0;
  writmo();
  Lines o = output(), a = archive();
  EXPECT_DOUBLE_EQ(stress, 3.0) << "in kcal/mol now";
  EXPECT_NEAR(number_after(o, "FINAL H.O.F PLUS STRESS ="), -53.4, 1e-9);
  EXPECT_NEAR(number_after(o, "FINAL STRESS            ="), 3.0, 1e-9);
  EXPECT_NEAR(number_after(o, "FINAL HEAT OF FORMATION ="), -56.4, 1e-9);
  EXPECT_GE(find(o, "          TOTAL DISTORTION        =          0.10000 Angstroms"), 0);
  // The distortion of 0.1 Angstrom is shared among all three atoms, including the two that did not
  // move.
  EXPECT_GE(find(o, "          AVERAGE DISTORTION      =          0.03333 Angstroms per atom (all atoms)"), 0);
  EXPECT_NEAR(number_after(a, "HEAT OF FORMATION       ="), -56.4, 1e-9);
  EXPECT_GE(find(a, "          TOTAL DISTORTION        =          0.10000 Angstroms"), 0);

  // at exactly 1.0e-5 there is no restraint
  water();
  // The restraint counts only above this limit, so the stress is set to -1 and no stress lines
  // appear.
  stress = 1.0e-5;
  ++numcal;
  mark();
  writmo();
  EXPECT_EQ(stress, -1.0);
  EXPECT_EQ(find(since(), "STRESS"), -1);
}

TEST_F(FinalPrint, MethodLabels) {
  struct Case {
    bool* flag;
    std::string dh, label;
  };
  // The last case sets no flag, and the label is then MNDO. The text in dh is added after a
  // hyphen, which turns PM6 into PM6-D3.
  const std::vector<Case> cases = {
      {&method_am1, "    ", "AM1"},   {&method_pm3, "    ", "PM3"}, {&method_rm1, "    ", "RM1"},
      {&method_mndod, "    ", "MNDO-D"}, {&method_pm6, "    ", "PM6"}, {&method_pm6, "D3  ", "PM6-D3"},
      {&method_pm7, "    ", "PM7"},   {nullptr, "    ", "MNDO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    water();
    // The flag for PM6 is cleared first so that only the flag of the case is set; for the PM6
    // cases the next line sets it again.
    method_pm6 = false;
    if (c.flag) *c.flag = true;
    dh = c.dh;
    ++numcal;
    mark();
    writmo();
    EXPECT_GE(find(since(), std::string(30, ' ') + c.label + " CALCULATION"), 0);
    EXPECT_GE(find(archive(), std::string(20, ' ') + " SUMMARY OF " + c.label + " CALCULATION"), 0);
    if (c.flag) *c.flag = false;
  }
}

TEST_F(FinalPrint, VorlanRun) {
  water();
  keywords("PM6 1SCF VORLAN PRTINT");
  vorlan_c::iorbs.allocate(3);
  vorlan_c::iorbs(1) = 4;
  vorlan_c::iorbs(2) = vorlan_c::iorbs(3) = 1;
  // the density in atom-pair blocks (1,1), (2,1), (2,2), (3,1), (3,2), (3,3)
  const Array1<double> packed = p;
  p.deallocate();
  // The six blocks hold 10 + 4 + 1 + 4 + 1 + 1 = 21 elements. Only the blocks of an atom with
  // itself are filled; the pairs of different atoms stay zero.
  p.allocate_fill(0.0, 21);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= r; ++c) p(ijbo(1, 1) + ipack(r, c)) = packed(ipack(r, c));
  // Each hydrogen has a single orbital, so its block is one element, taken from diagonal 5 or 6 of
  // the packed triangle.
  p(ijbo(2, 2) + 1) = packed(ipack(5, 5));
  p(ijbo(3, 3) + 1) = packed(ipack(6, 6));
  vorlan = true;
  writmo();
  vorlan = false;
  vorlan_c::iorbs.deallocate();
  EXPECT_FALSE(karerr);
  Lines o = output(), a = archive();
  for (const char* absent : {"IONIZATION POTENTIAL", "LUMO", "POINT GROUP", "INTERATOMIC DISTANCES", "EIGENVALUES"}) {
    EXPECT_EQ(find(o, absent), -1) << absent;
    EXPECT_EQ(find(a, absent), -1) << absent;
  }
  EXPECT_GE(find(o, "          ELECTRONIC ENERGY       =       -350.00000 EV"), 0);
  EXPECT_GE(find(o, "          NO. OF FILLED LEVELS    =          4"), 0);
  // The charges, dipole and populations must be the same as in the ordinary run on this density,
  // although p is stored differently.
  EXPECT_GE(find(o, "    1          O          -0.900000        6.9000     1.80000     5.10000"), 0);
  EXPECT_GE(find(o, " SUM            1.189     1.765     0.000     2.128"), 0);
  EXPECT_GE(find(o, "   1.80000   1.50000   1.60000   2.00000   0.55000   0.55000"), 0);
  EXPECT_GE(find(a, "          DIPOLE                  =          2.12820 DEBYE   "), 0);
}

class Archive : public ResultsTest {};

TEST_F(Archive, EmptiedWhenARunFirstOpensIt) {
  {
    std::ofstream old(arc_path);
    // The old file is longer than a new entry, so writing over its start without emptying it would
    // leave old lines at the end. The inner scope closes the stream before writmo opens the file.
    for (int i = 0; i < 500; ++i) old << "an older and longer archive\n";
  }
  water();
  writmo();
  EXPECT_EQ(find(archive(), "an older"), -1);
  // The length of one entry in lines serves as the unit below: the file must grow to two and three
  // entries, then return to one.
  const std::size_t one = archive().size();

  // The next calculation of the run adds its entry.
  ++numcal;
  writmo();
  Lines a = archive();
  EXPECT_EQ(a.size(), 2 * one);
  // The second search starts one line after the first match, so it finds a second entry and not
  // the same line again.
  EXPECT_EQ(find(a, " SUMMARY OF", find(a, " SUMMARY OF") + 1) > 0, true);

  // Found closed at the start of a calculation: opened again, entries kept.
  files::close_unit(chanel_c::iarc);
  ++numcal;
  writmo();
  EXPECT_EQ(archive().size(), 3 * one);

  // A new run starts a new file.
  files::close_unit(chanel_c::iarc);
  reset_archive_state();
  ++numcal;
  writmo();
  EXPECT_EQ(archive().size(), one);
}

TEST_F(Archive, CannotBeOpened) {
  // The path names an existing directory, which can't be opened as a file to write to.
  chanel_c::archive_fn = fixed(dir, 241);  // a directory
  water();
  writmo();
  EXPECT_FALSE(karerr);
  EXPECT_GE(find(output(), " Could not open archive file, run continuing."), 0);
  // nscf is set to zero only after an archive entry, as WaterSinglePoint shows. Without an entry
  // the 3 remains.
  EXPECT_EQ(nscf, 3) << "the SCF count keeps its value";
}

TEST_F(Archive, PdbFileOncePerCalculation) {
  const std::string pdb = dir + "/job.pdb";
  {
    std::ofstream old(pdb);
    old << "an older PDB file\n";
  }
  water();
  keywords("PM6 1SCF PDBOUT");
  writmo();
  EXPECT_TRUE(std::filesystem::exists(pdb));
  EXPECT_EQ(find(read_file(pdb), "an older"), -1) << "written from its start";
}

TEST_F(Archive, BrillouinZoneRecordsFollowOneAnother) {
  const std::string brz = dir + "/job.brz";
  {
    std::ofstream old(brz);
    // These 50 lines would outnumber the four that are expected, so anything left of the old file
    // shows up in the line count.
    for (int i = 0; i < 50; ++i) old << "older records\n";
  }
  water();
  mers(1) = 2;
  f.fill(0.5);
  writmo();
  // The unit is still open after writmo, so buffered records must be written out before the file
  // is read by name.
  files::flush_unit(chanel_c::ibrz);
  Lines b = read_file(brz);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0], "           6           2           1           1 F");
  // Each number has one decimal point, so counting the points counts the elements of the packed
  // matrix.
  EXPECT_EQ(std::count(b[1].begin(), b[1].end(), '.'), mpack);
  // The last record gives the first and last orbital of each atom: 1 to 4 for oxygen, then 5 and 6
  // for the hydrogens.
  EXPECT_EQ(b[3], "           1           4           5           5           6           6");
  ++numcal;
  writmo();
  files::flush_unit(chanel_c::ibrz);
  // The second calculation adds its four records after the first, so the file is emptied only when
  // the run first opens it.
  EXPECT_EQ(read_file(brz).size(), 8u);
}

TEST_F(FinalPrint, SameInputSamePrint) {
  water();
  writmo();
  const Lines first = masked(output()), first_arc = masked(archive());
  // The fixture is taken down and built again so that the second run starts from new state. A
  // difference would mean that the first run left something behind that the print depends on.
  TearDown();
  SetUp();
  water();
  writmo();
  EXPECT_EQ(masked(output()), first);
  EXPECT_EQ(masked(archive()), first_arc);
}

TEST_F(FinalPrint, AnalysisOnRequestComesBeforeTheArchiveEntry) {
  water();
  keywords("PM6 1SCF BONDS");
  writmo();
  EXPECT_FALSE(karerr);
  const Lines l = output();
  EXPECT_LT(find(l, "BONDING CONTRIBUTION OF EACH M.O."), find(l, "BOND ORDERS AND VALENCIES"));
  // find() returns -1 for a missing line, and the comparison above would accept that, so the
  // presence of the first heading is checked as well.
  EXPECT_GE(find(l, "BONDING CONTRIBUTION OF EACH M.O."), 0);
  EXPECT_GE(find(archive(), "SUMMARY"), 0);
}

TEST_F(FinalPrint, MatricesOnRequest) {
  water();
  keywords("PM6 1SCF DENSITY FOCK 1ELE PRTINT");
  // The Fock and one-electron matrices are printed here, so they get defined values first.
  h.fill(0.0);
  f.fill(0.0);
  writmo();
  Lines l = output();
  // With DENSITY the full matrix is printed in place of the list of populations, which are its
  // diagonal.
  EXPECT_EQ(find(l, "ATOMIC ORBITAL ELECTRON POPULATIONS"), -1);
  const int dens = find(l, "                     DENSITY MATRIX IS ");
  ASSERT_GE(dens, 0);
  EXPECT_EQ(l[dens + 5], "  S  O    1   1.800000");
  EXPECT_GE(find(l, " FOCK MATRIX "), 0);
  EXPECT_GE(find(l, " FINAL ONE-ELECTRON MATRIX "), 0);
  const int dist = find(l, "            INTERATOMIC DISTANCES");
  ASSERT_GE(dist, 0);
  // The row for atom 3 holds its distances to atoms 1 and 2 and to itself. The first is the root
  // of 0.2404 squared plus 0.9294 squared, 0.959988.
  EXPECT_EQ(l[dist + 7], "     H    3   0.959988   1.518139   0.000000");
}

TEST_F(FinalPrint, PerJobResultsGoWithTheJobsArrays) {
  water();
  // The three arrays are filled by hand as results of a finished job. Setting up the arrays of the
  // next job must release them, or it would start with values that belong to another molecule.
  bondab.allocate_fill(1.0, 10);
  ipka_sorted.allocate_fill(3, 3);
  pka_sorted.allocate_fill(15.0, 3);
  electronic(8);  // the next job's arrays
  EXPECT_FALSE(bondab.allocated());
  EXPECT_FALSE(ipka_sorted.allocated());
  EXPECT_FALSE(pka_sorted.allocated());
}

}  // namespace
}  // namespace karvo::results_test
