// Molecular set-up: real atoms and orbital counts, the formula line, the
// starting density, the close-atom check and the refusals of the set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/symmetry_c.h"
#include "main/setup.h"
#include "setup_fixture.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;
using namespace common_arrays_c;

using Moldat = SetupTest;

// Both n2elec totals in this file fit one count: for methane 100 for the carbon (ten orbital pairs
// squared), 10 for four hydrogens plus their six pairs, 40 for four C-H pairs at ten each, and a
// fixed 10. Hydrogen below gives 2 + 1 + 10 = 13. lm61 adds the packed triangles of the atoms,
// 4*5/2 = 10 for carbon and 1 for each hydrogen.
TEST_F(Moldat, MethaneCountsAndPrintedRecord) {
  keywords("0SCF");
  atoms(methane());
  moldat(0);
  ASSERT_FALSE(karerr);
  EXPECT_EQ(numat, 5);
  EXPECT_EQ(norbs, 8);
  EXPECT_EQ(mpack, 1);  // 0SCF
  EXPECT_EQ(n2elec, 100 + 10 + 40 + 10);
  EXPECT_EQ(lm61, 14);
  EXPECT_EQ(ispd, 0);
  EXPECT_EQ(nelecs, 8);
  EXPECT_DOUBLE_EQ(mol_weight, 5.0);
  // First and last orbital are 1-based and inclusive, and the atoms follow on without gaps, so
  // carbon holds 1 to 4 and each hydrogen a single orbital.
  const int first[] = {1, 5, 6, 7, 8}, last[] = {4, 5, 6, 7, 8};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(nat(i), i == 1 ? 6 : 1);
    EXPECT_EQ(nfirst(i), first[i - 1]);
    EXPECT_EQ(nlast(i), last[i - 1]);
  }
  // The s level comes before the three p levels of the carbon. The starting density is 1.0
  // throughout because four valence electrons spread over four orbitals, and one over one for
  // hydrogen.
  const double energies[] = {-51.0, -39.0, -39.0, -39.0, -11.4, -11.4, -11.4, -11.4};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_DOUBLE_EQ(uspd(k), energies[k - 1]);
    EXPECT_NEAR(pdiag(k), 1.0, 1e-9);
  }
  EXPECT_TRUE(line_printed("           Empirical Formula: C H4  =     5 atoms"));
  EXPECT_TRUE(line_printed("      RHF CALCULATION, NO. OF DOUBLY OCCUPIED LEVELS =    4"));
  EXPECT_FALSE(printed("ARE SEPARATED BY"));
}

// Without 0SCF, mpack is the full lower triangle, 2*3/2 = 3. The methane job above, which runs no
// SCF, gets by with 1.
TEST_F(Moldat, HydrogenMoleculeCounts) {
  atoms({{1, 0, 0, 0}, {1, 0.74, 0, 0}});
  moldat(0);
  ASSERT_FALSE(karerr);
  EXPECT_EQ(n2elec, 13);
  EXPECT_EQ(lm61, 2);
  EXPECT_EQ(norbs, 2);
  EXPECT_EQ(mpack, 3);
}

// The bond search of a polymer runs over the images of its own cell, not
// those an earlier job left: here the only bond is to the next cell's atom.
TEST_F(Moldat, BondsOfAPolymerReachIntoTheNextCell) {
  keywords("0SCF");
  molkst_c::l1u = molkst_c::l2u = molkst_c::l3u = 0;  // as a molecule before it left them
  // Element 107 supplies the translation vector, 3.4 along x, and adds no atom. Inside the cell
  // the carbons are 2.0 apart, but the image of atom 1 at 3.4 lies only 1.4 from atom 2. If the
  // image ranges stayed at zero, that bond would not be found.
  atoms({{6, 0, 0, 0}, {6, 2.0, 0, 0}, {107, 3.4, 0, 0}});
  moldat(1);
  ASSERT_FALSE(karerr);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(molkst_c::l1u, 12);  // int(40 / 3.4) + 1
  using common_arrays_c::ibonds;
  using common_arrays_c::nbonds;
  EXPECT_EQ(nbonds(1), 1);
  EXPECT_EQ(nbonds(2), 1);
  // The first index of ibonds is the neighbour's position in the list and the second is the atom,
  // so this reads as the first neighbour of atom 2.
  EXPECT_EQ(ibonds(1, 2), 1);
  EXPECT_EQ(ibonds(1, 1), 2);
  // id is a global that moldat set to 1 here; it goes back to zero so that later molecular tests
  // do not start as polymers.
  id = 0;
}

// The dummy is input atom 1, so oxygen becomes real atom 1 and the hydrogens real atoms 2 and 3.
// The close pair must still be reported as 4 and 3, the numbers the user typed, which proves that
// the message maps back to the input. Orbitals are 4 + 1 + 1 = 6.
TEST_F(Moldat, DummyAtomsGetNoOrbitalsAndKeepTheirInputNumber) {
  keywords("0SCF");
  atoms({{99, 5, 5, 5}, {8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, 0.96, 0.1, 0}});
  moldat(0);
  EXPECT_EQ(numat, 3);
  EXPECT_EQ(norbs, 6);
  EXPECT_EQ(nelecs, 8);
  EXPECT_EQ(nat(1), 8);
  EXPECT_TRUE(line_printed("   ATOMS     4 AND     3 ARE SEPARATED BY  0.1000 ANGSTROMS."));
}

struct CloseCase {
  const char* keys;
  std::vector<Atom> geometry;
  // These two are separate because 0SCF reports a close pair yet lets the job go on, while a
  // normal run does both.
  bool reported, refused;
  const char* line;
};

TEST_F(Moldat, CloseAtoms) {
  // The rows bracket the limits from both sides: an ordinary pair is refused at 0.125 and accepted
  // at 0.2, and GEO-OK accepts 0.1 but not 0.00005, which the four-decimal format shows as 0.0001.
  // In the last row 0.125 and 10.125 are exact in binary, so the two distances tie exactly and
  // only the search order decides.
  const std::vector<CloseCase> cases = {
      {"", {{1, 0, 0, 0}, {1, 0.1, 0, 0}}, true, true,
       "   ATOMS     2 AND     1 ARE SEPARATED BY  0.1000 ANGSTROMS."},
      {"", {{1, 0, 0, 0}, {1, 0.2, 0, 0}}, false, false, nullptr},
      {"GEO-OK", {{1, 0, 0, 0}, {1, 0.1, 0, 0}}, false, false, nullptr},
      {"GEO-OK", {{1, 0, 0, 0}, {1, 0.00005, 0, 0}}, true, true,
       "   ATOMS     2 AND     1 ARE SEPARATED BY  0.0001 ANGSTROMS."},
      {"0SCF", {{1, 0, 0, 0}, {1, 0.1, 0, 0}}, true, false, "   TO CONTINUE CALCULATION SPECIFY \"GEO-OK\""},
      {"0SCF GEO-OK", {{1, 0, 0, 0}, {1, 0.00005, 0, 0}}, true, false, "   'CARTESIAN COORDINATES' ATOM LIST."},
      // point charges among themselves are close only where they coincide
      // (even with GEO-OK); with an atom they are
      {"", {{1, 0, 0, 0}, {1, 0.74, 0, 0}, {103, 5, 0, 0}, {105, 5.05, 0, 0}}, false, false, nullptr},
      {"GEO-OK", {{1, 0, 0, 0}, {1, 0.74, 0, 0}, {103, 5, 0, 0}, {105, 5, 0, 0}}, true, true,
       "   ATOMS     4 AND     3 ARE SEPARATED BY  0.0000 ANGSTROMS."},
      {"", {{1, 0, 0, 0}, {1, 0.74, 0, 0}, {104, 5, 0, 0}, {104, 5, 0, 0.00005}}, true, true,
       "   ATOMS     4 AND     3 ARE SEPARATED BY  0.0001 ANGSTROMS."},
      {"", {{1, 0, 0, 0}, {1, 0.74, 0, 0}, {104, 0.74, 0.05, 0}}, true, true,
       "   ATOMS     3 AND     2 ARE SEPARATED BY  0.0500 ANGSTROMS."},
      // the first of two equally close pairs is the one reported
      {"", {{1, 0, 0, 0}, {1, 0.125, 0, 0}, {1, 10, 0, 0}, {1, 10.125, 0, 0}}, true, true,
       "   ATOMS     2 AND     1 ARE SEPARATED BY  0.1250 ANGSTROMS."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " / " + std::to_string(c.geometry.size()) + " atoms");
    // googletest calls SetUp before the body and TearDown after it. Closing the current fixture
    // and opening a new one in each pass gives each row fresh state and keeps the calls paired.
    TearDown();
    SetUp();
    keywords(c.keys);
    atoms(c.geometry);
    moldat(0);
    EXPECT_EQ(printed("ARE SEPARATED BY"), c.reported);
    EXPECT_EQ(karerr, c.refused);
    // Rows with a null line expect no message, which the test of the reported flag has already
    // settled.
    if (c.line) {
      EXPECT_TRUE(line_printed(c.line)) << c.line;
    }
  }
}

TEST_F(Moldat, Refusals) {
  struct Case {
    const char* what;
    const char* keys;
    std::vector<Atom> geometry;
    bool pm6;
    const char* line;
  };
  // Each row checks one printed line, so the ESP refusal appears twice with the same input to
  // cover both its main message and its advice.
  const std::vector<Case> cases = {
      {"single atom with FORCE", "FORCE", {{6, 0, 0, 0}}, true, "      A SINGLE ATOM HAS NO VIBRATIONAL MODES"},
      {"ESP with d orbitals", "ESP", {{26, 0, 0, 0}, {1, 1.5, 0, 0}}, true,
       "           The ESP method does not work with 'd' orbitals"},
      {"ESP with d orbitals under PM6", "ESP", {{26, 0, 0, 0}, {1, 1.5, 0, 0}}, true,
       "           (If possible, use MNDO, AM1, or PM3, with a 1SCF to prevent geometry changes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    keywords(c.keys);
    atoms(c.geometry);
    // The method flag has to be set after SetUp and before moldat, since the advice printed
    // depends on it.
    method_pm6 = c.pm6;
    moldat(0);
    EXPECT_TRUE(karerr);
    EXPECT_TRUE(line_printed(c.line)) << c.line;
  }
  // the PM6 advice belongs to PM6 only; a single atom is fine without FORCE
  TearDown();
  SetUp();
  keywords("ESP");
  atoms({{26, 0, 0, 0}, {1, 1.5, 0, 0}});
  // The same iron input is run as AM1: it must still be refused, since d orbitals are the
  // obstacle, but without the advice.
  method_pm6 = false;
  method_am1 = true;
  moldat(0);
  EXPECT_TRUE(karerr);
  EXPECT_FALSE(printed("(If possible"));
  TearDown();
  SetUp();
  atoms({{6, 0, 0, 0}});
  moldat(0);
  EXPECT_FALSE(karerr);
}

TEST_F(Moldat, MissingHamiltonianIsRefusedFirst) {
  // A zero one-centre s energy for hydrogen, which methane contains, stands for a method without
  // parameters. That the formula line is absent shows the refusal comes before that output.
  parameters_c::uss(1) = 0.0;
  atoms(methane());
  moldat(0);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(line_printed("  THE HAMILTONIAN REQUESTED IS NOT AVAILABLE IN THIS PROGRAM"));
  EXPECT_FALSE(printed("Empirical Formula"));
}

TEST_F(Moldat, GraphRefusedForMoreThan9500Orbitals) {
  // The arrays need room for 1056 atoms before the geometry is stored; 1100 leaves some spare.
  setup_karvo_arrays(1100, 1);
  std::vector<Atom> iron;
  // Nine orbitals for each iron atom give 1056 * 9 = 9504, the first multiple of nine above 9500;
  // 1055 atoms would give 9495. The 33 by 32 grid with a spacing of 3.0 keeps the atoms well clear
  // of the close-atom check.
  for (int i = 0; i < 1056; ++i) iron.push_back({26, 3.0 * (i % 33), 3.0 * (i / 33), 0});
  keywords("GRAPH 0SCF");
  atoms(iron);
  moldat(0);
  EXPECT_TRUE(karerr);
  EXPECT_EQ(norbs, 9504);
  EXPECT_TRUE(line_printed("           The system is too large for 'GRAPH' to be used."));
}

TEST_F(Moldat, StartingDensity) {
  struct Case {
    const char* keys;
    std::vector<Atom> geometry;
    std::vector<double> diagonal;
  };
  // With charge +1 each orbital loses 1/norbs: methane has eight, so 1 - 1/8 = 0.875, and element
  // 14 has nine, so its s and p orbitals keep 4/4 - 1/9 while the empty d orbitals go to -1/9. For
  // iron the order is s, three p, five d: eight electrons put 2 in s and 6/5 = 1.2 in each d, and
  // charge -10 makes 18, which fills all nine.
  const double a = 0.875, b = 1.0 - 1.0 / 9.0, d = -1.0 / 9.0;
  const std::vector<Case> cases = {
      // a cation lowers every orbital of s and sp atoms by 1/norbs
      {"CHARGE=+1 0SCF", methane(), {a, a, a, a, a, a, a, a}},
      // transition metal: s filled first, then d, then p
      {"0SCF", {{26, 0, 0, 0}}, {2, 0, 0, 0, 1.2, 1.2, 1.2, 1.2, 1.2}},
      {"CHARGE=-10 0SCF", {{26, 0, 0, 0}}, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
      // main-group atom with d orbitals: d gets only the charge share
      {"CHARGE=1 0SCF", {{14, 0, 0, 0}}, {b, b, b, b, d, d, d, d, d}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TearDown();
    SetUp();
    // This d exponent gives element 14 its five d orbitals, making nine in all; the 1/9 shares
    // above depend on it.
    parameters_c::zd(14) = 1.0;
    keywords(c.keys);
    atoms(c.geometry);
    moldat(0);
    ASSERT_FALSE(karerr);
    ASSERT_EQ(norbs, static_cast<int>(c.diagonal.size()));
    for (int k = 1; k <= norbs; ++k) EXPECT_NEAR(pdiag(k), c.diagonal[k - 1], 1e-9) << "orbital " << k;
  }
  // This looks at what the last row leaves behind, so a row with charge 1 must stay at the end of
  // the table.
  EXPECT_EQ(old_chrge, 1);
}

TEST_F(Moldat, OrbitalsOfPointChargesAndTheCappingAtom) {
  // The counts start at a wrong value, 7, so the zeros expected below can only come from moldat
  // writing them.
  for (int el = 101; el <= 107; ++el) parameters_c::natorb(el) = 7;
  // With an s exponent and a core charge, element 102 acts as a one-orbital atom: carbon takes 1
  // to 4 and it takes 5.
  parameters_c::zs(102) = 1.0;
  parameters_c::tore(102) = 1.0;
  keywords("0SCF");
  atoms({{6, 0, 0, 0}, {102, 1.0, 0, 0}, {101, 4, 0, 0}, {106, 6, 0, 0}});
  moldat(0);
  ASSERT_FALSE(karerr);
  EXPECT_EQ(parameters_c::natorb(102), 1);
  for (int el : {101, 103, 104, 105, 106, 107}) EXPECT_EQ(parameters_c::natorb(el), 0) << el;
  EXPECT_EQ(nfirst(2), 5);
  EXPECT_EQ(nlast(2), 5);
  // An empty range lets a loop from first to last skip the atom, while the next atom can still
  // start at last + 1.
  EXPECT_EQ(nlast(3), 4 + 1);  // no orbitals: last = first - 1
  EXPECT_EQ(nfirst(3), 6);
  EXPECT_EQ(norbs, 5);

  // The second half relies on SetUp clearing the exponent of element 102 set above; otherwise it
  // would still get its orbital.
  TearDown();
  SetUp();
  keywords("0SCF");
  atoms({{6, 0, 0, 0}, {102, 1.0, 0, 0}});
  moldat(0);
  EXPECT_EQ(parameters_c::natorb(102), 0);  // no s exponent in this method
  EXPECT_EQ(norbs, 4);
}

TEST_F(Moldat, FormulaLine) {
  struct Case {
    std::vector<int> elements;
    const char* formula;
  };
  // The elements are listed out of order on purpose. The formula must bring carbon and hydrogen to
  // the front, put N before O although O is given first, and leave out a count of one. The last
  // row shows that point charges are included in the atom total.
  std::vector<int> peptide = {8, 7, 7};
  for (int i = 0; i < 6; ++i) peptide.push_back(6);
  for (int i = 0; i < 12; ++i) peptide.push_back(1);
  const std::vector<Case> cases = {
      {peptide, "           Empirical Formula: C6 H12 N2 O  =    21 atoms"},
      {{17, 1, 6, 1}, "           Empirical Formula: C H2 Cl  =     4 atoms"},
      {{104, 1, 103}, "           Empirical Formula: H + ++  =     3 atoms"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    keywords("0SCF");
    std::vector<Atom> g;
    for (std::size_t i = 0; i < c.elements.size(); ++i) g.push_back({c.elements[i], 1.5 * i, 0, 0});
    atoms(g);
    moldat(0);
    EXPECT_EQ(trim(formula), c.formula);
  }
}

TEST_F(Moldat, FormulaOfManyElementsStaysInItsField) {
  // Fifteen elements with twelve atoms each make 180 atoms. The heading takes 30 characters and
  // the symbols with counts and blanks 74 more (five each, four for V12), so 104 would already
  // overrun the 100-character field before the total is added. The list must therefore be cut with
  // dots, keeping the total.
  setup_karvo_arrays(300, 1);
  std::vector<Atom> g;
  for (int el = 20; el < 35; ++el)
    for (int k = 0; k < 12; ++k) g.push_back({el, 1.5 * k, 1.5 * (el - 20), 0});
  keywords("0SCF");
  atoms(g);
  moldat(0);
  ASSERT_FALSE(karerr);
  EXPECT_EQ(formula.size(), 100u);
  const std::string f = trim(formula);
  EXPECT_EQ(f.substr(0, 35), "           Empirical Formula: Ca12 ");
  EXPECT_NE(f.find("...  =   180 atoms"), std::string::npos) << f;
}

TEST_F(Moldat, QuietModeKeepsTheCloseAtomLines) {
  keywords("0SCF");
  std::vector<Atom> g = methane();
  // Index 2 is the third atom, so the pair is printed as 3 and 2. 0SCF keeps the close pair from
  // stopping the job, and nclose = 8/2 = 4 shows that the set-up ran to its end though it printed
  // little.
  g[2] = {1, g[1].x + 0.1, g[1].y, g[1].z};
  atoms(g);
  moldat(1);
  EXPECT_FALSE(karerr);
  EXPECT_EQ(nclose, 4);
  EXPECT_FALSE(printed("Empirical Formula"));
  EXPECT_FALSE(printed("RHF CALCULATION"));
  EXPECT_FALSE(printed("MOLECULAR POINT GROUP"));
  EXPECT_TRUE(line_printed("   ATOMS     3 AND     2 ARE SEPARATED BY  0.1000 ANGSTROMS."));
}

TEST_F(Moldat, PointGroupAndDebuggingLines) {
  // The point group is read from this global when moldat prints, so it must be set first. The
  // blanks that pad it are dropped in the output line.
  symmetry_c::name = "Td  ";
  keywords("0SCF MOLDAT");
  atoms(methane());
  moldat(0);
  ASSERT_FALSE(karerr);
  EXPECT_TRUE(line_printed("      MOLECULAR POINT GROUP   :   Td"));
  EXPECT_TRUE(line_printed("   NUMBER OF REAL ATOMS:   5"));
  EXPECT_TRUE(line_printed("   NUMBER OF ORBITALS:     8"));
  EXPECT_TRUE(line_printed("   NUMBER OF D ORBITALS:   0"));
  EXPECT_TRUE(line_printed("   TOTAL NO. OF ATOMS:     5"));
  // These are the orbital energies and starting densities that the first methane test reads from
  // the arrays, here as printed with three decimals.
  EXPECT_TRUE(line_printed(" -51.000 -39.000 -39.000 -39.000 -11.400 -11.400 -11.400 -11.400"));
  EXPECT_TRUE(line_printed("   1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000"));
  // The name is shared by the whole program, so the placeholder goes back in for whatever runs
  // next.
  symmetry_c::name = "????";
}

}  // namespace
}  // namespace karvo::setup_test
