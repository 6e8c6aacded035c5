// Reading whole data sets: the geometry, the flags and variables, the path
// points and the pi bonds, and the checks between them.
#include <cmath>
#include <filesystem>

#include "geometry/run_state.h"
#include "modules/files.h"

using namespace karvo;
using namespace karvo::common_arrays_c;
using namespace karvo::molkst_c;

namespace {

// Degrees to radians, pi/180 rounded to 15 decimals. The tolerances of 1e-15 below depend on
// exactly these digits.
constexpr double deg = 0.017453292519943;

// Five Cartesian atoms with all 15 coordinates flagged for optimisation. Atom 4 is Cl, which gives
// OPT-H and NOOPT-CL something to tell apart, and the empty last line ends the geometry.
const char* const methane =
    "C 0 1 0 1 0 1\n"
    "H 1.09 1 0 1 0 1\n"
    "H -0.36 1 1.03 1 0 1\n"
    "Cl -0.36 1 -0.51 1 0.89 1\n"
    "H -0.36 1 -0.51 1 -0.89 1\n"
    "\n";

class Readmo : public test_support::RunState {
 protected:
  // Runs one data set from fresh input. It does not clear karerr, so a test that goes on after an
  // expected error must reset it first. The calculation number matters: OLDGEO, for one, is
  // refused in calculation 1.
  void read(const std::string& text, int calculation = 1) {
    input(text);
    numcal = calculation;
    readmo();
  }
  // The geometry must bring its own closing blank line, because rest (path points, pi bonds or
  // symmetry data) follows it directly.
  void read_set(const std::string& keys, const std::string& geometry, const std::string& rest = "") {
    read(keys + "\ncomment\ntitle\n" + geometry + rest);
  }
  // A plain sum, so it is a count only while the flags are 0 or 1; a path flag of -1 would cancel
  // a 1.
  int flags_set(int i) const { return lopt(1, i) + lopt(2, i) + lopt(3, i); }
};

// Three variables: the length of atom 2, then the length and angle of atom 3. The third is
// therefore atom 3, coordinate 2, held in radians.
TEST_F(Readmo, WaterZMatrix) {
  read_set("PM6 1SCF", "O\nH 0.96 1 0 0 0 0 1\nH 0.96 1 104.5 1 0 0 1 2\n\n");
  ASSERT_FALSE(karerr);
  EXPECT_EQ(natoms, 3);
  EXPECT_EQ(numat, 3);
  EXPECT_EQ(nvar, 3);
  EXPECT_EQ(loc(1, 3), 3);
  EXPECT_EQ(loc(2, 3), 2);
  EXPECT_NEAR(xparam(3), 104.5 * deg, 1e-15);
  // Atom 1 is the origin and atom 2 lies on the x axis, so atom 3 is at 0.96 cos 104.5 =
  // -0.2403648 and 0.96 sin 104.5 = 0.9294217.
  EXPECT_NEAR(coord(1, 3), -0.2403648, 1e-7);
  EXPECT_NEAR(coord(2, 3), 0.9294217, 1e-7);
  EXPECT_EQ(keywrd[0], ' ');
  EXPECT_EQ(trim(koment), " comment");
}

TEST_F(Readmo, NooptOptAndInvert) {
  // NOOPT clears all flags and OPT-H sets them again for the three hydrogens, giving 3 x 3 = 9
  // variables; C and Cl stay fixed.
  read_set("NOOPT OPT-H", methane);
  ASSERT_FALSE(karerr);
  EXPECT_EQ(flags_set(1), 0);
  EXPECT_EQ(flags_set(4), 0);
  EXPECT_EQ(flags_set(2), 3);
  EXPECT_EQ(nvar, 9);

  read_set("NOOPT-CL", methane);
  EXPECT_EQ(flags_set(4), 0);
  EXPECT_EQ(flags_set(1), 3);
  EXPECT_EQ(nvar, 12);

  // The flags of C turn from 1 1 0 to 0 0 1, and those of H from -1 0 0 to -1 1 1.
  read_set("INVERT", "C 0 1 0 1 0 0\nH 1.09 -1 0 0 0 0\n\n");  // (no path points follow: that job ends)
  EXPECT_EQ(lopt(3, 1), 1);
  EXPECT_EQ(lopt(1, 1), 0);
  EXPECT_EQ(lopt(1, 2), -1);  // a path flag stays
  EXPECT_EQ(lopt(2, 2), 1);
}

TEST_F(Readmo, MiniSet) {
  // With MINI a flag of 2 selects an atom without making its coordinates variables: C is selected,
  // yet only the three flags of atom 2 count in nvar. Atom 3, all zeros, is not selected.
  read_set("MINI", "C 0 2 0 2 0 2\nH 1.09 1 0 1 0 1\nH 0 0 1.09 0 0 0\n\n");
  ASSERT_FALSE(karerr);
  EXPECT_EQ(nvar, 3);
  EXPECT_EQ(nl_atoms, 2);
  EXPECT_TRUE(l_atom(1));
  EXPECT_TRUE(l_atom(2));
  EXPECT_FALSE(l_atom(3));
}

TEST_F(Readmo, PathPoints) {
  // The value flagged -1, the angle 100 of atom 3, is the first point; the four numbers after the
  // geometry, split by comma, tab and line end, make five.
  read_set("PM6", "C\nC 1.5 1 0 0 0 0 1\nH 1.1 1 100 -1 0 0 2 1\n\n", "110, 120\t130\n140\n\nPM6\n");
  ASSERT_FALSE(karerr);
  EXPECT_EQ(maps_c::latom, 3);
  EXPECT_EQ(maps_c::lparam, 2);
  EXPECT_EQ(readmo_c::ireact, 5);
  EXPECT_NEAR(maps_c::react(1), 100 * deg, 1e-15);
  // Points read from the list are converted with a shorter constant than deg. At 140 degrees the
  // two differ by about 8e-12, far more than the tolerance, so they cannot be exchanged.
  EXPECT_NEAR(maps_c::react(5), 140 * 0.01745329252, 1e-15);
  // The slot after the last point holds this end value.
  EXPECT_EQ(maps_c::react(6), -1.0e12);
  EXPECT_TRUE(printed("           POINTS ON REACTION COORDINATE\n"
                      "            100.00  110.00  120.00  130.00  140.00\n"));
  std::string l;
  files::read_line(chanel_c::ir, l);
  EXPECT_EQ(l, "PM6");  // the blank line that ends the points is consumed

  // The first list repeats the starting value 100 from the geometry, so the comparison must
  // include that point; the second list is empty.
  const struct {
    const char* rest;
    const char* message;
  } faults[] = {
      {"100\n\n", " TWO ADJACENT POINTS ARE IDENTICAL:  100.000  100.000"},
      {"\n", " NO POINTS SUPPLIED FOR REACTION PATH"},
  };
  for (const auto& f : faults) {
    karerr = false;
    read_set("PM6", "C\nC 1.5 1 0 0 0 0 1\nH 1.1 1 100 -1 0 0 2 1\n\n", f.rest);
    EXPECT_TRUE(karerr) << f.rest;
    EXPECT_TRUE(printed(f.message)) << f.rest;
  }

  // Points beyond what the path can hold are refused, not stored.
  karerr = false;
  // The values run from 1.001 to 5.000 in steps of 0.001, all different, so the test for identical
  // neighbours cannot be what stops the job.
  std::string many;
  for (int k = 1; k <= 4000; ++k) many += std::to_string(1.0 + k * 0.001) + "\n";
  read_set("PM6", "C\nC 1.5 -1 0 0 0 0 1\n\n", many + "\n");
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("TOO MANY POINTS SUPPLIED FOR REACTION PATH"));
}

TEST_F(Readmo, OnlyOnePathCoordinateUnlessAGrid) {
  const std::string two = "C\nC 1.5 -1 0 0 0 0 1\nH 1.1 1 100 -1 0 0 2 1\n\n";
  read_set("PM6", two);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" ONLY ONE REACTION COORDINATE PERMITTED"));
  karerr = false;
  // With a grid the two -1 flags are taken in atom order: atom 2, coordinate 1, then atom 3,
  // coordinate 2. The single-path latom stays 0.
  read_set("STEP1=0.1 POINT1=3 STEP2=5 POINT2=3", two);  // the keyword check wants each STEP with its POINT
  ASSERT_FALSE(karerr);
  EXPECT_EQ(maps_c::latom, 0);
  EXPECT_EQ(maps_c::latom1, 2);
  EXPECT_EQ(maps_c::lpara1, 1);
  EXPECT_EQ(maps_c::latom2, 3);
  EXPECT_EQ(maps_c::lpara2, 2);
}

TEST_F(Readmo, PiBonds) {
  read_set("0SCF SETPI", methane, "1 2\n3 4\n\n");
  ASSERT_FALSE(karerr);
  // The second index is the pair and the first its end, so the second line "3 4" is stored in
  // column 2.
  EXPECT_EQ(pibonds(1, 2), 3);
  EXPECT_EQ(pibonds(2, 2), 4);
  EXPECT_TRUE(printed("                  2             H    3   -   Cl    4"));

  read_set("0SCF SETPI", methane, "1 9\n\n");
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" pi bond between atoms    1 and    9 is impossible - atom number too large"));

  // More pairs than atoms, or an atom number below 1, are refused, not stored.
  karerr = false;
  // Six different pairs of valid atoms against a limit of 5, the number of atoms, so only the
  // count can be at fault.
  read_set("0SCF SETPI", methane, "1 2\n1 3\n1 4\n1 5\n2 3\n2 4\n\n");
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" Too many pi bonds: at most 5 can be given"));
  karerr = false;
  // A lone number leaves the second atom at 0, which the lower bound must catch.
  read_set("0SCF SETPI", methane, "1\n\n");
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" pi bond between atoms    1 and    0 is impossible - atom number too small"));

  karerr = false;
  read_set("0SCF SETPI", methane, "\n");
  EXPECT_FALSE(karerr);  // only a warning with 0SCF
  EXPECT_TRUE(printed("Keyword SETPI used, but no pi bonds specified"));

  read_set("0SCF SETPI=" + path("bonds.txt"), methane);  // SETPI needs VORLAN unless the job only reads
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("does not exist. (required by SETPI="));
}

TEST_F(Readmo, RestartFileIsReadNeverMade) {
  read_set("RESTART", methane);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("  RESTART file missing or corrupt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "job.res"));

  // A restart record: two integers, then the variables.
  karerr = false;
  files::open_unit(chanel_c::ires, path("job.res"), "replace", "unformatted");
  files::Record rec;
  // The integers must come before the variables. All 15 coordinates are flagged, so the last
  // value, 0.01 x 15 = 0.15, must land in coordinate 3 of atom 5.
  rec.i4(0).i4(0);
  for (int v = 1; v <= 15; ++v) rec.r8(0.01 * v);
  files::write_record(chanel_c::ires, rec);
  files::close_unit(chanel_c::ires);
  read_set("RESTART", methane);
  ASSERT_FALSE(karerr);
  EXPECT_DOUBLE_EQ(geo(3, 5), 0.15);
}

TEST_F(Readmo, SymmetryAndCoordinateSystems) {
  read_set("SYMMETRY XYZ", methane, "2 1 3\n\n");
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("  SYMMETRY CANNOT BE USED WHEN COORDINATE SYSTEMS ARE CHANGED\n"
                      "             (Remove either SYMMETRY or XYZ)"));

  // Dependent coordinates are not variables; the Cartesian function sets (and frees) y.
  karerr = false;
  // Function 8 copies z of atom 2 (0.3) over the 0.4 given as y of atom 3. That y loses its flag,
  // leaving 6 - 1 = 5 variables.
  read_set("SYMMETRY", "C 0 0 0 0 0 0\nH 1.1 1 0.2 1 0.3 1\nH 1.2 1 0.4 1 0.5 1\n\n", "2 8 3\n\n");
  ASSERT_FALSE(karerr);
  EXPECT_EQ(lopt(2, 3), 0);
  EXPECT_EQ(lopt(3, 3), 1);
  EXPECT_EQ(nvar, 5);
  EXPECT_DOUBLE_EQ(geo(2, 3), 0.3);  // y of 3 = z of 2
}

TEST_F(Readmo, OldGeometryAndEcho) {
  read_set("OLDGEO", methane);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" Keyword OLDGEO cannot be used in the first calculation - there is no old geometry"));

  karerr = false;
  // Both data sets go in at once, but read handles only the first; the direct readmo call below
  // continues in the same input as calculation 2, and the five atoms must carry over.
  read("0SCF\nc\nt\n" + std::string(methane) + "OLDGEO 0SCF XYZ\nc\nt\n");
  ASSERT_FALSE(karerr);
  numcal = 2;
  readmo();
  ASSERT_FALSE(karerr);
  EXPECT_EQ(natoms, 5);

  karerr = false;
  // Set beforehand to show that ECHO clears it. The atom count shows that the echoed lines are
  // still read as data afterwards.
  isok = true;
  read("ECHO\nc\nt\n" + std::string(methane));
  ASSERT_FALSE(karerr);
  EXPECT_TRUE(printed(" ECHO\n c\n t\n C 0 1 0 1 0 1\n"));
  EXPECT_EQ(natoms, 5);
  EXPECT_FALSE(isok);
}

TEST_F(Readmo, FaultyDataSetAfterTheFirstEndsOnlyItsJob) {
  read("PM6\nc\nt\nC 0 0 0\nQq 1 0 0\n\n", 2);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("  UNRECOGNIZED ELEMENT NAME: (QQ)"));
  EXPECT_TRUE(printed("NO ATOMS IN SYSTEM"));
  // Zero atoms is what the end of input gives, as checked below, so a faulty job must leave
  // another value or the remaining data sets would be lost.
  EXPECT_NE(natoms, 0);  // the job driver goes on with the next data set

  karerr = false;
  // Atom 3 names atom 1 for both its length and its angle, so no angle is defined.
  read("PM6\nc\nt\nC\nC 1.5 1 0 0 0 0 1\nC 1.5 1 110 1 0 0 1 1\n\n", 3);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" ATOM NUMBER  3 IS ILL-DEFINED"));
  EXPECT_NE(natoms, 0);

  // The end of the input is still the end.
  karerr = false;
  read("", 3);
  EXPECT_EQ(natoms, 0);
}

TEST_F(Readmo, DummyAtomsBeforeATranslationVectorInForce) {
  // X stands before Tv, the order that FORCE refuses.
  read_set("FORCE", "C\nX 1.0 0 0 0 0 0 1\nH 1.1 1 90 1 0 0 2 1\nTv 2.5 0 90 0 0 0 2 1 3\n\n");
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" NO DUMMY ATOMS ALLOWED BEFORE TRANSLATION\n ATOM IN A FORCE CALCULATION"));
}

TEST_F(Readmo, TextLinesGetALeadingBlank) {
  read_set("PM6 1SCF", "H 0 0 0\n\n");
  EXPECT_EQ(sub(keywrd, 1, 9), " PM6 1SCF");
  // Text lines longer than 80 columns keep every character.
  const std::string long_comment = std::string(79, '0') + "ABCDEFGH", long_title = std::string(85, 't') + "XY";
  // Both lines have 87 characters with distinct letters at the end, so a cut at column 80 would
  // show.
  read("PM6\n" + long_comment + "\n" + long_title + "\nH 0 0 0\n\n");
  EXPECT_EQ(trim(koment), " " + long_comment);
  EXPECT_EQ(trim(title), " " + long_title);
}

}  // namespace
