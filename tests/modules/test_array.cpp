#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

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

namespace {
// Resident bytes of the process now.
double resident_bytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1.0;
  double pages = 0.0, resident = -1.0;
  if (std::fscanf(f, "%lf %lf", &pages, &resident) != 2) resident = -1.0;
  std::fclose(f);
  return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}
}  // namespace

// Stores sized for their largest need (LMO slots, the occupied-virtual
// list) hold zeros where nothing was written, and those parts take no
// memory; a fill with another value (-0.0 included) is still made, and a
// block handed out again after use reads as zeros.
TEST(Array, UnwrittenZerosTakeNoMemory) {
  constexpr long n = 1L << 25;  // 256 MB of doubles
  struct Case {
    const char* what;
    void (*make)(Array1<double>&);
  };
  const Case cases[] = {
      {"allocate", [](Array1<double>& a) { a.allocate(n); }},
      {"allocate_fill 0", [](Array1<double>& a) { a.allocate_fill(0.0, n); }},
  };
  for (const Case& c : cases) {
    const double before = resident_bytes();
    ASSERT_GE(before, 0.0);
    Array1<double> a;
    c.make(a);
    EXPECT_LT(resident_bytes() - before, 0.25 * 8.0 * n) << c.what;
    EXPECT_EQ(a(1), 0.0) << c.what;
    EXPECT_EQ(a(n), 0.0) << c.what;
    a(n / 2) = 1.0;
    EXPECT_EQ(a(n / 2 + 1), 0.0) << c.what;
  }
  Array1<double> minus;
  minus.allocate_fill(-0.0, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(std::signbit(minus(k))) << k;
  Array1<int> seven;
  seven.allocate_fill(7, 4);
  EXPECT_EQ(seven(4), 7);
  for (int round = 0; round < 2; ++round) {
    Array1<int> small(100);
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(small(k), 0) << round << " " << k;
    small.fill(-1);
  }
  Array1<std::string> text(2);  // not zero bytes: made by its constructor
  EXPECT_TRUE(text(2).empty());
}
