// Starting LMOs from the Lewis structure: the hybrids of each atom and the
// LMOs made from them.
#include <gtest/gtest.h>

#include <cmath>

#include "lmo_fixture.h"
#include "program_run.h"

namespace karvo::test {
namespace {

using Vec = std::vector<double>;

class Hybrids : public LmoStoreTest {
 protected:
  // A centre with four orbitals (atom 1) and hydrogens along the given
  // directions, bonded to it; a Fock matrix whose centre-hydrogen elements
  // are those of an s-p orbital pointing at each hydrogen.
  void centre(const std::vector<Vec>& dirs, const std::string& keywords = "") {
    std::vector<int> orbitals(dirs.size() + 1, 1);
    orbitals[0] = 4;
    molecule(orbitals, 8, keywords);
    const int n = molkst_c::norbs;
    Vec dense(static_cast<std::size_t>(n) * n, 0.0);
    dense[0] = -20.0;
    for (int k = 1; k <= 3; ++k) dense[k + n * k] = -12.0;
    common_arrays_c::nbonds(1) = static_cast<int>(dirs.size());
    for (std::size_t j = 0; j < dirs.size(); ++j) {
      const int h = static_cast<int>(j) + 2, row = common_arrays_c::nfirst(h) - 1;
      dense[row + n * row] = -13.0;
      const double len = std::sqrt(dirs[j][0] * dirs[j][0] + dirs[j][1] * dirs[j][1] + dirs[j][2] * dirs[j][2]);
      for (int m = 0; m < 4; ++m) {
        const double v = m == 0 ? -5.0 : -8.0 * dirs[j][m - 1] / len;
        dense[row + n * m] = dense[m + n * row] = v;
      }
      common_arrays_c::ibonds(static_cast<int>(j) + 1, 1) = h;
      common_arrays_c::nbonds(h) = 1;
      common_arrays_c::ibonds(1, h) = 1;
    }
    to_pairs(dense, common_arrays_c::f);
    hyb.allocate_fill(0.0, 4, n);
  }
  // Hybrid m (1..4) of atom 1.
  Vec hybrid_of(int m) const { return {hyb(1, m), hyb(2, m), hyb(3, m), hyb(4, m)}; }
  // Orthonormal to the small fixed values that lift degeneracies (1e-7 of
  // the matrix, so a few 1e-9 in the overlaps).
  void expect_orthonormal() const {
    for (int a = 1; a <= 4; ++a)
      for (int b = 1; b <= 4; ++b) {
        double d = 0.0;
        for (int r = 1; r <= 4; ++r) d += hyb(r, a) * hyb(r, b);
        EXPECT_NEAR(d, a == b ? 1.0 : 0.0, 1e-7) << a << " " << b;
      }
  }
  Array2<double> hyb;
};

TEST_F(Hybrids, EachHybridOfMethanePointsAtOneHydrogen) {
  const std::vector<Vec> dirs = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
  centre(dirs);
  hybrid(hyb);
  ASSERT_FALSE(molkst_c::karerr);
  expect_orthonormal();
  // The ideal sp3 hybrid towards each hydrogen matches exactly one hybrid.
  std::vector<int> taken(5, 0);
  for (const Vec& d : dirs) {
    const double len = std::sqrt(3.0);
    const Vec ideal = {0.5, 0.5 * std::sqrt(3.0) * d[0] / len, 0.5 * std::sqrt(3.0) * d[1] / len,
                       0.5 * std::sqrt(3.0) * d[2] / len};
    int best = 0;
    double best_overlap = 0.0;
    for (int m = 1; m <= 4; ++m) {
      const Vec h = hybrid_of(m);
      double o = 0.0;
      for (int r = 0; r < 4; ++r) o += h[r] * ideal[r];
      if (std::abs(o) > best_overlap) best_overlap = std::abs(o), best = m;
    }
    EXPECT_GT(best_overlap, 0.99);
    ++taken[best];
  }
  for (int m = 1; m <= 4; ++m) EXPECT_EQ(taken[m], 1) << m;
  // Hydrogens: their own s orbital.
  for (int h = 2; h <= 5; ++h) EXPECT_EQ(hyb(1, common_arrays_c::nfirst(h)), 1.0);
}

// Atoms with no, one, two and three bonds take the other paths (the fixed
// rotations of the degenerate vectors below three bonds): the hybrids are
// orthonormal and each bond has a hybrid pointing at its hydrogen (up to
// its sign, which the bond builder takes from the coupling).
TEST_F(Hybrids, FewerBondsStillGiveOrthonormalHybrids) {
  const std::vector<std::vector<Vec>> cases = {{},
                                               {{0, 0, 1}},
                                               {{0.8, 0, 0.6}, {-0.8, 0, 0.6}},
                                               {{0.94, 0, -0.33}, {-0.47, 0.82, -0.33}, {-0.47, -0.82, -0.33}}};
  for (const auto& dirs : cases) {
    centre(dirs.empty() ? std::vector<Vec>{} : dirs);
    if (dirs.empty()) common_arrays_c::nbonds(1) = 0;
    hybrid(hyb);
    ASSERT_FALSE(molkst_c::karerr);
    expect_orthonormal();
    for (const Vec& d : dirs) {
      double best = 0.0;
      for (int m = 1; m <= 4; ++m) {
        const Vec h = hybrid_of(m);
        best = std::max(best, std::abs(h[1] * d[0] + h[2] * d[1] + h[3] * d[2]));
      }
      EXPECT_GT(best, 0.5) << dirs.size();
    }
  }
}

TEST_F(Hybrids, HybridKeywordPrintsTheSteps) {
  centre({{1, 1, 1}, {1, -1, -1}}, "HYBRID");
  hybrid(hyb);
  test_support::expect_in_order(test_support::lines_of(out.text()), {" ATOM NUMBER   1", " Hybrid orbitals"}, out.text());
}

TEST_F(Hybrids, MoreThanFifteenBondsEndTheJob) {
  // Fifteen bonds in the lists, sixteen counted.
  std::vector<Vec> dirs(15, Vec{1, 0, 0});
  for (int j = 0; j < 15; ++j) dirs[j] = {std::cos(0.4 * j), std::sin(0.4 * j), 0.1 * j - 0.8};
  centre(dirs);
  common_arrays_c::nbonds(1) = 16;
  hybrid(hyb);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(out.has(" For atom   1, a Carbon, number of bonds:      16")) << out.text();
}

}  // namespace
}  // namespace karvo::test
