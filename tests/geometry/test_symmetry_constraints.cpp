// Symmetry constraints: the dependence block, the functions, AUTOSYM.
#include <cmath>

#include "geometry/run_state.h"
#include "geometry/symmetry_c.h"

using namespace karvo;
using namespace karvo::common_arrays_c;
using namespace karvo::symmetry_c;
using molkst_c::karerr;
using molkst_c::ndep;

namespace {

constexpr double pi = 3.14159265358979323846;

// Ethane-like internal geometry: lines 1 (Cartesian) to 6 (internal).
const char* const ethane =
    "C\n"
    "C 1.54 1 0 0 0 0 1\n"
    "H 1.09 1 110 1 0 0 2 1\n"
    "H 1.09 1 110 1 120 1 2 1 3\n"
    "H 1.09 1 110 1 240 1 2 1 3\n"
    "H 1.09 1 110 1 60 1 1 2 3\n"
    "\n";

class SymmetryConstraints : public test_support::RunState {
 protected:
  // Read the geometry, then the symmetry block that follows it.
  void read(const std::string& block) {
    read_geometry(std::string(ethane) + block);
    ASSERT_FALSE(karerr);
    ndep = 0;
    getsym(locpar, idepfn, locdep, depmul);
  }
};

TEST_F(SymmetryConstraints, ReadingTheBlock) {
  read("3 19 1.41421 5 6\n6 19 -2.0 5\n2 3 4 5 0 7\n5 1 0\n3 1 4\n");
  ASSERT_FALSE(karerr);
  ASSERT_EQ(ndep, 5);  // the line "5 1 0" ends the block
  EXPECT_EQ(locpar(1), 3);
  EXPECT_EQ(idepfn(1), 19);
  EXPECT_EQ(locdep(2), 6);
  EXPECT_DOUBLE_EQ(depmul(1), std::sqrt(2.0));  // snapped to the square root of 2
  EXPECT_DOUBLE_EQ(depmul(2), std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(depmul(3), 2.0);  // a negative multiplier becomes positive
  EXPECT_EQ(locdep(4), 4);           // "2 3 4 5 0 7" ties 4 and 5 only
  EXPECT_EQ(locdep(5), 5);
  std::string l;
  files::read_line(chanel_c::ir, l);
  EXPECT_EQ(l, "3 1 4");  // the ending line was consumed, nothing after it
  EXPECT_TRUE(printed("            3           19   1.41421356        5    6"));
  EXPECT_TRUE(printed("  19      BOND LENGTH IS A MULTIPLE OF THE REFERENCE BOND LENGTH"));
  EXPECT_TRUE(printed("   3      DIHEDRAL ANGLE IS SET EQUAL TO THE REFERENCE DIHEDRAL ANGLE"));
}

TEST_F(SymmetryConstraints, EndRulesAndDescriptionsOfCartesianReferences) {
  for (const char* ending : {"\n", "4 1\n"}) {
    read(std::string("1 1 2\n3 1 4\n") + ending + "3 2 5\n");
    ASSERT_FALSE(karerr);
    EXPECT_EQ(ndep, 2) << ending;
  }
  // Function 1 of the Cartesian atom 1 is described by row 20, under the number 1.
  EXPECT_TRUE(printed("   1      X COORDINATE IS SET EQUAL TO   THE REFERENCE X COORDINATE"));
  EXPECT_TRUE(printed("   1      BOND LENGTH    IS SET EQUAL TO THE REFERENCE BOND LENGTH"));
}

TEST_F(SymmetryConstraints, FaultyBlocks) {
  const struct {
    const char* block;
    const char* message;
  } cases[] = {
      {"1 19 1.5 2\n\n", " Atom 1 is Cartesian.  Function 19 cannot be used here."},
      {"3 18 1.5 2\n\n", " Atom 3 is internal.  Function 18 cannot be used here."},
      {"3 1 4 7\n\n", " A SYMMETRY FUNCTION IS USED TO DEFINE A NON-EXISTENT ATOM"},
      {"9 1 4\n\n", " A SYMMETRY FUNCTION IS USED TO DEFINE A NON-EXISTENT ATOM"},
      {"3 1 -4\n\n", " A SYMMETRY FUNCTION IS USED TO DEFINE A NON-EXISTENT ATOM"},
  };
  for (const auto& c : cases) {
    karerr = false;
    read(c.block);
    EXPECT_TRUE(karerr) << c.block;
    EXPECT_TRUE(printed(c.message)) << c.block;
  }
}

TEST_F(SymmetryConstraints, FunctionsOfBothKindsOfReference) {
  Array2<double> g(3, 2);
  g(1, 1) = 1.5, g(2, 1) = 0.4, g(3, 1) = 0.3;  // atom 1: internal
  g(1, 2) = 1.5, g(2, 2) = 0.4, g(3, 2) = 0.3;  // atom 2: Cartesian
  na(1) = 2;
  na(2) = 0;
  const struct {
    int fn, atom, coordinate;
    double value;
  } cases[] = {
      {3, 1, 3, 0.3},           {4, 1, 3, pi / 2 - 0.3},   {9, 1, 3, pi + 0.3}, {14, 1, 3, -0.3},
      {15, 1, 1, 0.75},         {16, 1, 2, 0.2},           {17, 1, 2, pi - 0.4}, {19, 1, 1, 3.0},
      {4, 2, 1, -1.5},          {8, 2, 2, 0.3},            {12, 2, 3, -1.5},    {16, 2, 1, -0.3},
      {18, 2, 3, -0.4},
  };
  for (const auto& c : cases) {
    double w = 0;
    int l = 0;
    haddon(w, l, c.fn, c.atom, g, 2.0);
    EXPECT_EQ(l, c.coordinate) << c.fn << " " << c.atom;
    EXPECT_NEAR(w, c.value, 1e-15) << c.fn << " " << c.atom;
  }
  double w = 0;
  int l = 0;
  haddon(w, l, 20, 1, g, 1.0);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("UNDEFINED SYMMETRY FUNCTION 20 USED"));
}

TEST_F(SymmetryConstraints, DependencesAreAppliedInOrder) {
  // 4 takes the bond length of 3, and 5 then that of 4: the updated value.
  read("3 1 4\n4 1 5\n3 14 6\n\n");
  ASSERT_FALSE(karerr);
  geo(1, 3) = 1.2;
  geo(3, 3) = 0.5;
  symtry();
  EXPECT_DOUBLE_EQ(geo(1, 4), 1.2);
  EXPECT_DOUBLE_EQ(geo(1, 5), 1.2);
  EXPECT_DOUBLE_EQ(geo(3, 6), -0.5);
}

TEST_F(SymmetryConstraints, ExistingDependencesAreOnlyPrinted) {
  read_geometry(ethane);
  ndep = 3;
  locpar(1) = locpar(2) = 3, idepfn(1) = idepfn(2) = 1, locdep(1) = 4, locdep(2) = 5;
  locpar(3) = 3, idepfn(3) = 2, locdep(3) = 6;
  getsym(locpar, idepfn, locdep, depmul);
  EXPECT_EQ(ndep, 3);
  EXPECT_TRUE(printed("            3                  1               4    5"));
  EXPECT_TRUE(printed("            3                  2               6"));
  EXPECT_FALSE(printed("BOND LENGTH    IS SET EQUAL"));
}

TEST_F(SymmetryConstraints, Autosym) {
  read_geometry(ethane);
  using molkst_c::nvar;
  // Variables: bond lengths 1.5400 and 1.5405, dihedrals 60 and -60 degrees,
  // and two bond angles whose sum is near 0, which are not tied.
  nvar = 6;
  const int atom[6] = {3, 4, 5, 6, 4, 5};
  const int kind[6] = {1, 1, 3, 3, 2, 2};
  const double value[6] = {1.5400, 1.5405, pi / 3, -pi / 3 + 2 * pi, 0.0008, -0.0005};
  for (int v = 1; v <= 6; ++v) loc(1, v) = atom[v - 1], loc(2, v) = kind[v - 1], xparam(v) = value[v - 1];
  Array1<double> work(6);
  maksym(loc, xparam, work);
  ASSERT_FALSE(karerr);
  ASSERT_EQ(ndep, 2);
  EXPECT_EQ(idepfn(1), 1);
  EXPECT_EQ(locdep(1), 4);
  EXPECT_EQ(idepfn(2), 14);  // -60 degrees (given as 300) is minus 60
  EXPECT_EQ(locpar(2), 5);
  EXPECT_EQ(locdep(2), 6);
  EXPECT_EQ(nvar, 4);
  EXPECT_EQ(loc(1, 2), 5);
  EXPECT_EQ(loc(2, 3), 2);
  EXPECT_NEAR(xparam(2), pi / 3, 1e-15);

  // A Cartesian atom before the last one: refused.
  read_geometry("C 0 0 0\nC 1.5 0 0\nH 1.1 1 110 1 0 0 2 1\n\n");
  nvar = 1;
  maksym(loc, xparam, work);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed(" For AUTOSYM to work, geometry must be in internal coordinates."));
}

}  // namespace
