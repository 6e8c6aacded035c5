// Pieces of the analytical gradient of half-electron and C.I.
// wavefunctions: the diagonal of the response equations, the relaxation
// exits, and the relaxation change of the active-space integrals.
#include <cmath>
#include <vector>

#include "ci/meci_c.h"
#include "gradients/nonvar_c.h"
#include "gradients/state.h"
#include "job_fixture.h"
#include "molecules.h"

namespace karvo::gradient_test {
namespace {

class Relaxation : public JobTest {
 protected:
  // The state a gradient leaves: SCF, C.I. and the orbital blocks.
  void prepare(const char* keys, const char* geometry) {
    ASSERT_TRUE(job(keys, geometry));
    gradient();
    ASSERT_FALSE(karerr);
  }
};

// DIAG is the orbital-energy difference over the occupancy difference of
// the pair; an open shell of occupancy 2 or 0 divides by 0.001 instead.
TEST_F(Relaxation, DiagonalOfTheResponseEquations) {
  struct Case {
    const char* keys;
    const char* geometry;
    double fract;                // occupancy handed to deri0
    double factor[3];            // expected 1/(n_lower - n_upper) of the classes
    int open_closed, virtual_closed, virtual_open;  // expected pair counts
  };
  const std::vector<Case> cases = {
      {"AM1 C.I.=2 1SCF", ethylene, 0.0, {0, 0.5, 0}, 0, 6 * 6, 0},
      {"AM1 RHF 1SCF", methyl, 1.0, {1.0, 0.5, 1.0}, 3, 3 * 3, 3},
      {"AM1 RHF 1SCF", methyl, 2.0, {1000.0, 0.5, 0.5}, 3, 3 * 3, 3},
      {"AM1 RHF 1SCF", methyl, 0.0, {0.5, 0.5, 1000.0}, 3, 3 * 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " fract " + std::to_string(c.fract));
    prepare(c.keys, c.geometry);
    const int minear = nonvar_c::minear;
    ASSERT_EQ(minear, c.open_closed + c.virtual_closed + c.virtual_open);
    std::vector<double> diag(minear), scalar(minear);
    deri0(eigs, norbs, View1<double>(scalar.data(), minear), View1<double>(diag.data(), minear), c.fract,
          meci_c::nbo);
    int count[3] = {0, 0, 0};
    for (int m = 1; m <= minear; ++m) {
      const int i = nonvar_c::inter(1, m), j = nonvar_c::inter(2, m), cls = nonvar_c::inter(3, m);
      ++count[cls - 1];
      EXPECT_GT(i, j);
      const double d = (eigs(i) - eigs(j)) * c.factor[cls - 1];
      EXPECT_NEAR(diag[m - 1], d, 1e-9 * std::fabs(d));
      EXPECT_DOUBLE_EQ(scalar[m - 1], 1.0 / std::sqrt(std::max(0.3 * d, d - 2.36)));
    }
    EXPECT_EQ(count[0], c.open_closed);
    EXPECT_EQ(count[1], c.virtual_closed);
    EXPECT_EQ(count[2], c.virtual_open);
  }
}

// The exits of a relaxation that cannot be completed end the job with
// their messages and leave the gradient element as it was.
TEST_F(Relaxation, ExitsEndTheJobWithTheirMessages) {
  struct Case {
    const char* what;
    bool zero_rhs;    // a right-hand side of zeros leaves no basis vector
    bool no_room;     // more active-space elements than the store holds
    int coordinates;  // 20000 coordinates leave room for one vector
    const char* lines;
  };
  const std::vector<Case> cases = {
      {"no basis", true, false, 1,
       " ANALYTIC C.I. DERIVATIVES DO NOT WORK FOR THIS SYSTEM\n ADD KEYWORD 'NOANCI' AND RESUBMIT"},
      {"overflow", false, true, 1,
       " Derivatives cannot be evaluated using analytical methods\n"
       " Use \"NOANCI\", however, this will slow down the calculation.\n\n          FINAL GEOMETRY"},
      {"too inaccurate", false, false, 20000,
       " ANALYTICAL DERIVATIVES TOO INACCURATE FOR THIS\n WORK.  JOB STOPPED HERE.  SEE MANUAL FOR IDEAS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prepare("AM1 RHF 1SCF", methyl);
    reset_deri2_state();
    const int minear = nonvar_c::minear;
    const int ninear = c.no_room ? 20 * norbs * meci_c::nmos + 1 : nonvar_c::ninear;
    std::vector<double> diag(minear), scalar(minear), f(2 * minear, c.zero_rhs ? 0.0 : 1.0), fmoon(ninear, 0.0),
        store(static_cast<std::size_t>(ninear) * 70, 0.0), work(static_cast<std::size_t>(norbs) * norbs + 45 * lm61);
    deri0(eigs, norbs, View1<double>(scalar.data(), minear), View1<double>(diag.data(), minear), fract, meci_c::nbo);
    double element = 7.5;
    deri2(minear, View1<double>(f.data(), 2 * minear), View1<const double>(fmoon.data(), ninear),
          View1<double>(store.data(), static_cast<long>(store.size())), ninear, c.coordinates, element, 0.0,
          View1<const double>(diag.data(), minear), View1<const double>(scalar.data(), minear),
          View1<double>(work.data(), static_cast<long>(work.size())));
    EXPECT_TRUE(karerr);
    EXPECT_TRUE(printed(c.lines));
    EXPECT_EQ(element, 7.5);
    karerr = false;
    TearDown();
    SetUp();
  }
}

// The relaxation change of (ij|kl) is the sum of the four one-index
// changes, stored under all eight index permutations.
TEST_F(Relaxation, ActiveIntegralsOfARotation) {
  struct Case {
    const char* keys;
    const char* geometry;
    double scale;  // dcoef = scale times a fixed pattern
  };
  const std::vector<Case> cases = {
      {"AM1 RHF 1SCF", methyl, 1.0},      // one active M.O.
      {"AM1 C.I.=2 1SCF", ethylene, 1.0},  // two
      {"AM1 C.I.=2 1SCF", ethylene, 0.0},  // no rotation, no change
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    prepare(c.keys, c.geometry);
    const int n = meci_c::nmos;
    Array2<double> dcoef(norbs, n);
    for (int i = 1; i <= n; ++i)
      for (int p = 1; p <= norbs; ++p) dcoef(p, i) = c.scale * std::sin(0.7 * p + 1.3 * i);
    meci_c::xy.fill(99.0);
    dijkl2(dcoef);
    auto t = [&](int a, int b, int pair) {
      double s = 0.0;
      for (int p = 1; p <= norbs; ++p) s += dcoef(p, a) * meci_c::dijkl(p, b, pair);
      return s;
    };
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= n; ++k)
          for (int l = 1; l <= n; ++l) {
            const int ij = static_cast<int>(ipack(std::max(i, j), std::min(i, j)));
            const int kl = static_cast<int>(ipack(std::max(k, l), std::min(k, l)));
            const double v = t(i, j, kl) + t(j, i, kl) + t(k, l, ij) + t(l, k, ij);
            EXPECT_NEAR(meci_c::xy(i, j, k, l), v, 1e-12);
          }
    if (n == 1) {
      EXPECT_NEAR(meci_c::xy(1, 1, 1, 1), 4.0 * t(1, 1, 1), 1e-12);
    }
  }
}

}  // namespace
}  // namespace karvo::gradient_test
