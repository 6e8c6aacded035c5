// The Jacobian block of the image coordinates with respect to variables.
#include <cmath>

#include "job_fixture.h"

namespace karvo::gradient_test {
namespace {

class Jacobian : public JobTest {
 public:
  std::vector<double> b;
  int ncol = 0;
  void block(int first, int last, double step, bool central) {
    b.assign(static_cast<std::size_t>(3 * numat * l123 * std::max(1, last - first + 1)), -99.0);
    jcarin(View1<const double>(x0.data(), nvar), step, central, View1<double>(b.data(), static_cast<long>(b.size())),
           ncol, first, last);
  }
};

TEST_F(Jacobian, TranslationVectorMovesTheImages) {
  // a chain of hydrogen pairs; variable 7 is the x component of the vector
  ASSERT_TRUE(job("PM6 1SCF", "H 0.0 1 0.0 1 0.0 1\nH 0.74 1 0.0 1 0.0 1\nTv 2.5 1 0.0 0 0.0 0\n"));
  ASSERT_EQ(id, 1);
  ASSERT_EQ(nvar, 7);
  ASSERT_GT(l1u, 0);
  for (bool central : {false, true}) {
    SCOPED_TRACE(central);
    block(7, 7, 1.0e-3, central);
    ASSERT_EQ(ncol, 3 * 2 * l123);
    const double unit = central ? 2.0e-3 : 1.0e-3;
    int col = 0;
    for (int a = 1; a <= 2; ++a)
      for (int i1 = -l1u; i1 <= l1u; ++i1)
        for (int k = 1; k <= 3; ++k, ++col) EXPECT_NEAR(b[col], k == 1 ? i1 * unit : 0.0, 1e-12);
  }
  // an atom's own coordinate: every image of that atom, and only those
  block(4, 4, 1.0e-3, false);
  for (int col = 0; col < ncol; ++col) {
    const int atom = col / (3 * l123) + 1, k = col % 3 + 1;
    EXPECT_NEAR(b[col], atom == 2 && k == 1 ? 1.0e-3 : 0.0, 1e-12);
  }
  EXPECT_DOUBLE_EQ(geo(1, 3), 2.5);  // the variables put back
}

TEST_F(Jacobian, MoleculeBlocksAndSymmetryDependents) {
  ASSERT_TRUE(job("PM6 1SCF SYMMETRY", "O\nH 0.98 1 0 0 0 0 1\nH 0.98 0 101.5 1 0 0 1 2\n\n2 1 3\n"));
  ASSERT_EQ(nvar, 2);
  block(1, 2, 1.0e-4, true);
  EXPECT_EQ(ncol, 9);
  // row 1, the shared bond: atom 2 moves along x, atom 3 along its bond
  const double angle = x0[1];
  EXPECT_NEAR(b[0 + 2 * 3], 2.0e-4, 1e-12);                     // atom 2 x
  EXPECT_NEAR(b[0 + 2 * 6], 2.0e-4 * std::cos(angle), 1e-10);   // atom 3 x
  EXPECT_NEAR(b[0 + 2 * 7], 2.0e-4 * std::sin(angle), 1e-10);   // atom 3 y
  EXPECT_NEAR(b[0], 0.0, 1e-15);                                // atom 1 fixed
  // no rows: the block is left as it was
  block(2, 1, 1.0e-4, false);
  EXPECT_EQ(b[0], -99.0);
  EXPECT_EQ(ncol, 9);
}

}  // namespace
}  // namespace karvo::gradient_test
