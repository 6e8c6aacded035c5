// The geometry block reader.
#include <cmath>

#include "geometry/run_state.h"
#include "modules/parameters_c.h"

using namespace karvo;
using namespace karvo::common_arrays_c;
using molkst_c::natoms;
using molkst_c::numat;

namespace {

// Feeds short geometry blocks to read_geometry and checks what the reader leaves in shared global
// arrays: labels, masses, coordinates, optimization flags and connectivity. Rejected input can
// show as a set karerr, as a natoms of zero or below, or as printed text, and the cases differ in
// which of these they expect. A test that reads again after a provoked error first clears karerr
// by hand. Atoms are counted from 1, and geo(k, i) is value k of atom i, with bond angles held in
// radians.
constexpr double deg = 0.017453292519943;

class Getgeo : public test_support::RunState {};

TEST_F(Getgeo, ElementSymbolsNumbersAndMasses) {
  const struct {
    const char* word;
    int label;
    double mass;  // 0: the default mass
  } cases[] = {{"C13", 6, 13.0},  {"CL37", 17, 37.0}, {"C1", 6, 1.0},   {"D", 1, 2.014},  {"T", 1, 3.016},
               {"Dy", 66, 0.0},   {"Ti", 22, 0.0},    {"+3", 100, 0.0}, {"-3", 101, 0.0}, {"+T", 100, 0.0},
               {"-T", 101, 0.0},  {"++", 103, 0.0},   {"+", 104, 0.0},  {"--", 105, 0.0}, {"-", 106, 0.0},
               {"Tv", 107, 0.0},  {"Cb", 102, 0.0},   {"Mi", 98, 0.0},  {"cl", 17, 0.0},  {"6", 6, 0.0},
               {"bk", 97, 0.0}};
  for (const auto& c : cases) {
    // The word under test goes on the second line, behind a plain H, so its results land in
    // element 2 of labels and atmass.
    read_geometry(std::string("H 0 0 0\n") + c.word + " 1.0 0 0\n\n");
    ASSERT_FALSE(molkst_c::karerr) << c.word;
    ASSERT_EQ(natoms, 2) << c.word;
    EXPECT_EQ(labels(2), c.label) << c.word;
    // A zero in the table stands for no mass given. C13 must give 13.0, while Ti must give
    // ams(22).
    const double want = c.mass != 0.0 ? c.mass : parameters_c::ams(c.label);
    EXPECT_DOUBLE_EQ(atmass(2), want) << c.word;
  }
}

TEST_F(Getgeo, DummyAtomsHaveNoMass) {
  // X and XX are dummy atoms; a number after the symbol (X5) is not a mass
  // and does not reach the mass of the atom before it.
  read_geometry("C13 0 0 0\nX5 1.0 0 0\nXX 0 1.0 0\nH 0 0 1.0\n\n");
  ASSERT_EQ(natoms, 4);
  EXPECT_EQ(labels(2), 99);
  EXPECT_EQ(labels(3), 99);
  EXPECT_EQ(numat, 2);
  EXPECT_DOUBLE_EQ(atmass(1), 13.0);
  // labels counts the dummies but atmass does not: H is atom 4 of the block and the second real
  // atom, so its mass is in atmass(2).
  EXPECT_DOUBLE_EQ(atmass(2), parameters_c::ams(1));
}

TEST_F(Getgeo, ValuesFlagsAndWords) {
  read_geometry(
      "C 0.0 1.2 3.4\n"          // four words: Cartesian, all flags 1
      "C,0.0,1,1.2,1,3.4,1\n"     // commas are blanks
      "O 1.5-1 2.0 0 3.0E-1 1\n"  // "1.5-1" is the value 1.5 and the flag -1; 3.0E-1 stays one number
      "\n");
  ASSERT_EQ(natoms, 3);
  // The first two lines write the same atom in two ways, so one loop checks both.
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(na(i), 0);
    EXPECT_DOUBLE_EQ(geo(2, i), 1.2);
    EXPECT_DOUBLE_EQ(geo(3, i), 3.4);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(lopt(j, i), 1);
  }
  EXPECT_DOUBLE_EQ(geo(1, 3), 1.5);
  // The minus sign inside a word splits it when it follows a digit, but not when it follows the E
  // of an exponent.
  EXPECT_EQ(lopt(1, 3), -1);
  EXPECT_DOUBLE_EQ(geo(2, 3), 2.0);
  EXPECT_EQ(lopt(2, 3), 0);
  EXPECT_DOUBLE_EQ(geo(3, 3), 0.3);
}

TEST_F(Getgeo, ChargeColumnOfAnArchiveLineIsNotConnectivity) {
  // The eighth word is where an internal line would name its first reference atom. A fraction
  // there, such as -0.0612, must leave na at 0.
  read_geometry("C 0.0 1 0.0 1 0.0 1 0.1234\nH 1.1 1 0.0 1 0.0 1 -0.0612\n\n");
  ASSERT_EQ(natoms, 2);
  EXPECT_EQ(na(2), 0);
  EXPECT_DOUBLE_EQ(geo(1, 2), 1.1);
}

TEST_F(Getgeo, LabelsArePaddedToOneWidth) {
  read_geometry("C(CA) 0 0 0\nN(N12) 1.4 0 0\nH 0 1 0\n\n");
  ASSERT_EQ(natoms, 3);
  // The longest label, (N12), has 5 characters with its parentheses. Shorter ones are filled with
  // blanks before the closing parenthesis, and an atom without a label gets an empty one of the
  // same width.
  EXPECT_EQ(molkst_c::maxtxt, 5);
  EXPECT_EQ(trim(txtatm(1)), "(CA )");
  EXPECT_EQ(trim(txtatm(2)), "(N12)");
  EXPECT_EQ(trim(txtatm(3)), "(   )");
  EXPECT_EQ(labels(2), 7);

  read_geometry("C(" + std::string(37, 'a') + ") 0 0 0\n\n");  // 39 characters with the parentheses
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" Atom labels must not exceed 38 characters"));
  // The flag outlasts a read. Without this reset the next check would pass on the error of the
  // long label.
  molkst_c::karerr = false;
  read_geometry("C 0 0 0\nH(x 1 0 0\n\n");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" Atom    2 has an opening parenthesis but no closing parenthesis"));
}

TEST_F(Getgeo, InternalLinesAndTheThirdLineShortForms) {
  read_geometry("O\nH 0.96 1 0 0 0 0 1\nH 0.96 1 104.5 1 0 0 1 2\n\n");
  ASSERT_EQ(natoms, 3);
  EXPECT_EQ(na(3), 1);
  EXPECT_EQ(nb(3), 2);
  // The tolerance ties the reader to the same shortened constant as deg. With full pi / 180 the
  // angle would differ by about 3e-14, well above 1e-15.
  EXPECT_NEAR(geo(2, 3), 104.5 * deg, 1e-15);
  // With O at the origin and the first H along x, x of the third atom is 0.96 * cos(104.5 degrees)
  // = -0.24036.
  EXPECT_NEAR(coord(1, 3), -0.2403648, 1e-7);

  // Every short form gives the bond angle in radians, converted once.
  const struct {
    const char* third;
    int na, nb;
  } cases[] = {
      {"C 1.4 1 110.0 1 2 1\n", 2, 1},        // "2" with flag 1, no connectivity
      {"C 1.4 1 110.0 1 2 1 2 1\n", 2, 1},    // the same with connectivity
      {"C 1.4 1 110.0 1 0.0 2\n", 1, 2},      // flag 2, no connectivity
      {"C 1.4 1 110.0 1 0.0 2 2 1\n", 1, 2},  // flag 2 with connectivity
  };
  for (const auto& c : cases) {
    read_geometry(std::string("C\nC 1.5 1 0 0 0 0 1\n") + c.third + "\n");
    ASSERT_EQ(natoms, 3) << c.third;
    EXPECT_EQ(na(3), c.na) << c.third;
    EXPECT_EQ(nb(3), c.nb) << c.third;
    // 110 degrees is 1.91986 rad. A second conversion would give 0.0335, which this check rejects.
    EXPECT_NEAR(geo(2, 3), 110.0 * deg, 1e-12) << c.third;
    // A third atom has no dihedral, so the 2 written in that column must not stay behind as a
    // value, nor its flag as a free variable.
    EXPECT_EQ(geo(3, 3), 0.0) << c.third;
    EXPECT_EQ(lopt(3, 3), 0) << c.third;
  }
}

TEST_F(Getgeo, OldConvention) {
  // No line names its reference atoms here. With this keyword the reader fills them in from the
  // order of the lines: atom 2 refers to 1, and atom 3 to 2 and then 1.
  read_geometry("C\nC 1.5 1\nH 1.1 1 110 1\n\n", "KARVO");
  ASSERT_EQ(natoms, 3);
  EXPECT_EQ(na(2), 1);
  EXPECT_EQ(na(3), 2);
  EXPECT_EQ(nb(3), 1);
  EXPECT_NEAR(geo(2, 3), 110 * deg, 1e-12);
}

TEST_F(Getgeo, FaultyLinesAreListedAndGiveNoAtoms) {
  read_geometry("C 0 0 0\nQq 1 0 0\n\n");
  // An unreadable line empties the geometry but leaves karerr clear, so a caller has to look at
  // natoms as well as at the flag.
  EXPECT_EQ(natoms, 0);
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_TRUE(printed("  UNRECOGNIZED ELEMENT NAME: (QQ)"));
  EXPECT_TRUE(printed(" DATA CURRENTLY READ IN ARE "));
  // The good line before the fault is listed as it was understood: label 6, three zero coordinates
  // each with flag 1, and zeros for the connectivity.
  EXPECT_TRUE(printed("   6     0.00000   1     0.00000   1     0.00000   1   0  0  0 "));

  read_geometry("C 0 0 0\n108 1 0 0\n\n");
  EXPECT_EQ(natoms, 0);
  EXPECT_TRUE(printed("  ILLEGAL ATOMIC NUMBER"));

  // An atomic number 0 ends the block like a blank line.
  read_geometry("C 0 0 0\nH 1 0 0\n0 9 9 9\nH 2 2 2\n\n");
  // C and the first H count. The H after the 0 line is not read.
  EXPECT_EQ(natoms, 2);
}

TEST_F(Getgeo, IllDefinedConnectivity) {
  const std::string start = "C\nC 1.5 1 0 0 0 0 1\n";
  const std::string third = "C 1.5 1 110 1 0 0 2 1\n";
  const std::string cases[] = {
      start + "C 1.5 1 110 1 0 0 1 1\n\n",                                   // NA = NB
      start + third + "C 1.5 1 110 1 0 1 3 0 1\n\n",                         // NB = 0
      start + third + "C 1.5 1 110 1 0 1 5 2 1\nC 1 1 110 1 0 1 1 2 3\n\n",  // forward, internal
      start + third + "C 1.5 1 110 1 0 1 9 2 1\n\n",                         // beyond the last line
      start + third + "C 1.5 1 110 1 0 1 3 -2 1\n\n",                        // negative
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that every faulty block has to raise the flag itself.
    molkst_c::karerr = false;
    read_geometry(c);
    EXPECT_TRUE(molkst_c::karerr) << c;
    EXPECT_EQ(natoms, 0) << c;
  }
  // The printed output of the five cases piles up in one file, so these messages can be looked for
  // after the loop.
  EXPECT_TRUE(printed(" ATOM NUMBER  3 IS ILL-DEFINED"));
  EXPECT_TRUE(printed(" Connectivity of atom  4: NA= 5, NB= 2, NC= 1"));
  EXPECT_TRUE(printed(" NA is defined using internal coordinates"));
  EXPECT_TRUE(printed("  GEOMETRY READ IN"));

  // A reference to a later Cartesian line is allowed.
  molkst_c::karerr = false;
  // Atom 4 names atom 5 as its third reference. That works because atom 5 is Cartesian and its
  // position does not depend on atom 4.
  read_geometry("C 0 0 0\nC 1.5 0 0\nC 0 1.5 0\nH 1.1 1 110 1 30 1 1 2 5\nH 0 0 1.5\n\n");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_EQ(natoms, 5);
}

TEST_F(Getgeo, TranslationVectorsLast) {
  read_geometry("C 0 0 0\nTv 2.5 0 0\nH 1 0 0\n\n");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" TRANSLATION VECTORS MUST BE AT THE END OF THE DATA SET"));
  molkst_c::karerr = false;
  read_geometry("C 0 0 0\nTv 2.5 0 0\nXX 1 0 0\n\n");  // a dummy atom may follow
  EXPECT_FALSE(molkst_c::karerr);
}

TEST_F(Getgeo, ForeignInputs) {
  read_geometry(
      "ATOM      1  N   ALA A   1      11.104   6.134  -6.504  1.00  0.00           N\n"
      "ATOM      2  CA  ALA A   1      11.639   6.071  -5.147  1.00  0.00           C\n\n");
  // Negative counts tell the caller which foreign format was met: -2 for PDB records, -1 for a
  // Z-matrix with named variables.
  EXPECT_EQ(natoms, -2);
  read_geometry("C\nC 1 CC\nH 1 CH 2 HCC\n\n");
  EXPECT_EQ(natoms, -1);
  // The last line has fractions (2.5, 4.5, 6.5) where the flags belong, so it fits no accepted
  // layout.
  read_geometry("C 0 0 0\nH 1.1 1 0 0 0 0 1\nH 1.5 2.5 3.5 4.5 5.5 6.5\n\n");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"));
}

TEST_F(Getgeo, ArchiveSearchOnlyInTheFirstDataSet) {
  const std::string arc = "\n summary\n          FINAL GEOMETRY OBTAINED\n PM6\n t\n t\nH 0 0 0\n\n";
  molkst_c::numcal = 1;
  read_geometry(arc);
  EXPECT_EQ(natoms, -3);
  // The first read leaves numcal at 2, which is why the same text read again gives an empty
  // geometry and no archive search.
  EXPECT_EQ(molkst_c::numcal, 2);
  std::string l;
  files::read_line(chanel_c::ir, l);
  EXPECT_EQ(l, " PM6");  // positioned after the heading
  read_geometry(arc);
  // Later, a blank first line is an empty geometry, which the caller reports.
  EXPECT_EQ(natoms, 0);
  EXPECT_FALSE(molkst_c::karerr);
}

TEST_F(Getgeo, CoordinateRewrites) {
  // C, a dummy X at 1.0, and two H atoms 1.1 from X at right angles to the C-X line, on opposite
  // sides. The rewrites have to remove X and keep the real atoms where they are.
  const std::string block = "C\nX 1.0 1 0 0 0 0 1\nH 1.1 1 90 1 0 0 2 1\nH 1.1 1 90 1 180 1 2 1 3\n\n";
  read_geometry(block, "XYZ");
  ASSERT_EQ(natoms, 3);  // the dummy atom is gone
  EXPECT_EQ(labels(2), 1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(na(i), 0);
  EXPECT_NEAR(geo(2, 2), 1.1, 1e-12);  // Cartesian now
  // The 5 is made up of 2 flags on the first H line and 3 on the second; the limit is 3 * 3 - 6 =
  // 3.
  EXPECT_EQ(lopt(1, 1), 1);            // flags sum 5 >= 3 * 3 - 6: first atoms all free

  read_geometry(block, "0SCF");
  ASSERT_EQ(natoms, 3);
  EXPECT_EQ(na(2), 1);
  EXPECT_EQ(na(3), 1);
  EXPECT_EQ(nb(3), 2);
  // Half the angle has the tangent 1.1 / 1.0, so the whole is 2 * atan(1.1), about 95.5 degrees.
  EXPECT_NEAR(geo(2, 3), 2 * std::atan(1.1), 1e-9);  // the H-C-H angle, in radians
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(lopt(j, 1), 0);
  EXPECT_EQ(lopt(3, 3), 0);

  read_geometry(block, "SADDLE");
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(lopt(j, i), 1);
}

TEST_F(Getgeo, TurningPointRuns) {
  // T stands in a flag column and marks a coordinate to be watched: the first one of C and the
  // second one of H. Those two flags become 1.
  read_geometry("C 0 T 0 0 0 0\nH 1.1 0 0 T 0 0\n\n", "IRC");
  ASSERT_EQ(natoms, 2);
  EXPECT_EQ(lopt(1, 1), 1);
  EXPECT_EQ(lopt(2, 2), 1);
  EXPECT_EQ(lopt(1, 2), 0);
  EXPECT_TRUE(printed(" IN DRC MONITOR POTENTIAL ENERGY TURNING POINTS"));
  // The reference atom moves to na_store while na is cleared, so atom 2 is treated as Cartesian
  // from here on.
  EXPECT_EQ(na_store(2), 1);
  EXPECT_EQ(na(2), 0);

  read_geometry("C 0 0 0\nX 1 0 0\n\n", "DRC");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed("  Only real atoms are allowed in IRC and DRC calculations."));
}

TEST_F(Getgeo, Velocities) {
  read_geometry("C 0 0 0\nH 1.1 0 0\n\n0.1 0.2 0.3\n-1,-2,-3\n", "VELO");
  ASSERT_FALSE(molkst_c::karerr);
  ASSERT_EQ(maps_c::react.size(), 6u);
  // Three components per atom, one atom after another: element 6 is z of atom 2. Commas separate
  // values here too.
  EXPECT_DOUBLE_EQ(maps_c::react(6), -3.0);
  read_geometry("C 0 0 0\nH 1.1 0 0\n\n0.1 0.2 0.3 0.4 0.5\n", "VELO");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed("  THERE MUST BE EXACTLY THREE VELOCITY DATA PER LINE"));
}

TEST_F(Getgeo, TooManyAtoms) {
  std::string block;
  // The loop includes capacity itself, so the block has one atom more than the arrays hold.
  for (int i = 0; i <= capacity; ++i) block += "H " + std::to_string(i) + " 0 0\n";
  read_geometry(block + "\n");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" Maximum number of atoms exceeded"));
}

}  // namespace
