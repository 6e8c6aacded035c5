#include <gtest/gtest.h>

#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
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
  for (int k = 1; k <= 16; ++k) m.push_back({1, 3.0 * k, 0, 0});
  molecule(m);
  set_up_dentate();
  EXPECT_EQ(nbonds(1), 15);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(ibonds(k, 1), k + 1);
  EXPECT_EQ(nbonds(17), 0);  // the 16th pair is skipped for both atoms
  EXPECT_EQ(nbonds(2), 1);
  setup_karvo_arrays(0, 0);
}
