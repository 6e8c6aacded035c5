// Atom pairs of the description of vibrations: the packed pair index is
// decoded exactly, also where a floating-point square root goes wrong.
#include <gtest/gtest.h>

#include "vibrations/vibrations.h"

namespace karvo {
namespace {

TEST(Anavib, PairIndexDecodesExactly) {
  for (int i = 2; i <= 1200; ++i)
    for (int j : {1, 2, i / 2, i - 1}) {
      if (j < 1 || j >= i) continue;
      const long p = static_cast<long>(i - 1) * (i - 2) / 2 + j;
      int a = 0, b = 0;
      pair_of_index(p, a, b);
      ASSERT_EQ(a, i) << p;
      ASSERT_EQ(b, j) << p;
    }
}

TEST(Anavib, BondingRadii) {
  EXPECT_EQ(bonding_radius(1), 0.32);
  EXPECT_EQ(bonding_radius(6), 0.77);
  EXPECT_EQ(bonding_radius(84), 1.46);
  EXPECT_EQ(bonding_radius(85), 1.45);
  EXPECT_EQ(bonding_radius(107), 1.45);
}

}  // namespace
}  // namespace karvo
