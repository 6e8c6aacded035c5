// Unit cells of polymers, layers and crystals.
#include <cmath>

#include "geometry/run_state.h"

using namespace karvo;
using namespace karvo::molkst_c;
using common_arrays_c::tvec;

namespace {

class Cells : public test_support::RunState {
 protected:
  void cell(int n, std::initializer_list<double> v) {
    tvec.fill(0.0);
    int k = 0;
    for (double x : v) tvec(k % 3 + 1, k / 3 + 1) = x, ++k;
    id = n;
  }
};

TEST_F(Cells, ImagesOnEachSide) {
  id = 0;
  setcup();
  EXPECT_EQ(cutofp, 1.0e10);
  EXPECT_EQ(l123, 1);

  cell(1, {2.5, 0, 0});
  setcup();
  EXPECT_EQ(l1u, 17);  // int(40 / 2.5) + 1
  EXPECT_EQ(l123, 35);
  EXPECT_EQ(l11, 1);
  EXPECT_EQ(l21, 0);

  keywords("CUTOFP=10");
  cell(1, {0, 5, 0});
  setcup();
  EXPECT_EQ(l1u, 3);
  EXPECT_EQ(l123, 7);

  keywords("");
  cell(3, {10, 0, 0, 0, 10, 0, 0, 0, 10});
  setcup();
  EXPECT_FALSE(karerr);
  EXPECT_EQ(l1u, 5);
  EXPECT_EQ(l3u, 5);
  EXPECT_EQ(l123, 1331);
}

TEST_F(Cells, UnsoundCellsEndTheJob) {
  cell(3, {10, 0, 0, 0, 3.9, 0, 0, 0, 10});
  setcup();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("Distance between faces 1 and 3 is unreasonably small: 3.900 Angstroms, min: 4.000"));
  EXPECT_TRUE(printed("To over-ride this safety check, add keyword 'GEO-OK'"));
  karerr = false;
  keywords("GEO-OK");
  setcup();
  EXPECT_FALSE(karerr);

  cell(1, {0.5, 0, 0});
  setcup();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("  Length of translation vector is too small."));
  karerr = false;
  cell(3, {2, 0, 0, 0, 2, 0, 0.2, 0.1, 0.2});
  setcup();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("  Length of third translation vector is too small."));
  // Parallel vectors span no layer; the images would be beyond counting.
  karerr = false;
  cell(2, {2.5, 0, 0, 2.5, 0, 0});
  setcup();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("Area of unit cell unreasonably small: 0.000000 Square Angstroms"));
  EXPECT_EQ(l1u, 0);
  EXPECT_EQ(l2u, 0);
}

TEST_F(Cells, SizeOfTheCell) {
  cell(3, {2, 0, 0, 0, 3, 0, 0, 0, 4});
  EXPECT_DOUBLE_EQ(volume(tvec, 3), 24.0);
  cell(3, {2, 0, 0, 0, 3, 0, 0, 0, -4});  // left-handed
  EXPECT_DOUBLE_EQ(volume(tvec, 3), 24.0);
  EXPECT_DOUBLE_EQ(volume(tvec, 1), 2.0);
  cell(2, {2, 0, 0, 1, 1, 0});
  EXPECT_NEAR(volume(tvec, 2), 2.0, 1e-12);
}

TEST_F(Cells, FractionalCoefficients) {
  cell(3, {5, 0, 0, 0, 5, 0, 0, 0, 5});
  Array2<double> v(3, 1);
  v(1, 1) = 0.1, v(2, 1) = -0.2, v(3, 1) = 0.3;
  xyzcry(tvec, 1, v, chanel_c::iw);
  EXPECT_NEAR(v(1, 1), 0.5, 1e-12);
  EXPECT_NEAR(v(2, 1), -1.0, 1e-12);
  EXPECT_NEAR(v(3, 1), 1.5, 1e-12);
  EXPECT_TRUE(printed(" Fractional Unit Cell Derivatives\n   1     0.50000    -1.00000     1.50000"));

  // A cell turned in space gives the coefficients of the same vector in its own frame.
  cell(3, {0, 4, 0, -4, 0, 0, 0, 0, 4});
  v(1, 1) = 1.0, v(2, 1) = 0.0, v(3, 1) = 0.0;
  xyzcry(tvec, 1, v, chanel_c::iw);
  EXPECT_NEAR(v(1, 1), 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(v(2, 1)), 4.0, 1e-12);
}

}  // namespace
