/*
 * Checks the bond lists that lewis builds from coordinates, covalent radii and keywords. The
 * topology tests put a molecule into the shared state of common_arrays_c and molkst_c with load,
 * compute radii from that state, run lewis, and read the result back from nbonds and ibonds. That
 * order is required, since each step works on what the previous one left in the shared arrays.
 * Expected bonds come from files, from a plain search over all pairs, or from lists written in the
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "perception/mod_atomradii.h"
#include "perception/perception.h"
#include "proteins.h"

using namespace karvo;
using test_support::Atom;

namespace {

void load(const std::vector<Atom>& m, const std::string& keywords = "") { test_support::load_molecule(m, keywords); }

// Works on the molecule loaded last and its keyword line. The call can also set karerr and rewrite
// the VDWM text in keywrd, so some tests make it for these effects alone.
Array1<double> radii_of_atoms() {
  Array1<double> r(molkst_c::numat);
  extvdw_for_vorlan(r, mod_atomradii::atom_radius_covalent);
  return r;
}

// A bond is listed under both of its atoms; ordering the pair makes the set hold it once.
std::set<std::pair<int, int>> bonds_now() {
  using namespace common_arrays_c;
  std::set<std::pair<int, int>> b;
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int k = 1; k <= nbonds(i); ++k) b.insert({std::min(i, ibonds(k, i)), std::max(i, ibonds(k, i))});
  return b;
}

// The topology by plain loops over all pairs: nearest heavy atom of each
// hydrogen, heavy pairs by radii, at most eight partners, sorted by
// decreasing element number.
std::vector<std::vector<int>> all_pairs_topology(const Array1<double>& radii) {
  using namespace common_arrays_c;
  const int n = molkst_c::numat;
  std::vector<std::vector<int>> list(n + 1);
  auto d2 = [&](int i, int j) {
    double s = 0.0;
    for (int c = 1; c <= 3; ++c) s += (coord(c, i) - coord(c, j)) * (coord(c, i) - coord(c, j));
    return s;
  };
  // Once eight partners are stored, each further one replaces the last slot, so the order in which
  // pairs are visited decides which partners a crowded atom keeps.
  auto add = [&](int i, int j) {
    if (list[i].size() < 8)
      list[i].push_back(j);
    else
      list[i][7] = j;
  };
  for (int i = 1; i <= n; ++i) {
    if (nat(i) == 1) {
      int best = 0;
      // The strict comparison keeps the lowest-numbered atom when two are equally near. Atoms with
      // a negative radius, which marks metals, are passed over.
      double b2 = 1.0e15;
      for (int j = 1; j <= n; ++j)
        if (nat(j) != 1 && radii(j) >= 0.0 && d2(i, j) < b2) {
          b2 = d2(i, j);
          best = j;
        }
      // Without an eligible heavy atom, as in a hydrogen molecule, the hydrogen stays unbonded.
      if (best == 0) continue;
      list[i].push_back(best);
      add(best, i);
      continue;
    }
    for (int j = 1; j < i; ++j) {
      if (nat(j) == 1) continue;
      // Two carbons of radius 0.77 bond below 1.54 * 1.17 = 1.80, while carbon and nitrogen (0.75)
      // bond below 1.52 * 1.1 = 1.67. The sign is tested before squaring because a metal's radius
      // of -1.0 can make the limit negative, and its square would look like a valid reach.
      const double lim = (radii(i) + radii(j)) * (nat(i) == 6 && nat(j) == 6 ? 1.17 : 1.1);
      if (lim > 0.0 && d2(i, j) < lim * lim) {
        add(i, j);
        add(j, i);
      }
    }
  }
  // A stable sort leaves partners of the same element in the order they were added, which the
  // exact comparison with ibonds depends on.
  for (auto& l : list) std::stable_sort(l.begin(), l.end(), [&](int a, int b) { return nat(a) > nat(b); });
  return list;
}

}  // namespace

TEST(Topology, ProteinsHaveTheBondsOfOpenBabel) {
  for (const auto& p : test_support::test_proteins()) {
    const auto atoms = test_support::read_atoms(p.atoms);
    const auto expected = test_support::read_bonds(p.bonds);
    ASSERT_FALSE(atoms.empty()) << p.name;
    load(atoms, "0SCF");
    lewis(radii_of_atoms());
    EXPECT_FALSE(molkst_c::karerr) << p.name;
    EXPECT_EQ(bonds_now(), expected) << p.name << ": the topology of the structure check";
    // The lists are compared again after this call, so both steps must agree with the reference
    // bonds.
    set_up_dentate();
    EXPECT_EQ(bonds_now(), expected) << p.name << ": the bond lists of the set-up";
  }
  setup_karvo_arrays(0, 0);
}

TEST(Topology, CellListsGiveThePlainLoopLists) {
  using namespace common_arrays_c;
  const auto il2 = test_support::read_atoms(test_support::test_proteins()[3].atoms);
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(0.0, 6.0);
  std::vector<Atom> cluster;
  // Every third atom is heavy, oxygen for even k and carbon for odd: k = 0 gives O, 3 gives C, 6
  // gives O. Packing 300 atoms into a 6 Angstrom cube crowds the lists, and the fixed seed repeats
  // the same cluster.
  for (int k = 0; k < 300; ++k) cluster.push_back({k % 3 ? 1 : (k % 2 ? 6 : 8), u(gen), u(gen), u(gen)});
  std::vector<Atom> far_hydrogen = {il2.begin(), il2.begin() + 200};
  far_hydrogen.push_back({1, 500.0, 0.0, 0.0});  // its nearest heavy atom is far away
  far_hydrogen.push_back({12, 3.0, 3.0, 3.0});   // a metal: no partners
  const struct {
    const char* what;
    std::vector<Atom> atoms;
    const char* keywords;
  } cases[] = {{"interleukin-2", il2, "0SCF"},
               {"random cluster", cluster, "0SCF"},
               {"a far hydrogen and a metal", far_hydrogen, "0SCF"},
               {"a wide atom", far_hydrogen, "0SCF VDWM(C=4.0)"}};
  for (const auto& c : cases) {
    load(c.atoms, c.keywords);
    const Array1<double> r = radii_of_atoms();
    const auto expected = all_pairs_topology(r);
    lewis(r);
    for (int i = 1; i <= molkst_c::numat; ++i) {
      // Stops the test on a wrong count, since the loop below would otherwise index past the end
      // of the expected list.
      ASSERT_EQ(nbonds(i), static_cast<int>(expected[i].size())) << c.what << ", atom " << i;
      for (int k = 1; k <= nbonds(i); ++k) ASSERT_EQ(ibonds(k, i), expected[i][k - 1]) << c.what << ", atom " << i;
    }
  }
  setup_karvo_arrays(0, 0);
}

TEST(Topology, SolidBondsAcrossTheCellFace) {
  using namespace common_arrays_c;
  // A chain of carbons 1.5 Angstrom apart along x, cell length 4.5: atom 3
  // bonds to the image of atom 1.
  load({{6, 0.0, 0.0, 0.0}, {6, 1.5, 0.0, 0.0}, {6, 3.0, 0.0, 0.0}}, "0SCF");
  // The cell is set after load, which resets id to 0. Atom 3 at 3.0 is then 1.5 from the image of
  // atom 1 at 4.5.
  molkst_c::id = 1;
  molkst_c::l1u = 1;
  tvec.fill(0.0);
  tvec(1, 1) = 4.5;
  lewis(radii_of_atoms());
  EXPECT_EQ(nbonds(1), 2);
  EXPECT_EQ(nbonds(3), 2);
  EXPECT_EQ(bonds_now(), (std::set<std::pair<int, int>>{{1, 2}, {2, 3}, {1, 3}}));
  // load resets id but not l1u, so both are put back here for the tests that follow.
  molkst_c::id = 0;
  molkst_c::l1u = 0;
  setup_karvo_arrays(0, 0);
}

// A hydrogen at a coordinate that squares beyond the reals, or at none at
// all: the search for its nearest heavy atom ends after a bounded number of
// rounds (it used to double its reach for ever).
TEST(Topology, NearestHeavyAtomSearchEndsForAFarHydrogen) {
  using namespace common_arrays_c;
  // The square of 1.0e300 overflows to infinity, and HUGE_VAL is infinite already, so no distance
  // compares as near.
  for (double far : {1.0e300, HUGE_VAL}) {
    load({{7, 1.177, -10.035, -3.493}, {1, far, -7.946, -3.376}}, "0SCF");
    lewis(radii_of_atoms());
    EXPECT_EQ(nbonds(2), 0) << far;
    molkst_c::karerr = false;
    setup_karvo_arrays(0, 0);
  }
}

TEST(Topology, DistanceRulesNitroOxygensAndOrder) {
  using namespace common_arrays_c;
  struct Case {
    const char* what;
    std::vector<Atom> atoms;
    std::vector<std::vector<int>> lists;  // partners of atoms 1, 2, ...
  } cases[] = {
      {"carbons at 1.75 bond", {{6, 0, 0, 0}, {6, 1.75, 0, 0}}, {{2}, {1}}},
      {"C and N at 1.75 do not", {{6, 0, 0, 0}, {7, 1.75, 0, 0}}, {{}, {}}},
      {"nitro oxygens 2.1 apart are not bonded",
       {{7, 0, 0, 0}, {8, 1.2, 0, 0}, {8, -0.6, 1.04, 0}, {6, -0.7, -1.2, 0}},
       {{2, 3, 4}, {1}, {1}, {1}}},
      {"partners by decreasing element",
       {{6, 0, 0, 0}, {1, 1.09, 0, 0}, {6, -1.54, 0, 0}, {7, 0, 1.47, 0}, {8, 0, 0, 1.43}},
       {{5, 4, 3, 2}, {1}, {1}, {1}, {1}}},
  };
  for (const auto& c : cases) {
    load(c.atoms, "0SCF");
    lewis(radii_of_atoms());
    for (std::size_t i = 0; i < c.lists.size(); ++i) {
      const int a = static_cast<int>(i) + 1;
      // The partners of one atom lie next to each other in ibonds, so a pointer range copies them
      // in stored order. Comparing vectors checks that order too.
      std::vector<int> got(&ibonds(1, a), &ibonds(1, a) + nbonds(a));
      std::vector<int> want = c.lists[i];
      EXPECT_EQ(got, want) << c.what << ", atom " << a;
    }
  }
  setup_karvo_arrays(0, 0);
}

TEST(Radii, MetalAndVdwmKeywords) {
  using mod_atomradii::is_metal;
  // A radius of -1.0 marks a metal. Sodium keeps it even when VDWM names a value, and the numbers
  // in METAL=(6,2) pick atoms 6 and 2, not elements.
  struct Case {
    const char* keywords;
    std::vector<int> elements;
    std::vector<double> radii;
    const char* keyword_after;  // VDWM text afterwards, or ""
  } cases[] = {
      {"0SCF", {6, 11, 1}, {0.77, -1.0, 0.37}, ""},
      {"0SCF VDWM(C=2.0)", {6, 7}, {2.0, 0.75}, "VDWM(;C=2.0)"},
      {"0SCF VDWM(:C=2.0:N=1.9)", {6, 7}, {2.0, 1.9}, "VDWM(;C=2.0;N=1.9)"},
      {"0SCF VDWM(C=2.0,N=1.9)", {6, 7, 17}, {2.0, 1.9, 0.99}, "VDWM(;C=2.0;N=1.9)"},
      {"0SCF VDWM(NA=2.0)", {11}, {-1.0}, ""},
      {"0SCF METAL=(V)", {23}, {1.25}, ""},
      {"0SCF METAL=(6,2)", {6, 6, 6, 6, 6, 6}, {0.77, -1.0, 0.77, 0.77, 0.77, -1.0}, ""},
      {"0SCF", {104}, {-1.0}, ""},
  };
  for (const auto& c : cases) {
    std::vector<Atom> atoms;
    for (std::size_t k = 0; k < c.elements.size(); ++k) atoms.push_back({c.elements[k], 2.0 * k, 0, 0});
    load(atoms, c.keywords);
    const Array1<double> r = radii_of_atoms();
    EXPECT_FALSE(molkst_c::karerr) << c.keywords;
    for (std::size_t k = 0; k < c.radii.size(); ++k) EXPECT_DOUBLE_EQ(r(static_cast<long>(k) + 1), c.radii[k]) << c.keywords;
    if (*c.keyword_after) {
      EXPECT_NE(molkst_c::keywrd.find(c.keyword_after), std::string::npos) << molkst_c::keywrd;
      // A second check of the same line leaves it as it is.
      const std::string once = molkst_c::keywrd;
      radii_of_atoms();
      EXPECT_EQ(molkst_c::keywrd, once);
    }
  }
  // METAL=(ZN) marks zinc for the rest of the run.
  EXPECT_FALSE(is_metal(30));
  load({{30, 0, 0, 0}}, "0SCF METAL=(ZN)");
  EXPECT_DOUBLE_EQ(radii_of_atoms()(1), -1.0);
  EXPECT_TRUE(is_metal(30));
  // is_metal gives access to a shared table that load does not reset, so zinc is unmarked by hand.
  is_metal(30) = false;
  // Polonium has no radius unless VDWM gives one.
  load({{84, 0, 0, 0}}, "0SCF");
  radii_of_atoms();
  EXPECT_TRUE(molkst_c::karerr);
  load({{84, 0, 0, 0}}, "0SCF VDWM(PO=1.4)");
  EXPECT_DOUBLE_EQ(radii_of_atoms()(1), 1.4);
  // load cleared the fault of the previous polonium case, so this shows that the VDWM radius
  // prevents a new one.
  EXPECT_FALSE(molkst_c::karerr);
  setup_karvo_arrays(0, 0);
}

TEST(Topology, UserBondChanges) {
  // A chain C1-C2-C3 and a carbon C4 far from it.
  const std::vector<Atom> chain = {{6, 0, 0, 0}, {6, 1.5, 0, 0}, {6, 3.0, 0, 0}, {6, 10.0, 0, 0}};
  // In CVB, 1:4 adds a bond and 1:-2 removes one. An unclosed bracket, an atom number beyond the
  // molecule, removing an absent bond or adding an existing one sets karerr and leaves the
  // distance bonds as they were.
  struct Case {
    const char* keywords;
    std::set<std::pair<int, int>> bonds;
    bool fault;
  } cases[] = {
      {"0SCF", {{1, 2}, {2, 3}}, false},
      {"VORLAN CVB(1:4)", {{1, 2}, {2, 3}, {1, 4}}, false},
      {"VORLAN CVB(1:-2)", {{2, 3}}, false},
      {"VORLAN CVB(1:4;2:-3)", {{1, 2}, {1, 4}}, false},
      {"VORLAN CVB(1:4,3:4)", {{1, 2}, {2, 3}, {1, 4}, {3, 4}}, false},
      {"VORLAN CVB(1:4", {{1, 2}, {2, 3}}, true},
      {"VORLAN CVB(1:5)", {{1, 2}, {2, 3}}, true},
      {"VORLAN CVB(1:-4)", {{1, 2}, {2, 3}}, true},
      {"VORLAN CVB(1:2)", {{1, 2}, {2, 3}}, true},
  };
  for (const auto& c : cases) {
    load(chain, c.keywords);
    lewis(radii_of_atoms());
    EXPECT_EQ(molkst_c::karerr, c.fault) << c.keywords;
    EXPECT_EQ(bonds_now(), c.bonds) << c.keywords;
  }
  // An atom whose lists are full takes no more partners from CVB.
  std::vector<Atom> star = {{6, 0, 0, 0}};
  // Atoms 20 Angstrom apart have no bonds by distance, so atom 1 gets partners from CVB alone.
  // Sixteen are requested, numbers 2 to 17, and fifteen fit.
  for (int k = 1; k <= 16; ++k) star.push_back({6, 20.0 * k, 0, 0});
  std::string cvb = "VORLAN CVB(";
  for (int k = 2; k <= 17; ++k) cvb += (k > 2 ? "," : "") + std::string("1:") + std::to_string(k);
  load(star, cvb + ")");
  lewis(radii_of_atoms());
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_EQ(common_arrays_c::nbonds(1), 15);
  setup_karvo_arrays(0, 0);
}
