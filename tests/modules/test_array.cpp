#include <gtest/gtest.h>

#include "modules/array.h"

using namespace karvo;

TEST(Array, OneBasedColumnMajorAndViews) {
  Array2<double> a(3, 2);
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 3; ++i) a(i, j) = 10 * i + j;
  EXPECT_EQ(a.data()[1], 21);  // (2,1) follows (1,1)
  EXPECT_EQ(a.data()[3], 12);
  View2<double> v(a);
  EXPECT_EQ(v(3, 2), 32);
  EXPECT_EQ(v.col(2)(1), 12);
  View1<double> flat(a);
  EXPECT_EQ(flat.from(4)(1), 12);
  View1<const double> c = flat;
  EXPECT_EQ(c(6), 32);
  Array1<double> b;
  EXPECT_FALSE(b.allocated());
  b.allocate_range({{0, 4}});
  b(0) = 1.0;
  b(4) = 2.0;
  EXPECT_EQ(b.size(), 5u);
  b.deallocate();
  b.deallocate();  // twice is harmless
  EXPECT_FALSE(b.allocated());
  Array1<int> neg(-3);  // a negative extent counts as zero
  EXPECT_EQ(neg.size(), 0u);
  EXPECT_EQ(ipack(3, 2), 5);
}

#ifdef KARVO_BOUNDS_CHECK
TEST(ArrayDeathTest, IndexOutsideTheBoundsStops) {
  Array2<double> a(2, 2);
  EXPECT_DEATH(a(3, 1) = 0.0, "outside");
  EXPECT_DEATH(a(1, 0) = 0.0, "outside");
}
#endif
