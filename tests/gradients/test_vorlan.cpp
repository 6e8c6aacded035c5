// The Cartesian gradient from a density held in the atom-pair storage of
// the localized-orbital SCF, and the partial gradient of its RAPID option.
#include <cmath>

#include "job_fixture.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo::gradient_test {
namespace {

class PairStorage : public JobTest {
 public:
  Array1<double> conventional;
  // The converged density copied into the atom-pair storage.
  void to_pair_storage() {
    conventional = p;
    vorlan_c::iorbs.allocate(numat);
    for (int i = 1; i <= numat; ++i) vorlan_c::iorbs(i) = nlast(i) - nfirst(i) + 1;
    const long size = ijbo(numat, numat) + vorlan_c::iorbs(numat) * (vorlan_c::iorbs(numat) + 1) / 2;
    Array1<double> store(size);
    auto at = [&](int k, int l) { return conventional(k >= l ? ipack(k, l) : ipack(l, k)); };
    for (int i = 1; i <= numat; ++i) {
      for (int j = 1; j < i; ++j)
        for (int r = 1; r <= vorlan_c::iorbs(i); ++r)
          for (int s = 1; s <= vorlan_c::iorbs(j); ++s)
            store(ijbo(i, j) + (r - 1) * vorlan_c::iorbs(j) + s) = at(nfirst(i) + r - 1, nfirst(j) + s - 1);
      for (int r = 1; r <= vorlan_c::iorbs(i); ++r)
        for (int s = 1; s <= r; ++s) store(ijbo(i, i) + r * (r - 1) / 2 + s) = at(nfirst(i) + r - 1, nfirst(i) + s - 1);
    }
    p = store;
    vorlan = true;
  }
  void TearDown() override {
    vorlan = false;
    vorlan_c::mode = 0;
    vorlan_c::jopt.deallocate();
    vorlan_c::part_dxyz.deallocate();
    vorlan_c::iorbs.deallocate();
    JobTest::TearDown();
  }
};

TEST_F(PairStorage, SameGradientAsTheConventionalDensity) {
  ASSERT_TRUE(job("PM6 1SCF SCFCRT=1.D-10", "O 0.0 1 0.0 1 0.0 1\nH 0.98 1 0.05 1 -0.03 1\nH -0.27 1 0.93 1 0.08 1\n"
                                            "C 2.5 1 0.3 1 0.2 1\nH 3.5 1 0.2 1 0.1 1\nH 2.2 1 1.3 1 0.1 1\nH 2.3 1 -0.2 1 1.1 1\n"
                                            "H 2.2 1 -0.3 1 -0.8 1\n"));
  ASSERT_FALSE(karerr);
  gradient();
  ASSERT_FALSE(karerr);
  const Array2<double> reference = dxyz;
  to_pair_storage();
  vorlan_c::mode = 0;
  dcart(coord, dxyz);
  for (int a = 1; a <= numat; ++a)
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(dxyz(k, a), reference(k, a), 1e-9) << a << k;

  // RAPID: the frozen part (pairs with an atom not optimised) then the
  // listed pairs at the same geometry give the full gradient
  vorlan_c::jopt.allocate(2);
  vorlan_c::jopt(1) = 2;
  vorlan_c::jopt(2) = 4;
  vorlan_c::mode = -1;
  dcart(coord, dxyz);
  vorlan_c::mode = 1;
  dxyz.fill(0.0);
  dcart(coord, dxyz);
  for (int a = 1; a <= numat; ++a)
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(dxyz(k, a), reference(k, a), 1e-9) << a << k;
  // the frozen part alone holds no pair of two listed atoms: between
  // atoms 2 and 4 it lacks their mutual pull
  double diff = 0.0;
  for (int k = 1; k <= 3; ++k) diff += std::fabs(vorlan_c::part_dxyz(k, 2) - reference(k, 2));
  EXPECT_GT(diff, 0.01);
}

}  // namespace
}  // namespace karvo::gradient_test
