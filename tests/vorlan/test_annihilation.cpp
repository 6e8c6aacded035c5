// The occupied-virtual rotations drive the LMOs of the starting Lewis
// structure to the self-consistent density: cycled here by hand (rotations,
// housekeeping, density, Fock matrix) against the conventional SCF.
#include <gtest/gtest.h>

#include <cmath>

#include "molecules.h"
#include "perception/perception.h"
#include "vorlan/lmo.h"
#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

class Annihilation : public VorlanTest {
 protected:
  // Pair weights for the screening: the squared Fock block of each pair of
  // atoms in the first element of its density block.
  static void pair_weights() {
    for (int i = 2; i <= numat; ++i)
      for (int j = 1; j < i; ++j) {
        const long o = ijbo(i, j);
        if (o < 0) continue;
        double s = 0.0;
        for (long q = 1; q <= static_cast<long>(vorlan_c::iorbs(i)) * vorlan_c::iorbs(j); ++q) s += f(o + q) * f(o + q);
        p(o + 1) = s;
      }
  }
  // Electronic energy after the given number of rotation passes; contact
  // passes after every third one, four in all, as the SCF makes them.
  double cycle(int passes) {
    using namespace vorlan_c;
    density_for_vorlan(p, 0, noccupied, partp);
    buildf(f, partf, 0);
    int lno = 0, lnv = 0, mn = 0, k = 0, contacts = 0;
    for (int niter = 1; niter <= passes; ++niter) {
      tidy(noccupied, ncf, icocc, icocc_dim, cocc, cocc_dim, nncf, ncocc, lno, mn, 1);
      tidy(nvirtual, nce, icvir, icvir_dim, cvir, cvir_dim, nnce, ncvir, lnv, mn, 2);
      check(noccupied, nncf, ncf, icocc, icocc_dim, iorbs, ncocc, cocc, cocc_dim);
      check(nvirtual, nnce, nce, icvir, icvir_dim, iorbs, ncvir, cvir, cvir_dim);
      if (karerr) return 0.0;
      pair_weights();
      diagg(f, noccupied, nvirtual, k++, partp, 0);
      if (karerr) return 0.0;
      if (niter % 3 == 0 && contacts < 4) {
        int made = 0;
        addhb(noccupied, nvirtual, k, made, ++contacts);
        if (made != 0 && k % 2 == 1) ++k;
      }
      buildf(f, partf, 0);
    }
    return helecz();
  }
};

// Damped rotations (DAMP=0.7): undamped, the charge shift between the two
// molecules overshoots and one coupling flips its sign every pass, which
// the SCF's density extrapolation absorbs and this bare loop does not.
// Measured: water -457.41765011 eV against -457.41765020, methanethiol
// with water -1712.17936078 against -1712.17936075.
TEST_F(Annihilation, RotationsReachTheConventionalEnergy) {
  for (const char* geometry : {water_geometry, thiol_water_geometry}) {
    ASSERT_TRUE(conventional("PM6", geometry));
    ASSERT_TRUE(job("PM6 VORLAN 1SCF DAMP=0.7", geometry));
    geochk();
    set_up_vorlan_arrays();
    hcore_for_vorlan();
    makvec();
    ASSERT_FALSE(karerr);
    vorlan_c::thresh = 1.0e-20;
    vorlan_c::shift = 0.0;
    vorlan_c::tiny = 0.0;
    const double e = cycle(300);
    ASSERT_FALSE(karerr);
    EXPECT_NEAR(e, elect0, 1e-6);
    EXPECT_LT(vorlan_c::ovmax, 1e-5);
    delete_vorlan_arrays();
  }
}

}  // namespace
}  // namespace karvo::vorlan_test
