// The Cartesian gradient of a VORLAN molecule from its pair storage: each
// atom's partners with blocks from the storage, the others' point charges
// a row at a time, against the walk over every pair that asks the storage
// pair by pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "gradients/gradients.h"
#include "molecules.h"
#include "numerics/vector_paths.h"
#include "vorlan_fixture.h"

namespace karvo::vorlan_test {
namespace {

// The pair terms of every pair (i, j), j < i, that RAPID's mode selects
// (listed: the moving atoms), added to start pair after pair: a pair
// without a block through delsta, a pair with blocks by differences of its
// energy as atom i moves.
Array2<double> walk_every_pair(int mode, const std::vector<bool>& listed, const Array2<double>& start) {
  using vorlan_c::iorbs;
  Array2<double> g = start;
  double pd[171], ph[171];
  const View1<const double> vp(pd, 171), vh(ph, 171);
  Fixed2<double, 3, 2> c;
  Fixed1<int, 2> ni;
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j < i; ++j) {
      if (mode != 0 && (listed[i] || listed[j]) != (mode == 1)) continue;
      for (int k = 1; k <= 3; ++k) {
        c(k, 1) = coord(k, j);
        c(k, 2) = coord(k, i);
      }
      double v[3];
      const long pij = ijbo(i, j);
      if (pij < 0) {
        delsta(nat, iorbs, p, c, v, i, j);
      } else {
        int n = 0;
        const long dj = ijbo(j, j), di = ijbo(i, i);
        for (int k = 1, e = 0; k <= iorbs(j); ++k)
          for (int l = 1; l <= k; ++l) pd[n++] = p(dj + ++e);
        for (int r = 1; r <= iorbs(i); ++r) {
          for (int l = 1; l <= iorbs(j); ++l) pd[n++] = p(pij + (r - 1) * iorbs(j) + l);
          for (int l = 1; l <= r; ++l) pd[n++] = p(di + r * (r - 1) / 2 + l);
        }
        for (int k = 0; k < 171; ++k) ph[k] = 0.5 * pd[k];
        ni(1) = nat(j);
        ni(2) = nat(i);
        double aa = 0.0, ee = 0.0;
        for (int k = 1; k <= 3; ++k) c(k, 1) += 5.0e-5;
        dhc(vp, vh, vh, c, ni, nfirst(j), nlast(j), nfirst(i), nlast(i), aa, 1);
        for (int k = 1; k <= 3; ++k) {
          const double x = c(k, 2);
          c(k, 2) = x + 1.0e-4;
          dhc(vp, vh, vh, c, ni, nfirst(j), nlast(j), nfirst(i), nlast(i), ee, 2);
          c(k, 2) = x;
          v[k - 1] = (aa - ee) * (funcon_c::fpc(9) / 1.0e-4);
        }
      }
      for (int k = 1; k <= 3; ++k) {
        g(k, j) += v[k - 1];
        g(k, i) -= v[k - 1];
      }
    }
  return g;
}

double largest(const Array2<double>& a) {
  double m = 0.0;
  for (int i = 1; i <= numat; ++i)
    for (int k = 1; k <= 3; ++k) m = std::max(m, std::fabs(a(k, i)));
  return m;
}

// Forty waters and two point charges under CUTOF2=4 CUTOF1=8 (near,
// intermediate and far pairs, and atoms without orbitals), a density on
// every block: the gradient with the table and with the lists, in full and
// in RAPID's two parts, has the walk's bits.
TEST_F(VorlanTest, GradientFromThePairStorageIsThePairByPairOne) {
  capacity_for(130);
  const std::string geometry = droplet(40) + "+ 1.5 0 1.6 0 1.7 0\n- 9.0 0 -1.0 0 0.5 0\n";
  for (double table_limit : {0.0, 1.0}) {
    SCOPED_TRACE(table_limit);
    vorlan_c::table_limit = table_limit;
    ASSERT_TRUE(vorlan_job("PM6 VORLAN 1SCF CUTOF2=4 CUTOF1=8", geometry));
    ASSERT_EQ(numat, 122);
    EXPECT_EQ(vorlan_c::lijbo, table_limit == 0.0);
    int classes[3] = {0, 0, 0};
    for (int i = 1; i <= numat; ++i) {
      const long o = ijbo(i, i);
      for (int m = 1; m <= vorlan_c::iorbs(i); ++m)
        for (int l = 1; l <= m; ++l) p(o + m * (m - 1) / 2 + l) = m == l ? 0.9 + 0.03 * (i % 7) : 0.02 * (m - l);
      for (int j = 1; j < i; ++j) {
        const long b = ijbo(i, j);
        ++classes[b >= 0 ? 0 : -b];
        if (b >= 0)
          for (long q = 1; q <= static_cast<long>(vorlan_c::iorbs(i)) * vorlan_c::iorbs(j); ++q) p(b + q) = 0.01 * (q % 5);
      }
    }
    for (int c : classes) EXPECT_GT(c, 500);
    auto differing = [](const Array2<double>& a, const Array2<double>& b) {
      int differ = 0;
      for (int i = 1; i <= numat; ++i)
        for (int k = 1; k <= 3; ++k) differ += a(k, i) != b(k, i);
      return differ;
    };
    Array2<double> zero(3, numat);
    zero.fill(0.0);
    const std::vector<bool> none(numat + 1, false);
    Array2<double> reference = walk_every_pair(0, none, zero);
    correction_gradients(coord, reference);
    vorlan_c::mode = 0;
    dcart(coord, dxyz);
    EXPECT_GT(largest(reference), 1.0);
    EXPECT_EQ(differing(dxyz, reference), 0);

    // RAPID: the frozen part holds the pairs of two unlisted atoms, the
    // later call adds the pairs of the listed ones (atoms of the first,
    // a middle and the last water, and a point charge).
    std::vector<bool> listed(numat + 1, false);
    const std::vector<int> moving = {1, 2, 3, 61, 62, 63, 118, 119, 120, 121};
    vorlan_c::jopt.allocate(static_cast<long>(moving.size()));
    for (std::size_t k = 0; k < moving.size(); ++k) {
      vorlan_c::jopt(static_cast<long>(k) + 1) = moving[k];
      listed[moving[k]] = true;
    }
    vorlan_c::mode = -1;
    dcart(coord, dxyz);
    const Array2<double> frozen = walk_every_pair(-1, listed, zero);
    EXPECT_EQ(differing(vorlan_c::part_dxyz, frozen), 0);
    EXPECT_GT(differing(frozen, reference), 3 * numat / 2);
    vorlan_c::mode = 1;
    dxyz.fill(0.0);
    dcart(coord, dxyz);
    Array2<double> moved = walk_every_pair(1, listed, frozen);
    correction_gradients(coord, moved);
    EXPECT_EQ(differing(dxyz, moved), 0);
    for (int i = 1; i <= numat; ++i)
      for (int k = 1; k <= 3; ++k) EXPECT_NEAR(dxyz(k, i), reference(k, i), 1e-9 * largest(reference));
    vorlan_c::mode = 0;
    vorlan_c::jopt.deallocate();
    vorlan_c::part_dxyz.deallocate();
    delete_vorlan_arrays();
  }
  vorlan_c::table_limit = 0.0;
}

// The row of point charges in AVX2 lanes and in the plain loop give the
// same bits: rows of every length up to 23, partners with blocks, a RAPID
// filter and pairs beyond the cut-off mixed in.
TEST(ChargePairRow, VectorAndPlainFormsAgreeBitForBit) {
  if (!use_avx2()) GTEST_SKIP() << "the AVX2 form is not run here (no AVX2, or KARVO_NO_AVX)";
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> pos(-12.0, 12.0), charge(-0.8, 0.8);
  const int n = 24;
  std::vector<double> x(n + 1), y(n + 1), z(n + 1), q(n + 1);
  std::vector<int> codes(n + 1), listed(n + 1);
  for (int j = 1; j <= n; ++j) {
    x[j] = pos(rng);
    y[j] = pos(rng);
    z[j] = pos(rng);
    q[j] = charge(rng);
    codes[j] = j % 5 == 0 ? 40 * j : (j % 3 == 0 ? -2 : -1);
    listed[j] = j % 4 == 1;
  }
  int beyond = 0, kept = 0;
  for (int filter = 0; filter < 3; ++filter)
    for (int len = 0; len < n; ++len) {
      std::vector<double> v[2][3];
      for (int form = 0; form < 2; ++form) {
        ChargeRow row;
        row.x = x.data();
        row.y = y.data();
        row.z = z.data();
        row.q = q.data();
        row.codes = codes.data();
        row.listed = filter == 0 ? nullptr : listed.data();
        row.want = filter == 1 ? 1 : 0;
        row.n = len;
        row.xi = 0.3;
        row.yi = -0.2;
        row.zi = 0.1;
        row.half_qi = 0.5 * 0.41;
        row.ev = 23.06;
        row.coulomb = 14.4;
        row.cut = 15.0;
        for (int k = 0; k < 3; ++k) {
          v[form][k].assign(n + 1, 7.0);
          row.v[k] = v[form][k].data();
        }
        charge_pair_row(row, form == 1);
      }
      for (int k = 0; k < 3; ++k)
        for (int j = 1; j <= n; ++j) {
          EXPECT_EQ(v[0][k][j], v[1][k][j]) << filter << " " << len << " " << j;
          if (j > len) {
            EXPECT_EQ(v[0][k][j], 7.0);
          }
        }
      if (filter == 0 && len == n - 1)
        for (int j = 1; j <= len; ++j) {
          const double r = std::sqrt((0.3 - x[j]) * (0.3 - x[j]) + (0.2 + y[j]) * (0.2 + y[j]) + (0.1 - z[j]) * (0.1 - z[j]));
          beyond += r > 15.0 && codes[j] < 0;
          kept += v[0][0][j] != 0.0;
        }
    }
  EXPECT_GT(beyond, 0);
  EXPECT_GT(kept, 4);
}

}  // namespace
}  // namespace karvo::vorlan_test
