/*
 * Checks which atoms are listed as bonded, in what order, and how the lists stop at fifteen
 * partners. The tests place a molecule in the shared arrays, call set_up_dentate and read nbonds
 * and ibonds back; the molecule must be loaded first, since the search takes its atoms from those
 * arrays. Small cases pin the distance limit and the cap, and larger ones are compared with a
 * plain search over pairs that fills its own lists. Atoms and partners are numbered from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "interleukin2.h"
#include "perception/perception.h"

using namespace karvo;

namespace {
struct A {
  int el;
  double x, y, z;
};
void molecule(const std::vector<A>& m) {
  using namespace common_arrays_c;
  setup_karvo_arrays(static_cast<int>(m.size()) + 5, 1);
  molkst_c::numat = static_cast<int>(m.size());
  molkst_c::id = 0;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    nat(i) = m[i - 1].el;
    coord(1, i) = m[i - 1].x;
    coord(2, i) = m[i - 1].y;
    coord(3, i) = m[i - 1].z;
  }
}
}  // namespace

TEST(BondLists, CovalentRadiusLimits) {
  using namespace common_arrays_c;
  // The O-H pair brackets its limit of 1.21, which is 1.1 times a radius sum of 1.10, from both
  // sides: 1.2099 is bonded and 1.2101 is not.
  struct Case {
    int a, b;
    double r;
    bool bonded;
  } cases[] = {{6, 6, 1.54, true}, {6, 6, 1.70, false}, {1, 8, 1.2099, true}, {1, 8, 1.2101, false}};
  for (const auto& c : cases) {
    molecule({{c.a, 0, 0, 0}, {c.b, c.r, 0, 0}});
    set_up_dentate();
    EXPECT_EQ(nbonds(1), c.bonded ? 1 : 0) << c.a << "-" << c.b << " at " << c.r;
    EXPECT_EQ(ibonds(1, 2), c.bonded ? 1 : 2);  // an isolated atom lists itself
  }
  setup_karvo_arrays(0, 0);
}

TEST(BondLists, OrderAndTheLimitOfFifteenPartners) {
  using namespace common_arrays_c;
  // A cerium sparkle (radius 999) is within reach of everything.
  std::vector<A> m{{58, 0, 0, 0}};
  // The hydrogens stand 3 apart, too far to bond to one another, so the cerium is their one
  // possible partner.
  for (int k = 1; k <= 16; ++k) m.push_back({1, 3.0 * k, 0, 0});
  molecule(m);
  set_up_dentate();
  EXPECT_EQ(nbonds(1), 15);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(ibonds(k, 1), k + 1);
  EXPECT_EQ(nbonds(17), 0);  // the 16th pair is skipped for both atoms
  EXPECT_EQ(nbonds(2), 1);
  setup_karvo_arrays(0, 0);
}

// The lists of the all-pairs search: every pair (i, j < i) in that order,
// bonded when closer than 1.1 times the sum of the covalent radii, while
// both atoms have fewer than fifteen partners.
static void all_pairs_lists(std::vector<int>& count, std::vector<std::vector<int>>& partners) {
  using namespace common_arrays_c;
  const int n = molkst_c::numat;
  count.assign(n + 1, 0);
  partners.assign(n + 1, {});
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i; ++j) {
      const double dx = coord(1, j) - coord(1, i), dy = coord(2, j) - coord(2, i), dz = coord(3, j) - coord(3, i);
      const double limit =
          1.1 * (parameters_c::covalent_atom_radius(nat(i)) + parameters_c::covalent_atom_radius(nat(j)));
      // Comparing squares saves the root. A NaN or infinite coordinate makes the test false, so
      // such an atom stays unbonded. A full atom blocks the pair for both sides, so the result
      // depends on the order of the pairs.
      if (dx * dx + dy * dy + dz * dz < limit * limit && count[i] < 15 && count[j] < 15) {
        ++count[i];
        ++count[j];
        partners[i].push_back(j);
        partners[j].push_back(i);
      }
    }
}

TEST(BondLists, SameListsAsTheAllPairsSearch) {
  using namespace common_arrays_c;
  std::vector<A> protein;
  for (const auto& a : test_support::interleukin2()) protein.push_back({a.el, a.x, a.y, a.z});
  std::vector<A> crowded = {protein.begin(), protein.begin() + 300};
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(0.0, 2.0);
  // 80 atoms in a cube of edge 2, a third of them carbon, lie close enough together to fill lists
  // up to the cap. The fixed seed repeats the same crowd.
  for (int k = 0; k < 80; ++k) crowded.push_back({k % 3 ? 1 : 6, 30 + u(gen), u(gen), u(gen)});
  std::vector<A> sparkle = {protein.begin(), protein.begin() + 500};
  // Placed as atom 251, the sparkle has candidates both before and after it in the pair order.
  sparkle.insert(sparkle.begin() + 250, {64, 10.0, 0.0, 0.0});  // gadolinium reaches everything
  sparkle.push_back({1, std::nan(""), 0.0, 0.0});
  sparkle.push_back({1, std::numeric_limits<double>::infinity(), 0.0, 0.0});
  const struct {
    const char* what;
    std::vector<A> atoms;
  } cases[] = {{"interleukin-2", protein}, {"crowded atoms", crowded}, {"a sparkle and faulty atoms", sparkle}};
  for (const auto& c : cases) {
    molecule(c.atoms);
    std::vector<int> count;
    std::vector<std::vector<int>> partners;
    // The reference reads coordinates and elements but writes just to its own vectors, so it
    // cannot disturb the lists under test.
    all_pairs_lists(count, partners);
    set_up_dentate();
    bool capped = false;
    for (int i = 1; i <= molkst_c::numat; ++i) {
      ASSERT_EQ(nbonds(i), count[i]) << c.what << ", atom " << i;
      for (int k = 1; k <= count[i]; ++k) ASSERT_EQ(ibonds(k, i), partners[i][k - 1]) << c.what << ", atom " << i;
      if (count[i] == 0) {
        EXPECT_EQ(ibonds(1, i), i) << c.what;
      }
      capped = capped || count[i] == 15;
    }
    // The size identifies the crowded case: 380 atoms against 503 in the sparkle case.
    if (c.atoms.size() == crowded.size()) {
      EXPECT_TRUE(capped) << "the crowd reaches the limit of fifteen";
    }
  }
  setup_karvo_arrays(0, 0);
}
