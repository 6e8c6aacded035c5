// Constant tables of the multipole model and the one-centre table.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "integrals/integrals.h"
#include "integrals/mndod_c.h"
#include "modules/parameters_c.h"
#include "nddo_setup.h"

namespace karvo {
namespace {

using namespace mndod_c;

class Tables : public ::testing::Test {
 protected:
  void SetUp() override { testing::load_method(testing::Method::pm6); }
};

TEST_F(Tables, FactorialsAndBinomials) {
  EXPECT_DOUBLE_EQ(fx(1), 1.0);
  // Indices are one above the usual ones: fx(n) is (n-1)!, so fx(7) is 6!, and b(n, k) is C(n-1,
  // k-1), zero when k exceeds n.
  EXPECT_DOUBLE_EQ(fx(7), 720.0);
  EXPECT_DOUBLE_EQ(fx(30), std::tgamma(30.0));
  EXPECT_DOUBLE_EQ(b(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(b(7, 3), 15.0);  // C(6, 2)
  EXPECT_DOUBLE_EQ(b(30, 15), 77558760.0);
  EXPECT_DOUBLE_EQ(b(5, 6), 0.0);
}

TEST_F(Tables, PairNumbers) {
  EXPECT_EQ(indx(1, 1), 1);
  EXPECT_EQ(indx(3, 1), 4);
  EXPECT_EQ(indx(9, 9), 45);
  EXPECT_EQ(indx(2, 5), indx(5, 2));
  // Unlike indx, which packs by rows, indexd runs down the columns of the 9 by 9 triangle: column
  // 1 takes 1 to 9, column 2 takes 10 to 17 and column 3 starts at 18.
  EXPECT_EQ(indexd(9, 1), 9);
  EXPECT_EQ(indexd(2, 2), 10);
  EXPECT_EQ(indexd(9, 2), 17);
  EXPECT_EQ(indexd(3, 3), 18);
  EXPECT_EQ(indexd(9, 9), 45);
  EXPECT_EQ(inddd(1, 2), 6);
  EXPECT_EQ(inddd(3, 4), 11);
  EXPECT_EQ(inddd(5, 4), 15);
}

TEST_F(Tables, LocalIntegralNumbers) {
  // Local orbitals: 1 s, 2 psig, 3 ppi, 4 ppi', 5 dsig, 6 dpi, 7 dpi', 8 ddel, 9 ddel'.
  auto n = [](int i, int j, int k, int l) { return ind2(indexd(i, j), indexd(k, l)); };
  int count = 0, top = 0;
  for (int p = 1; p <= 45; ++p)
    for (int q = 1; q <= 45; ++q)
      if (ind2(p, q) != 0) {
        ++count;
        top = std::max(top, ind2(p, q));
      }
  // Zero marks a pair of pairs without an integral. A nonzero count equal to the largest number is
  // what a numbering from 1 to 491 without gaps gives.
  EXPECT_EQ(count, 491);
  EXPECT_EQ(top, 491);
  EXPECT_EQ(n(1, 1, 1, 1), 1);
  EXPECT_EQ(n(1, 1, 2, 1), 2);
  EXPECT_EQ(n(1, 1, 4, 4), 5);
  EXPECT_EQ(n(2, 1, 1, 1), 6);
  EXPECT_EQ(n(3, 1, 3, 1), 16);
  EXPECT_EQ(n(3, 1, 3, 2), 17);
  EXPECT_EQ(n(4, 3, 4, 3), 29);
  EXPECT_EQ(n(4, 4, 4, 4), 34);
  EXPECT_EQ(n(1, 1, 5, 1), 35);
  EXPECT_EQ(n(1, 1, 5, 2), 36);
  EXPECT_EQ(n(1, 1, 5, 5), 37);
  EXPECT_EQ(n(1, 1, 6, 3), 38);
  EXPECT_EQ(n(1, 1, 6, 6), 39);
  EXPECT_EQ(n(9, 9, 9, 9), 491);
  EXPECT_EQ(n(3, 1, 1, 1), 0);  // (ppi s|ss) vanishes by symmetry
  EXPECT_EQ(n(4, 3, 3, 3), 0);
}

TEST_F(Tables, SymmetryRelations) {
  EXPECT_EQ(isym(43), 42);
  EXPECT_EQ(isym(94), -66);
  EXPECT_EQ(isym(96), 66);
  EXPECT_EQ(isym(491), 414);
  int nonzero = 0;
  for (int k = 1; k <= 491; ++k) {
    if (k <= 34) {
      EXPECT_EQ(isym(k), 0);
    }
    if (isym(k) == 0) continue;
    ++nonzero;
    // The partner has a lower number, so a pass in rising order has its value already; the sign of
    // isym says whether that value is negated.
    EXPECT_GE(std::abs(isym(k)), 35);
    EXPECT_LT(std::abs(isym(k)), k);
  }
  EXPECT_EQ(nonzero, 275);
}

// Every relation of isym holds for the computed multipole integrals of a
// pair of d atoms at a general distance.
TEST_F(Tables, SymmetryRelationsHoldNumerically) {
  const double r = 3.7;
  for (int k = 35; k <= 491; ++k) {
    if (isym(k) == 0) continue;
    int m = std::abs(isym(k));
    double vk = rijkl(22, 16, ij_loc(k), kl_loc(k), r);
    double vm = rijkl(22, 16, ij_loc(m), kl_loc(m), r);
    // The 1e-3 keeps an absolute tolerance of 1e-10 for integrals near zero, where a purely
    // relative one would demand exact agreement.
    EXPECT_NEAR(vk, isym(k) > 0 ? vm : -vm, 1e-7 * (std::fabs(vm) + 1e-3)) << "integral " << k;
  }
}

TEST_F(Tables, OneCentreTable) {
  std::set<int> used;
  for (int k = 1; k <= 243; ++k) {
    used.insert(intrep(k));
    // Looks for the entry with the two pairs swapped, which must carry the same integral number;
    // an entry whose pairs are equal finds itself.
    bool mirrored = false;
    for (int l = 1; l <= 243; ++l)
      if (intij(l) == intkl(k) && intkl(l) == intij(k)) mirrored = intrep(l) == intrep(k);
    EXPECT_TRUE(mirrored) << k;
    // Pairs of orbitals 1 to 4 fill 4*5/2 = 10 packed numbers, so a number above 10 involves a d
    // orbital.
    EXPECT_TRUE(intij(k) > 10 || intkl(k) > 10) << k;  // no s and p alone
  }
  EXPECT_EQ(used.size(), 52u);
  EXPECT_EQ(*used.begin(), 1);
  // The self-Coulomb integral of each d orbital.
  for (int d : {15, 21, 28, 36, 45}) {
    bool found = false;
    for (int k = 1; k <= 243; ++k)
      if (intij(k) == d && intkl(k) == d) found = intrep(k) == 29;
    EXPECT_TRUE(found) << d;
  }
}

TEST_F(Tables, MultipoleCoefficients) {
  EXPECT_DOUBLE_EQ(ch(1, 0, 0), 1.0);
  // The literal is 2/sqrt(3) to eight decimals; EXPECT_DOUBLE_EQ allows only 4 ULPs, so a table
  // refined to full precision fails here.
  EXPECT_DOUBLE_EQ(ch(5, 2, 0), 1.15470054);
  EXPECT_DOUBLE_EQ(ch(25, 2, 2), -1.0);
  EXPECT_DOUBLE_EQ(ch(29, 1, -1), -1.0);
  EXPECT_DOUBLE_EQ(ch(45, 2, 0), -1.33333333);
  for (int p : {16, 17, 22, 27, 44})
    for (int l = 0; l <= 2; ++l)
      for (int m = -2; m <= 2; ++m) EXPECT_EQ(ch(p, l, m), 0.0);
}

}  // namespace
}  // namespace karvo
