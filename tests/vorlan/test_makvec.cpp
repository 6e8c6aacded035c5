// Starting LMOs of whole molecules: the Lewis structure of the structure
// check, the Fock matrix of the starting density, the hybrids and the LMOs
// built from them.
#include <gtest/gtest.h>

#include <cmath>

#include "molecules.h"
#include "perception/perception.h"
#include "vorlan/lmo.h"
#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

class StartingLmos : public VorlanTest {
 protected:
  bool start(const std::string& keys, const std::string& geometry) {
    if (!job(keys, geometry)) return false;
    geochk();
    if (karerr) return false;
    set_up_vorlan_arrays();
    if (karerr) return false;
    hcore_for_vorlan();
    if (karerr) return false;
    makvec();
    return !karerr;
  }
  // Every LMO of both sets as a vector over the atomic orbitals.
  static std::vector<std::vector<double>> all_lmos() {
    std::vector<std::vector<double>> v;
    for (const LmoStore& s : {occupied_store(), virtual_store()})
      for (int i = 1; i <= s.n; ++i) {
        std::vector<double> x(norbs, 0.0);
        long pos = s.ncm(i);
        for (int q = 1; q <= s.nc(i); ++q) {
          const int a = s.ic(s.nn(i) + q);
          for (int m = 1; m <= vorlan_c::iorbs(a); ++m) x[nfirst(a) + m - 2] = s.c(pos + m);
          pos += vorlan_c::iorbs(a);
        }
        v.push_back(x);
      }
    return v;
  }
  // The LMOs of both sets together are an orthonormal basis (to the small
  // values that lift the degeneracies of the hybrids).
  static void expect_orthonormal_basis() {
    const auto v = all_lmos();
    ASSERT_EQ(static_cast<int>(v.size()), norbs);
    double worst = 0.0;
    for (std::size_t a = 0; a < v.size(); ++a)
      for (std::size_t b = 0; b <= a; ++b) {
        double d = 0.0;
        for (int k = 0; k < norbs; ++k) d += v[a][k] * v[b][k];
        worst = std::max(worst, std::abs(d - (a == b ? 1.0 : 0.0)));
      }
    EXPECT_LT(worst, 1e-6);
  }
};

TEST_F(StartingLmos, MethaneHasOneCarbonHydrogenPairPerBond) {
  ASSERT_TRUE(start("PM6 VORLAN 1SCF", methane_geometry));
  using namespace vorlan_c;
  ASSERT_EQ(noccupied, 4);
  std::vector<int> seen(6, 0);
  for (const LmoStore& s : {occupied_store(), virtual_store()}) {
    for (int i = 1; i <= 4; ++i) {
      ASSERT_EQ(s.nc(i), 2);
      EXPECT_EQ(s.ic(s.nn(i) + 1), 1);
      const int h = s.ic(s.nn(i) + 2);
      if (&s.nc == &ncf) ++seen[h];
      double on_c = 0.0;
      for (int m = 1; m <= 4; ++m) on_c += s.c(s.ncm(i) + m) * s.c(s.ncm(i) + m);
      const double on_h = s.c(s.ncm(i) + 5) * s.c(s.ncm(i) + 5);
      // The occupied LMO has the larger weight on carbon, the virtual one on hydrogen.
      if (&s.nc == &ncf)
        EXPECT_GT(on_c, on_h) << i;
      else
        EXPECT_LT(on_c, on_h) << i;
      EXPECT_NEAR(on_c + on_h, 1.0, 1e-7);
    }
  }
  for (int h = 2; h <= 5; ++h) EXPECT_EQ(seen[h], 1) << h;
  expect_orthonormal_basis();
  // Room behind every LMO: the second starts pad2 atoms and pad4
  // coefficients after the first, zeros behind the first's coefficients.
  const int pad2 = std::min(2 * numat, ipad2), pad4 = std::min(2 * norbs, ipad4);
  EXPECT_EQ(nncf(2) - nncf(1), pad2);
  EXPECT_EQ(ncocc(2) - ncocc(1), pad4);
  for (int q = ncocc(1) + 6; q <= ncocc(2); ++q) EXPECT_EQ(cocc(q), 0.0);
}

// Lone pairs, an O-H and a C-S bond, and (PM6) d orbitals on sulfur: the
// Lewis structure gives every LMO, and the LMOs span the orbitals.
TEST_F(StartingLmos, EveryLmoOfAMoleculeWithLonePairsAndDOrbitals) {
  for (const char* method : {"PM6", "AM1"}) {
    SCOPED_TRACE(method);
    ASSERT_TRUE(start(std::string(method) + " VORLAN 1SCF", thiol_water_geometry));
    using namespace vorlan_c;
    for (int i = 1; i <= noccupied; ++i) EXPECT_GE(ncf(i), 1) << i;
    for (int i = 1; i <= nvirtual; ++i) EXPECT_GE(nce(i), 1) << i;
    expect_orthonormal_basis();
    delete_vorlan_arrays();
  }
}

// The coupling search takes its candidates from an index of the occupied
// LMOs by their leading atoms: exactly the LMOs, in order, that a scan of
// all of them with the four block look-ups would take.
TEST_F(StartingLmos, SearchCandidatesAreThoseOfTheFullScan) {
  for (const char* cut : {"", " CUTOF2=2.2 CUTOF1=3.0"}) {
    SCOPED_TRACE(cut);
    ASSERT_TRUE(start(std::string("PM6 VORLAN 1SCF") + cut, thiol_water_geometry));
    using namespace vorlan_c;
    std::vector<int> got;
    search_candidates(noccupied, 0, 0, got);
    int far = 0;
    for (int j = 1; j <= nvirtual; ++j) {
      int j1, j2, i1, i2;
      ASSERT_TRUE(leading_atoms(nce, nnce, icvir, j, j1, j2));
      std::vector<int> want;
      for (int i = 1; i <= noccupied; ++i) {
        if (!leading_atoms(ncf, nncf, icocc, i, i1, i2)) continue;
        if (ijbo(i1, j1) >= 0 || ijbo(i2, j1) >= 0 || ijbo(i1, j2) >= 0 || ijbo(i2, j2) >= 0)
          want.push_back(i);
        else
          ++far;
      }
      search_candidates(noccupied, j1, j2, got);
      EXPECT_EQ(got, want) << j;
    }
    EXPECT_EQ(far > 0, std::string(cut).size() > 0);
    delete_vorlan_arrays();
  }
}

TEST_F(StartingLmos, StoresTooSmallForTheLmosEndTheJob) {
  ASSERT_TRUE(job("PM6 VORLAN 1SCF", methane_geometry));
  geochk();
  set_up_vorlan_arrays();
  hcore_for_vorlan();
  ASSERT_FALSE(karerr);
  // Room for the first LMO only (its 5 coefficients; the next starts 16 on).
  vorlan_c::cocc_dim = 12;
  makvec();
  EXPECT_TRUE(karerr);
  EXPECT_EQ(vorlan_c::ncf(1), 2);
  EXPECT_NE(output().find(" THIS FAULT CAN PROBABLY BE CORRECTED BY USE OF KEYWORD 'NLMO=  3'"), std::string::npos)
      << output();
}

}  // namespace
}  // namespace karvo::vorlan_test
