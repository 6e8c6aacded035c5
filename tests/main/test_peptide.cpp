// Peptide-linkage torsions and the bond-specific correction flags.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "main/setup.h"
#include "interleukin2.h"
#include "setup_fixture.h"

namespace karvo::setup_test {
namespace {

using namespace molkst_c;
using namespace common_arrays_c;
using molmec_c::nhco;
using molmec_c::nnhco;

// One H-N-C=O linkage with a methyl group X on the nitrogen, shifted by dx:
// atoms in the order C, O, N, H, X.
std::vector<Atom> linkage(double dx) {
  // Bond lengths are C-O 1.22, C-N 1.35, N-H 1.00 and N-X about 1.46, each inside the matching
  // limit in all_atoms_torsions (1.3, 1.6, 1.3 and 1.7).
  return {{6, dx, 0, 0}, {8, dx, 1.22, 0}, {7, dx + 1.35, 0, 0}, {1, dx + 1.85, -0.866, 0}, {6, dx + 2.08, 1.26, 0}};
}
// The second linkage lies 10 Angstrom further on, so no distance limit joins the two, and its
// atoms C, O, N, H, X are numbered 6 to 10.
std::vector<Atom> dipeptide() {
  auto a = linkage(0.0), b = linkage(10.0);
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The helpers write straight into the global arrays and flags that set_up_peptide works from, so a
// test prepares method, keywords and atoms first and then calls it.
class Peptide : public SetupTest {
 protected:
  // Real atoms placed directly (no geometry conversion).
  void place(const std::vector<Atom>& list) {
    const int n = static_cast<int>(list.size());
    // The arrays grow only when the list plus ten spare places no longer fits; otherwise they are
    // reused, which is why the loop below overwrites what an earlier list left.
    if (n + 10 > static_cast<int>(nat.size())) setup_karvo_arrays(n + 10, 1);
    natoms = numat = n;
    for (int i = 1; i <= n; ++i) {
      nat(i) = labels(i) = list[i - 1].el;
      coord(1, i) = list[i - 1].x;
      coord(2, i) = list[i - 1].y;
      coord(3, i) = list[i - 1].z;
      // Zero marks the atom as given in Cartesian coordinates. A test that needs internal
      // coordinates or bonds must set na, nbonds and ibonds after this call, or they are wiped.
      na(i) = 0;
      nbonds(i) = 0;
    }
  }
  // Assigns the five flags on each call, so that no method stays on from the case before.
  void method(bool mndo, bool am1, bool pm3, bool pm6, bool pm7) {
    method_mndo = mndo;
    method_am1 = am1;
    method_pm3 = pm3;
    method_pm6 = pm6;
    method_pm7 = pm7;
  }
  // Column k of nhco holds one torsion as the atom numbers O, C, N and then X or H.
  void torsion(int k, int o, int c, int n, int x) {
    EXPECT_EQ(nhco(1, k), o);
    EXPECT_EQ(nhco(2, k), c);
    EXPECT_EQ(nhco(3, k), n);
    EXPECT_EQ(nhco(4, k), x);
  }
};

TEST_F(Peptide, DipeptideWithMmokUnderAm1) {
  method(false, true, false, false, false);
  keywords("AM1 MMOK");
  place(dipeptide());
  set_up_peptide(0, false);
  ASSERT_FALSE(karerr);
  // Two torsions per linkage, the one ending in X before the one ending in H, so two linkages give
  // four.
  EXPECT_EQ(nnhco, 4);
  EXPECT_DOUBLE_EQ(molmec_c::htype, 3.3191);
  torsion(1, 2, 1, 3, 5);
  torsion(2, 2, 1, 3, 4);
  torsion(3, 7, 6, 8, 10);
  torsion(4, 7, 6, 8, 9);
  EXPECT_TRUE(line_printed(" MOLECULAR MECHANICS CORRECTION APPLIED TO PEPTIDE LINKAGE"));
}

TEST_F(Peptide, WhatEachMethodAndKeywordLeaves) {
  struct Case {
    const char* keys;
    bool mndo, am1, pm3, pm6, pm7;
    // Passed as the second argument of set_up_peptide.
    bool quiet;
    int torsions;
    double htype;
    std::vector<std::string> shown;
    bool silent;  // nothing printed at all
  };
  // htype follows the method even where no torsion is left: AM1 without MMOK ends with none but
  // still has 3.3191, while the PM6 and PM7 rows have 0.
  const std::vector<Case> cases = {
      {"AM1", false, true, false, false, false, false, 0, 3.3191,
       {" YOU CAN SPECIFY \"NOMM\" OR \"MMOK\" REGARDING MOLECULAR MECHANICS CORRECTION",
        "           THIS SYSTEM CONTAINS    2 -HNCO- GROUPS."},
       false},
      {"PM3", false, false, true, false, false, false, 0, 7.1853, {}, false},
      {"MNDO MMOK", true, false, false, false, false, false, 4, 6.1737, {}, false},
      {"", false, false, false, true, false, false, 0, 0.0, {}, true},
      {"PM7", false, false, false, false, true, false, 0, 0.0, {}, true},
      {"MMOK", false, false, false, true, false, false, 4, 0.0,
       {" MOLECULAR MECHANICS CORRECTION APPLIED TO PEPTIDE LINKAGE"}, false},
      {"MNDO NOMM", true, false, false, false, false, false, 0, 6.1737,
       {" THERE ARE   2 PEPTIDE LINKAGES IDENTIFIED IN THIS SYSTEM",
        " IF YOU WANT MM CORRECTION TO THE CONH BARRIER, ADD THE KEY-WORD \"MMOK\""},
       false},
      {"NOMM", false, false, false, true, false, false, 0, 0.0, {}, true},
      // quiet: the list found stays in force, MMOK or not
      {"AM1", false, true, false, false, false, true, 4, 3.3191, {}, true},
      {"AM1 NOMM", false, true, false, false, false, true, 0, 3.3191, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + (c.quiet ? " quiet" : ""));
    // One test body runs many rows on global state, so the fixture is renewed for each. TearDown
    // comes first because the framework has already called SetUp before the body.
    TearDown();
    SetUp();
    method(c.mndo, c.am1, c.pm3, c.pm6, c.pm7);
    keywords(c.keys);
    place(dipeptide());
    set_up_peptide(0, c.quiet);
    EXPECT_FALSE(karerr);
    EXPECT_EQ(nnhco, c.torsions);
    EXPECT_DOUBLE_EQ(molmec_c::htype, c.htype);
    for (const auto& l : c.shown) EXPECT_TRUE(line_printed(l)) << l;
    // A row that shows no lines and is not silent, such as PM3, leaves the printed output
    // unchecked.
    if (c.silent) {
      EXPECT_TRUE(output().empty());
    }
  }
}

TEST_F(Peptide, LinkageChoices) {
  // a nitrogen with two hydrogens and no other neighbour: X is the second hydrogen
  method(false, true, false, false, false);
  keywords("MMOK");
  // Both hydrogens are 1.0 from the nitrogen; the lower-numbered one, atom 4, is taken as H, which
  // leaves atom 5 as X.
  place({{6, 0, 0, 0}, {8, 0, 1.22, 0}, {7, 1.35, 0, 0}, {1, 1.85, -0.866, 0}, {1, 1.85, 0.866, 0}});
  set_up_peptide(0, false);
  ASSERT_EQ(nnhco, 2);
  torsion(1, 2, 1, 3, 5);
  torsion(2, 2, 1, 3, 4);

  // two carbonyl carbons on one nitrogen: only the first carbon's linkage
  TearDown();
  SetUp();
  method(false, true, false, false, false);
  keywords("MMOK");
  // Carbon 5 has its own oxygen at 1.22 and the same nitrogen at 1.35, but carbon 1 comes first
  // and uses nitrogen 3 up; carbon 5 then serves as X of that linkage.
  place({{6, 0, 0, 0}, {8, 0, 1.22, 0}, {7, 1.35, 0, 0}, {1, 1.35, -1.0, 0}, {6, 2.7, 0, 0}, {8, 2.7, 1.22, 0}});
  set_up_peptide(0, false);
  ASSERT_EQ(nnhco, 2);
  torsion(1, 2, 1, 3, 5);
  torsion(2, 2, 1, 3, 4);
}

TEST_F(Peptide, ListStopsAtItsCapacity) {
  // 2001 carbonyl carbons at one place and 2001 nitrogens at another share
  // one oxygen and one hydrogen: each carbon takes the next free nitrogen.
  method(false, true, false, false, false);
  keywords("MMOK");
  std::vector<Atom> g;
  // Carbons are atoms 1 to 2001, nitrogens 2002 to 4002, the oxygen 4003 and the hydrogen 4004.
  // Carbon k therefore pairs with nitrogen 2001 + k, and a neighbouring carbon serves as X.
  for (int i = 0; i < 2001; ++i) g.push_back({6, 0, 0, 0});
  for (int i = 0; i < 2001; ++i) g.push_back({7, 1.35, 0, 0});
  g.push_back({8, 0, 1.22, 0});
  g.push_back({1, 1.85, -0.866, 0});
  place(g);
  set_up_peptide(0, false);
  // A full list is reported in the output but is no error.
  EXPECT_FALSE(karerr);
  EXPECT_EQ(nnhco, molmec_c::max_nhco);
  // Torsions 3999 and 4000 belong to linkage 2000, the last that fits: carbon 2000 with nitrogen
  // 2001 + 2000 = 4001.
  EXPECT_EQ(nhco(2, 3999), 2000);
  EXPECT_EQ(nhco(3, 3999), 4001);
  EXPECT_TRUE(printed("THE LIST OF PEPTIDE LINKAGES IS FULL: ONLY THE FIRST  2000 LINKAGES ARE TREATED"));
}

TEST_F(Peptide, BondSpecificCorrectionFlags) {
  struct Case {
    std::vector<int> elements;
    std::vector<std::vector<int>> bonds;  // neighbours of each atom
    bool nsp2, si_o_h;
  };
  // The first flag needs a nitrogen with exactly three bonds, fewer than two of them to hydrogen;
  // the second needs an oxygen joining silicon to hydrogen, so a carbon in the hydrogen's place
  // leaves it off.
  const std::vector<Case> cases = {
      {{7, 6, 6, 1}, {{2, 3, 4}, {1}, {1}, {1}}, true, false},
      {{7, 6, 1, 1}, {{2, 3, 4}, {1}, {1}, {1}}, false, false},        // two of three bonds to hydrogen
      {{7, 6, 6, 6, 1}, {{2, 3, 4, 5}, {1}, {1}, {1}, {1}}, false, false},  // four bonds
      {{14, 8, 1}, {{2}, {1, 3}, {2}}, false, true},
      {{14, 8, 6}, {{2}, {1, 3}, {2}}, false, false},
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    SCOPED_TRACE(n);
    TearDown();
    SetUp();
    const auto& c = cases[n];
    std::vector<Atom> g;
    // Atoms stand 5 Angstrom apart, so only the bond lists filled in below connect them.
    for (std::size_t i = 0; i < c.elements.size(); ++i) g.push_back({c.elements[i], 5.0 * i, 0, 0});
    place(g);
    for (int i = 1; i <= static_cast<int>(c.bonds.size()); ++i) {
      const auto& list = c.bonds[i - 1];
      nbonds(i) = static_cast<int>(list.size());
      for (int k = 1; k <= nbonds(i); ++k) ibonds(k, i) = list[k - 1];
    }
    set_up_peptide(0, false);
    EXPECT_EQ(mm_corrections(1), c.nsp2);
    EXPECT_EQ(mm_corrections(2), c.si_o_h);
  }
  // a flag once set is not cleared here
  mm_corrections(1) = true;
  // The fixture is not renewed here, and a lone carbon without bonds cannot set the flag itself,
  // so a true value afterwards is the one left from before.
  place({{6, 0, 0, 0}});
  set_up_peptide(0, false);
  EXPECT_TRUE(mm_corrections(1));
}

TEST_F(Peptide, OddElectronPeptideWithRhf) {
  struct Case {
    const char* keys;
    bool uhf_on;
    int variables;
    int charge;
    bool quiet;
    bool refused;
  };
  // Refusal starts above ten variables: 11 is refused, 10 is not. 1SCF lifts it, but not together
  // with GRAD; UHF, GEO-OK, a quiet call and the charge of 400 lift it too.
  const std::vector<Case> cases = {
      {"", false, 11, 0, false, true},       {"1SCF GRAD", false, 11, 0, false, true},
      {"UHF", true, 11, 0, false, false},    {"GEO-OK", false, 11, 0, false, false},
      {"1SCF", false, 11, 0, false, false},  {"", false, 10, 0, false, false},
      {"", false, 11, 0, true, false},       {"", false, 11, 400, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " nvar " + std::to_string(c.variables));
    TearDown();
    SetUp();
    method(true, false, false, false, false);
    keywords(c.keys);
    place(linkage(0.0));
    // An odd count, set after place and before the call that tests it.
    nelecs = 7;
    uhf = c.uhf_on;
    nvar = c.variables;
    set_up_peptide(c.charge, c.quiet);
    EXPECT_EQ(karerr, c.refused);
    EXPECT_EQ(printed("           This system has an odd number of electrons and also"), c.refused);
    if (c.refused) {
      EXPECT_TRUE(line_printed("           way to do this is to add keyword \"LEWIS\" and run it again."));
    }
  }
}

TEST_F(Peptide, PeptidesInInternalCoordinates) {
  struct Case {
    const char* keys;
    int cartesian_lines;
    int variables;
    bool refused;
  };
  // The first two rows are refused with and without MMOK; each later row changes one thing that
  // lifts the refusal: a second Cartesian line, a keyword, or no variables.
  const std::vector<Case> cases = {
      {"MMOK", 1, 3, true}, {"", 1, 3, true},       {"MMOK", 2, 3, false},  {"GEO-OK", 1, 3, false},
      {"1SCF", 1, 3, false}, {"CHARGES", 1, 3, false}, {"MMOK", 1, 0, false}, {"0SCF", 1, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " " + std::to_string(c.cartesian_lines));
    TearDown();
    SetUp();
    method(false, true, false, false, false);
    keywords(c.keys);
    place(dipeptide());
    // With one Cartesian line, atoms 2 to 10 become internal and atom 1 keeps the zero from place.
    for (int i = c.cartesian_lines + 1; i <= natoms; ++i) na(i) = 1;
    // An even count keeps the odd-electron refusal out, so karerr can only tell about the
    // coordinates.
    nelecs = 0;
    nvar = c.variables;
    set_up_peptide(0, false);
    EXPECT_EQ(karerr, c.refused);
    EXPECT_EQ(line_printed("     To correct this, add \"XYZ\" to the keyword line."), c.refused);
  }
}

// The torsions of the search over all atoms with the table of all
// distances: per carbon the first (O, N, H, X) in atom order, within 1.3,
// 1.6, 1.3 and 1.7 Angstrom, whose nitrogen is not listed yet.  (A distance
// that is not a number passes the first three tests, which are written as
// "not farther than".)
std::vector<std::array<int, 4>> all_atoms_torsions() {
  const int n = numat;
  // Packed lower triangle with the diagonal: three atoms need 3 * 4 / 2 = 6 places.
  Array1<double> table(static_cast<long>(n) * (n + 1) / 2);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      const double dx = coord(1, i) - coord(1, j), dy = coord(2, i) - coord(2, j), dz = coord(3, i) - coord(3, j);
      table(ipack(i, j)) = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
  // The table is filled only for i >= j, so the larger index must go first.
  auto r = [&](int i, int j) { return i >= j ? table(ipack(i, j)) : table(ipack(j, i)); };
  std::vector<char> listed(n + 1, 0);
  std::vector<std::array<int, 4>> t;
  for (int ic = 1; ic <= n; ++ic) {
    if (nat(ic) != 6) continue;
    bool found = false;
    // found ends all the inner loops, giving one linkage per carbon. Until then a nitrogen lacking
    // H or X is passed over and the search goes on with the next nitrogen, then the next oxygen.
    for (int io = 1; io <= n && !found; ++io) {
      if (nat(io) != 8 || r(ic, io) > 1.3) continue;
      for (int in = 1; in <= n && !found; ++in) {
        if (nat(in) != 7 || r(ic, in) > 1.6 || listed[in]) continue;
        for (int ih = 1; ih <= n && !found; ++ih) {
          if (nat(ih) != 1 || r(in, ih) > 1.3) continue;
          for (int ix = 1; ix <= n && !found; ++ix)
            if (ix != in && ix != ih && ix != ic && r(in, ix) <= 1.7) {
              // X before H, the order in which set_up_peptide is expected to store the pair.
              t.push_back({io, ic, in, ix});
              t.push_back({io, ic, in, ih});
              listed[in] = 1;
              found = true;
            }
        }
      }
    }
  }
  return t;
}

TEST_F(Peptide, SameTorsionsAsTheSearchOverAllAtoms) {
  std::vector<Atom> protein;
  for (const auto& a : test_support::interleukin2()) protein.push_back({a.el, a.x, a.y, a.z});
  std::vector<Atom> faulty = {protein.begin(), protein.begin() + 400};
  // This nitrogen passes the C-N test with any carbon but is never listed, because the X test is
  // written as "<=" and fails for a distance that is not a number.
  faulty.insert(faulty.begin() + 37, {7, std::nan(""), 0.0, 0.0});
  faulty.push_back({1, std::numeric_limits<double>::infinity(), 0.0, 0.0});
  // Becomes atom 4 and shifts the faulty nitrogen from atom 38 to 39. It is accepted as H for any
  // nitrogen that has no real hydrogen among atoms 1 to 3.
  faulty.insert(faulty.begin() + 3, {1, 1.0, std::nan(""), 0.0});  // passes every "not farther than"
  const struct {
    const char* what;
    std::vector<Atom> atoms;
  } cases[] = {{"interleukin-2", protein}, {"faulty coordinates", faulty}};
  for (const auto& c : cases) {
    method(false, true, false, false, false);
    keywords("AM1 MMOK");
    place(c.atoms);
    // Worked out from the coordinates place has just stored, before the routine under test runs.
    const auto want = all_atoms_torsions();
    // Guards against an empty or tiny list, with which the comparison would prove little.
    ASSERT_GT(want.size(), 20u) << c.what;
    set_up_peptide(0, false);
    ASSERT_FALSE(karerr) << c.what;
    // Must stop the test on a mismatch, since the loop below indexes want by nnhco.
    ASSERT_EQ(nnhco, static_cast<int>(want.size())) << c.what;
    for (int k = 1; k <= nnhco; ++k)
      for (int a = 1; a <= 4; ++a) ASSERT_EQ(nhco(a, k), want[k - 1][a - 1]) << c.what << ", torsion " << k;
  }
}

}  // namespace
}  // namespace karvo::setup_test
