// Cell lists: every atom within reach is found, in ascending order, for
// compact, spread-out and faulty coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "geometry/cell_list.h"
#include "interleukin2.h"

using namespace karvo;

namespace {

struct Points {
  const char* what;
  std::vector<double> xyz;  // three per atom
  int n() const { return static_cast<int>(xyz.size() / 3); }
};

std::vector<Points> point_sets() {
  std::vector<Points> sets;
  Points protein{"interleukin-2", {}};
  for (const auto& a : test_support::interleukin2()) protein.xyz.insert(protein.xyz.end(), {a.x, a.y, a.z});
  sets.push_back(protein);
  // Two dense clusters a million Angstrom apart, and lone atoms between.
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-3.0, 3.0);
  Points spread{"clusters far apart", {}};
  for (int k = 0; k < 400; ++k) {
    const double shift = k % 2 ? 1.0e6 : -2.5e5;
    spread.xyz.insert(spread.xyz.end(), {shift + u(gen), u(gen), shift * 1e-3 + u(gen)});
  }
  for (int k = 0; k < 20; ++k) spread.xyz.insert(spread.xyz.end(), {1.0e4 * k, -3.0e3 * k, 0.5 * k});
  sets.push_back(spread);
  // Coordinates that are not numbers, infinite or huge, among ordinary ones.
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  Points faulty{"faulty coordinates", {}};
  for (int k = 0; k < 60; ++k) faulty.xyz.insert(faulty.xyz.end(), {0.3 * (k % 7), 0.25 * (k % 5), 0.2 * k});
  faulty.xyz.insert(faulty.xyz.end(), {nan, 0.0, 0.0, inf, 1.0, 1.0, -inf, 0.0, 0.0, 1.0e300, 0.0, 0.0, 1.0e300,
                                       0.1, 0.0, 0.5, 0.5, nan});
  sets.push_back(faulty);
  // Atoms at the far corners of the grid on every axis (a box about the
  // huge one spans the whole grid, which must not cost its rows of cells).
  sets.push_back({"grid corners", {0.0, 0.0, 0.0, 1.0e300, 1.0e300, 1.0e300, -1.0e300, -1.0e300, -1.0e300, 0.1, 0.1,
                                   0.1, 1.0e300, 1.0e300, 1.0e300}});
  sets.push_back({"one atom", {1.0, 2.0, 3.0}});
  return sets;
}

TEST(CellList, NearHoldsEveryAtomWithinReachInOrder) {
  for (const auto& set : point_sets()) {
    const View2<const double> xyz(set.xyz.data(), 3, set.n());
    for (double width : {0.5, 1.8}) {
      const CellList cells(xyz, set.n(), width);
      for (double reach : {0.2, 1.7, 4.0}) {
        std::vector<int> near;
        for (int i = 1; i <= std::min(set.n(), 500); ++i) {
          const double p[3] = {xyz(1, i), xyz(2, i), xyz(3, i)};
          cells.near(p, reach, near);
          ASSERT_TRUE(std::is_sorted(near.begin(), near.end())) << set.what;
          ASSERT_TRUE(std::adjacent_find(near.begin(), near.end()) == near.end()) << set.what;
          for (int j = 1; j <= set.n(); ++j)
            if (distance(xyz, i, j) <= reach) {
              ASSERT_TRUE(std::binary_search(near.begin(), near.end(), j))
                  << set.what << ": atom " << j << " within " << reach << " of " << i;
            }
        }
      }
    }
  }
}

TEST(CellList, VisitsOnlyTheCellsOfTheBox) {
  // Atoms 1 Angstrom apart on a line, cells of 1 Angstrom: a box about atom
  // 5 reaching 0.5 touches its cell and at most one neighbour.
  std::vector<double> line;
  for (int k = 0; k < 10; ++k) line.insert(line.end(), {1.0 * k, 0.0, 0.0});
  const CellList cells(View2<const double>(line.data(), 3, 10), 10, 1.0);
  std::vector<int> seen;
  const double lo[3] = {3.6, -0.5, -0.5}, hi[3] = {4.4, 0.5, 0.5};
  cells.visit(lo, hi, [&](int a) { seen.push_back(a); });
  EXPECT_EQ(seen, std::vector<int>({4, 5}));
  // A bound that is not a number visits nothing; an empty box nothing.
  seen.clear();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double bad[3] = {nan, 0.0, 0.0};
  cells.visit(bad, hi, [&](int a) { seen.push_back(a); });
  cells.visit(hi, lo, [&](int a) { seen.push_back(a); });
  EXPECT_TRUE(seen.empty());
  // The atoms of `also` are added to the near ones, in order, once each.
  std::vector<int> near;
  const double p[3] = {0.0, 0.0, 0.0};
  cells.near(p, 1.0, near, {2, 9});
  EXPECT_EQ(near, std::vector<int>({1, 2, 9}));
}

}  // namespace
