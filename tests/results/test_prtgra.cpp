// Gradient table of the variables, and the per-residue charge and gradient tables.
#include <string>
#include <vector>

#include "results_fixture.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

// Builds the list of variables that prtgra prints. Each call of variable() appends one entry, and
// prtgra gathers the entries of one atom into one line, with dashes for coordinates that are not
// variables.
class Gradients : public ResultsTest {
 protected:
  // One more variable: atom, coordinate, value, gradient.
  void variable(int atom, int coordinate, double value, double gradient) {
    // The array is made once, on the first call, and holds 30 gradients, so a test can add at most
    // 30 variables.
    if (!grad.allocated()) grad.allocate_fill(0.0, 30);
    // The count goes up first because the arrays start at 1: the new value is the index of the new
    // entry.
    ++nvar;
    loc(1, nvar) = atom;
    loc(2, nvar) = coordinate;
    xparam(nvar) = value;
    grad(nvar) = gradient;
  }
};

TEST_F(Gradients, CartesianAtomWithTwoVariables) {
  atoms({{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, -0.24, 0.93, 0}});
  variable(2, 1, 0.96, 1.5);
  variable(2, 3, 0.0, -2.25);
  variable(3, 1, -0.24, 0.5);
  variable(3, 2, 0.93, 0.5);
  // A variable with zero gradient is printed as 0.000, not as a dash, and completes the three
  // coordinates of atom 3. Only then is the norm printed: the root of 0.25 + 0.25 + 0 is 0.707.
  // Atom 2 has two variables and gets no norm.
  variable(3, 3, 0.0, 0.0);
  mark();
  prtgra();
  const Lines want = {
      "             Cartesian Gradients         Cartesian Coordinates          |Gradient|",
      "  Atom       X        Y        Z        X          Y          Z",
      "",
      "    2  H    1.500     -      -2.250    0.96000     -         0.00000",
      "    3  H    0.500    0.500    0.000   -0.24000    0.93000    0.00000       0.707",
      "",
  };
  EXPECT_EQ(since(), want);
}

TEST_F(Gradients, SmallGradientsArePrintedOnlyWhenAsked) {
  atoms({{8, 0, 0, 0}, {1, 0.96, 0, 0}});
  // A nonzero na puts the atom in internal coordinates, so the heading speaks of geometry instead
  // of Cartesian coordinates.
  na(2) = 1;
  variable(2, 1, 0.96, 0.1);
  mark();
  prtgra();
  Lines l = since();
  EXPECT_EQ(l.size(), 4u) << "headings and two empty lines only";
  EXPECT_EQ(l[0], "  Atom           Gradients                      Geometry    ");
  // With GRAD the same gradient of 0.1 is printed, which shows that its size alone kept the line
  // out before.
  keywords("GRAD");
  mark();
  prtgra();
  EXPECT_EQ(since()[3], "    2  H    0.100     -        -       0.96000     -          -     ");
}

TEST_F(Gradients, AnglesInDegreesAndMixedHeading) {
  atoms({{6, 0, 0, 0}, {6, 1.5, 0, 0}, {1, 0, 0, 0}});
  na(3) = 1;
  // Coordinate 2 of an atom with na set is an angle held in radians. It is printed in degrees, 2.0
  // x 180 / pi = 114.59156, while its gradient stays -4.000.
  variable(3, 2, 2.0, -4.0);
  mark();
  prtgra();
  Lines l = since();
  EXPECT_EQ(l[0], "  Atom           Gradients                      Geometry                  |Grad|");
  EXPECT_EQ(l[2], "    3  H     -      -4.000     -        -       114.59156     -     ");
}

TEST_F(Gradients, LabelsUpToTheirFullLength) {
  atoms({{1, 0, 0, 0}});
  // The label is 1 + 36 + 1 = 38 characters long, equal to maxtxt, and is padded to 41. The
  // heading must move right by the same width as the rows, or the columns no longer line up.
  txtatm(1) = fixed("(" + std::string(36, 'a') + ")", 41);
  maxtxt = 38;
  variable(1, 1, 0.0, 3.0);
  mark();
  prtgra();
  Lines l = since();
  EXPECT_EQ(l[0], "       " + std::string(41, ' ') + "     Cartesian Gradients         Cartesian Coordinates          |Gradient|");
  EXPECT_EQ(l[3].substr(0, 48), "    1  H (" + std::string(36, 'a') + ") ");
  maxtxt = 5;
  txtatm(1) = fixed("(abc)", 41);
  mark();
  prtgra();
  // A short label still gets a field of 20 characters after the atom number, so the gradient
  // begins at character 26.
  EXPECT_EQ(since()[3].substr(0, 34), "    1" + fixed("  H (abc) ", 20) + "    3.000");
}

class Residues : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    atoms({{7, 0, 0, 0}, {6, 1, 0, 0}, {8, 2, 0, 0}, {1, 3, 0, 0}, {6, 4, 0, 0}});
    electronic(16);
    vorlan_c::nres = 2;
    vorlan_c::at_res.allocate(5);
    vorlan_c::res_start.allocate(2);
    vorlan_c::iopt.allocate(5);
    vorlan_c::allres.allocate(2);
    vorlan_c::allres(1) = "GLY";
    vorlan_c::allres(2) = "ALA";
    // at_res gives the residue of each atom for the charges. iopt serves the gradients: -1 puts
    // atoms 1 and 2 in the backbone of residue 1, 1 and 2 name the residue of a side chain, and 0
    // belongs to no residue.
    const int res[5] = {1, 1, 1, 2, 2}, opt[5] = {-1, -1, 1, 0, 2};
    for (int i = 1; i <= 5; ++i) {
      vorlan_c::at_res(i) = res[i - 1];
      vorlan_c::iopt(i) = opt[i - 1];
    }
    // Only the first atom of each residue, 1 and 4, gets a label below, and the residue names in
    // the charge table come from these two.
    vorlan_c::res_start(1) = 1;
    vorlan_c::res_start(2) = 4;
    // characters 9-11 and 13-15 name the residue
    txtatm(1) = fixed("(N    1 GLY A   1)", 41);
    txtatm(4) = fixed("(H    4 ALA A   2)", 41);
  }
  void TearDown() override {
    vorlan_c::nres = 0;
    // These arrays are global and allocated in SetUp, so they are released here before the base
    // class clears its own state.
    for (auto* a : {&vorlan_c::at_res, &vorlan_c::res_start, &vorlan_c::iopt}) a->deallocate();
    vorlan_c::allres.deallocate();
    ResultsTest::TearDown();
  }
};

TEST_F(Residues, ChargeOfEachResidue) {
  // The sums of exactly 0.5 in size get no ion label. Moving atoms 1 and 5 by 0.01 below gives
  // 0.510 and -0.510, which are marked CATION and ANION.
  const double charge[5] = {0.3, 0.1, 0.1, -0.2, -0.3};  // residue 1: +0.5, residue 2: -0.5
  for (int i = 1; i <= 5; ++i) q(i) = charge[i - 1];
  mark();
  modchg();
  const Lines want = {
      "",
      "             NET CHARGE ON RESIDUES",
      "",
      "     Residue        Charge",
      "",
      "      GLY A           0.500",
      "      ALA A          -0.500",
      "",
  };
  EXPECT_EQ(since(), want);
  q(1) = 0.31;
  q(5) = -0.31;
  mark();
  modchg();
  Lines l = since();
  EXPECT_EQ(l[5], "      GLY A           0.510 CATION");
  EXPECT_EQ(l[6], "      ALA A          -0.510 ANION");
  q.deallocate();
  mark();
  modchg();
  EXPECT_EQ(since(), Lines{"Density matrix is not available.  Run a 1SCF."});
}

TEST_F(Residues, GradientNormsOfBackbonesAndSideChains) {
  // var() counts up from zero, and the new array has room for three coordinates on each of the
  // five atoms.
  nvar = 0;
  grad.deallocate();
  grad.allocate(15);
  auto var = [&](int atom, double g) {
    ++nvar;
    loc(1, nvar) = atom;
    loc(2, nvar) = 1;
    grad(nvar) = g;
  };
  var(1, 3.0);
  var(2, 4.0);  // backbone of 1: 5
  var(3, 0.5);  // side chain of 1: 0.5
  var(4, 7.0);  // no residue: counts only in the total
  var(5, 1.0);  // side chain of 2: 1
  mark();
  modgra();
  // Each part is a root of summed squares, for example 3 and 4 give 5, but the last column is the
  // plain sum 5.0 + 0.5 = 5.5. The gradient of 7 on atom 4 shows up in neither row.
  const Lines want = {
      "",
      "             GRADIENTS FOR ALL BACKBONES",
      "",
      "     Residue        Backbone    Side-Chain      Total",
      "      1  GLY          5.000        0.500        5.500",
      "      2  ALA          0.000        1.000        1.000",
      "",
  };
  EXPECT_EQ(since(), want);

  for (int k = 1; k <= nvar; ++k) grad(k) = 0.0;
  grad(1) = 0.5;  // total exactly 0.5: the table
  mark();
  modgra();
  EXPECT_EQ(since().size(), 7u);
  // With every gradient zero the total falls below 0.5 and a single message replaces the table.
  grad(1) = 0.0;
  mark();
  modgra();
  EXPECT_EQ(since(), (Lines{"", "             ALL GRADIENTS FOR ALL BACKBONES PLUS SIDE CHAINS ARE VERY SMALL", ""}));
}

}  // namespace
}  // namespace karvo::results_test
