// Derivative one-electron matrix, integral differences and their Fock
// terms: with the converged density held fixed they give the same
// Cartesian gradient as the pair energies, and they leave the coordinates
// and what they add to as they were.
#include <cmath>

#include "job_fixture.h"
#include "modules/funcon_c.h"
#include "scf/scf.h"

namespace karvo::gradient_test {
namespace {

class DerivativeIntegrals : public JobTest {
 public:
  Array1<double> hd, fd, wd;
  double enuc = 0.0;

  void size() {
    hd.allocate(mpack);
    fd.allocate(mpack);
    wd.allocate(static_cast<long>(numat) * 2025);
  }
  // Frozen-density derivative (kcal/mol/Angstrom) of the energy for atom a along k.
  double frozen(int a, int k, double step = 0.001) {
    dhcore(coord, hd, wd, enuc, a, k, step);
    fd = hd;
    dfock2(fd, p, pa, wd, numat, nfirst, nlast, a);
    double e = helect(norbs, p, hd, fd);
    if (uhf) {
      // alpha and beta separately
      fd = hd;
      dfock2(fd, p, pa, wd, numat, nfirst, nlast, a);
      e = helect(norbs, pa, hd, fd);
      fd = hd;
      dfock2(fd, p, pb, wd, numat, nfirst, nlast, a);
      e += helect(norbs, pb, hd, fd);
    }
    return (e + enuc) * 0.5 / step * funcon_c::fpc(9);
  }
};

TEST_F(DerivativeIntegrals, FrozenDensityDerivativeEqualsThePairRoute) {
  struct Case {
    const char* what;
    const char* keys;
    const char* geometry;
  };
  const std::vector<Case> cases = {
      {"water, sp and s atoms", "PM6 1SCF PRECISE SCFCRT=1.D-10",
       "O 0.0 1 0.0 1 0.0 1\nH 0.98 1 0.05 1 -0.03 1\nH -0.27 1 0.93 1 0.08 1\n"},
      {"hydrogen molecule, s atoms only", "AM1 1SCF PRECISE SCFCRT=1.D-10", "H 0 1 0 1 0 1\nH 0.77 1 0.05 1 0.02 1\n"},
      {"sulfur dioxide, d orbitals", "PM6 1SCF PRECISE SCFCRT=1.D-10",
       "S 0.0 1 0.0 1 0.0 1\nO 1.48 1 0.05 1 0.0 1\nO -0.45 1 1.38 1 0.07 1\n"},
      {"methyl radical, open shell", "AM1 UHF 1SCF PRECISE SCFCRT=1.D-10",
       "C 0.0 1 0.0 1 0.05 1\nH 1.10 1 0.0 1 0.0 1\nH -0.52 1 0.93 1 -0.03 1\nH -0.55 1 -0.92 1 0.02 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(job(c.keys, c.geometry));
    gradient();
    ASSERT_FALSE(karerr);
    size();
    for (int a = 1; a <= numat; ++a)
      for (int k = 1; k <= 3; ++k) EXPECT_NEAR(frozen(a, k), dxyz(k, a), 0.005) << a << " " << k;
  }
}

TEST_F(DerivativeIntegrals, CoordinatesKeptAndTermsAdded) {
  ASSERT_TRUE(job("PM6 1SCF", "O 0.0 1 0.0 1 0.0 1\nH 0.98 1 0.05 1 -0.03 1\nH -0.27 1 0.93 1 0.08 1\n"));
  heat(x0);
  size();
  const Array2<double> before = coord;
  dhcore(coord, hd, wd, enuc, 2, 3, 0.001);
  for (int a = 1; a <= numat; ++a)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(coord(k, a), before(k, a));
  // moving hydrogen 2: blocks with the oxygen (1 x 10) and hydrogen 3 (1 x 1)
  Array1<double> once(mpack), twice(mpack);
  once.fill(0.0);
  twice.fill(0.0);
  dfock2(once, p, pa, wd, numat, nfirst, nlast, 2);
  dfock2(twice, p, pa, wd, numat, nfirst, nlast, 2);
  dfock2(twice, p, pa, wd, numat, nfirst, nlast, 2);
  double largest = 0.0;
  for (int k = 1; k <= mpack; ++k) {
    EXPECT_NEAR(twice(k), 2.0 * once(k), 1e-15);
    largest = std::max(largest, std::fabs(once(k)));
  }
  EXPECT_GT(largest, 1e-6);
  // Coulomb terms in the oxygen's own block, exchange between the two
  // hydrogens (orbitals 5 and 6)
  EXPECT_NE(once(ipack(1, 1)), 0.0);
  EXPECT_NE(once(ipack(6, 5)), 0.0);
}

TEST_F(DerivativeIntegrals, OneAtomHasNothingToDifferentiate) {
  ASSERT_TRUE(job("PM6 1SCF", "O 0.0 1 0.0 1 0.0 1\n"));
  size();
  hd.fill(7.0);
  wd.fill(7.0);
  enuc = 7.0;
  dhcore(coord, hd, wd, enuc, 1, 1, 0.001);
  for (int k = 1; k <= mpack; ++k) EXPECT_EQ(hd(k), 0.0);
  EXPECT_EQ(enuc, 0.0);
  EXPECT_EQ(wd(1), 7.0);  // nothing written
}

}  // namespace
}  // namespace karvo::gradient_test
