// The overlap matrix taken back out of the one-electron matrix equals the
// overlap integrals of the integral code, pair by pair.
#include <cmath>

#include "auxfile/auxfile.h"
#include "integrals/integrals.h"
#include "main/setup_fixture.h"
#include "modules/common_arrays_c.h"
#include "run_state.h"
#include "scf/scf.h"

namespace karvo::setup_test {
namespace {

using OverlapMatrix = SetupTest;

// Each case builds a molecule, runs hcore, unpacks the overlaps with fill_overlap_matrix and
// compares them with what diat returns for every atom pair.
TEST_F(OverlapMatrix, EqualsTheIntegralCodesOverlaps) {
  struct Case {
    const char* name;
    const char* keys;
    std::vector<Atom> atoms;
    int norbs;
  } cases[] = {
      {"H2", "PM6 1SCF", {{1, 0.0, 0.0, 0.0}, {1, 0.0, 0.0, 0.74}}, 2},
      {"water", "PM6 1SCF", {{8, 0.0, 0.0, 0.0}, {1, 0.957, 0.0, 0.0}, {1, -0.24, 0.926, 0.0}}, 6},
      {"d orbitals", "PM6 1SCF", {{17, 0.0, 0.0, 0.0}, {1, 0.3, 0.4, 1.2}, {17, 0.1, -1.9, 0.5}}, 19},
  };
  using namespace common_arrays_c;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share global state, so the fixture is rebuilt before each one; otherwise a
    // molecule would start on the arrays of the previous one.
    TearDown();
    SetUp();
    keywords(c.keys);
    atoms(c.atoms);
    test_state::job();
    ASSERT_FALSE(molkst_c::karerr);
    for (int i = 1; i <= molkst_c::numat; ++i)
      for (int k = 1; k <= 3; ++k) coord(k, i) = geo(k, i);
    hcore();
    const int norbs = molkst_c::norbs;
    EXPECT_EQ(norbs, c.norbs);
    // Packed lower triangle, one-based: 19 orbitals need 190 elements.
    Array1<double> s(static_cast<long>(norbs) * (norbs + 1) / 2);
    fill_overlap_matrix(s);
    int pairs = 0;
    for (int i = 1; i <= molkst_c::numat; ++i) {
      for (int j = 1; j < i; ++j) {
        const double v[3] = {coord(1, j) - coord(1, i), coord(2, j) - coord(2, i), coord(3, j) - coord(3, i)};
        double di[81];
        diat(nat(i), nat(j), v, View2<double>(di, 9, 9));
        for (int k = nfirst(i); k <= nlast(i); ++k)
          for (int l = nfirst(j); l <= nlast(j); ++l) {
            // di is stored by columns, with the orbital of atom i running fastest. In water, k = 5
            // (first hydrogen) and l = 3 (oxygen) compare di[18] with s(13).
            const double want = di[(k - nfirst(i)) + 9 * (l - nfirst(j))];
            EXPECT_NEAR(s(static_cast<long>(k) * (k - 1) / 2 + l), want, 1e-6) << k << " " << l;
            ++pairs;
          }
      }
      // Within one atom the orbitals are orthonormal, so the values must be exact, without a
      // tolerance.
      for (int k = nfirst(i); k <= nlast(i); ++k)
        for (int l = nfirst(i); l <= k; ++l) EXPECT_EQ(s(static_cast<long>(k) * (k - 1) / 2 + l), k == l ? 1.0 : 0.0);
    }
    // Guards against passing with no pair compared; H2 gives one.
    EXPECT_GT(pairs, 0);
  }
}

}  // namespace
}  // namespace karvo::setup_test
