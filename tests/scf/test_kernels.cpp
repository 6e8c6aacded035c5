// Density, energy and capping kernels, pseudo-diagonalisation, density
// extrapolation and occupancy following.
#include <gtest/gtest.h>

#include <random>

#include "model.h"

namespace karvo::test {
namespace {

std::vector<double> random_matrix(int rows, int cols, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> a(static_cast<std::size_t>(rows) * cols);
  for (auto& x : a) x = u(gen);
  return a;
}

// Orthonormal columns: eigenvectors of a random symmetric matrix.
std::vector<double> orthonormal(int n, unsigned seed) {
  auto a = random_matrix(n, n, seed);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j) a[i + n * j] = a[j + n * i];
  std::vector<double> vec, val;
  eigen(n, a, vec, val);
  return vec;
}

// sum over k in [lo, hi] of wgt C(i,k) C(j,k), columns with leading dimension ld.
double outer(const std::vector<double>& c, int ld, int i, int j, int lo, int hi) {
  double s = 0.0;
  for (int k = lo; k <= hi; ++k) s += c[(i - 1) + ld * (k - 1)] * c[(j - 1) + ld * (k - 1)];
  return s;
}

TEST(Densit, BothFormsAgreeForOrthonormalOrbitals) {
  struct Case {
    int n, ndubl, nsingl;
    double fac, frac;
    int mode;
  };
  const Case cases[] = {
      {6, 4, 4, 2.0, 0.0, 1},  // more than half occupied: the complementary form
      {6, 4, 4, 2.0, 0.0, 2},  // mode 2: always the direct form
      {5, 2, 3, 2.0, 1.0, 1},  // 3 > 5/2: complementary, with a partly occupied orbital
      {6, 0, 4, 1.0, 1.0, 1},  // ndubl = 0: direct
      {6, 2, 3, 1.0, 0.5, 1},  // UHF-like spin density, direct
  };
  for (const Case& t : cases) {
    const auto c = orthonormal(t.n, 7u + t.n);
    Array1<double> p(t.n * (t.n + 1) / 2);
    densit(View1<const double>(c.data(), c.size()), t.n, t.n, t.ndubl, t.fac, t.nsingl, t.frac, p, t.mode);
    for (int i = 1; i <= t.n; ++i)
      for (int j = 1; j <= i; ++j) {
        const double want = t.fac * outer(c, t.n, i, j, 1, t.ndubl) + t.frac * outer(c, t.n, i, j, t.ndubl + 1, t.nsingl);
        EXPECT_NEAR(p(ipack(i, j)), want, 1e-13) << t.n << " " << t.ndubl << " " << t.nsingl << " " << t.mode;
      }
  }
}

TEST(Densit, ChoosesTheFormByTheOccupiedCount) {
  // With orbitals that are not orthonormal the two forms differ, which
  // shows which one was taken.  Leading dimension 7 for 5 orbitals.
  const int n = 5, ld = 7;
  const auto c = random_matrix(ld, n, 11u);
  Array1<double> p(15);
  densit(View1<const double>(c.data(), c.size()), ld, n, 2, 2.0, 3, 1.0, p, 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      const double want = -(2.0 * outer(c, ld, i, j, 4, 5) + 1.0 * outer(c, ld, i, j, 3, 3)) + (i == j ? 2.0 : 0.0);
      EXPECT_NEAR(p(ipack(i, j)), want, 1e-13);
    }
  densit(View1<const double>(c.data(), c.size()), ld, n, 2, 2.0, 3, 1.0, p, 2);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j)
      EXPECT_NEAR(p(ipack(i, j)), 2.0 * outer(c, ld, i, j, 1, 2) + outer(c, ld, i, j, 3, 3), 1e-13);
}

TEST(Densit, LargeOrdersGiveTheSameSums) {
  // From level3_order on the sums are symmetric rank-k updates, one per run
  // of equal weights; below it one product of the weighted orbitals.  Both
  // must give the formula, for either form and a leading dimension above n
  // (orbitals not orthonormal, so that the form taken shows).
  struct Case {
    int n, ndubl, nsingl;
    double fac, frac;
    int mode;
  };
  const int m = level3_order;
  const Case cases[] = {
      {m - 1, 60, 61, 2.0, 1.0, 1},    // direct, one partly occupied orbital
      {m + 5, 60, 61, 2.0, 1.0, 1},    //
      {m + 5, 150, 152, 2.0, 0.5, 1},  // complementary, two partly occupied
      {m + 5, 150, 150, 2.0, 0.0, 2},  // mode 2: direct
      {m + 5, 0, 40, 1.0, 1.0, 1},     // no whole orbitals
  };
  for (const Case& t : cases) {
    const int ld = t.n + 2;
    const auto c = random_matrix(ld, t.n, 3u + t.n);
    Array1<double> p(t.n * (t.n + 1) / 2);
    densit(View1<const double>(c.data(), c.size()), ld, t.n, t.ndubl, t.fac, t.nsingl, t.frac, p, t.mode);
    const bool complement = t.ndubl != 0 && t.nsingl > t.n / 2 && t.mode != 2;
    double worst = 0.0;
    for (int i = 1; i <= t.n; ++i)
      for (int j = 1; j <= i; ++j) {
        const double want =
            complement ? -(t.fac * outer(c, ld, i, j, t.nsingl + 1, t.n) +
                           (t.fac - t.frac) * outer(c, ld, i, j, t.ndubl + 1, t.nsingl)) +
                             (i == j ? t.fac : 0.0)
                       : t.fac * outer(c, ld, i, j, 1, t.ndubl) + t.frac * outer(c, ld, i, j, t.ndubl + 1, t.nsingl);
        worst = std::max(worst, std::fabs(p(ipack(i, j)) - want));
      }
    EXPECT_LT(worst, 1e-12) << t.n << " " << t.ndubl << " " << t.nsingl << " " << t.mode;
  }
}

TEST(Helect, HalfTheTraceOfPTimesHPlusF) {
  Array1<double> p(6), h(6), f(6);
  EXPECT_EQ(helect(0, p, h, f), 0.0);
  p(1) = 0.7, h(1) = -3.0, f(1) = 2.0;
  EXPECT_DOUBLE_EQ(helect(1, p, h, f), 0.5 * 0.7 * (-1.0));
  const auto r = random_matrix(6, 3, 3u);
  for (int k = 1; k <= 6; ++k) p(k) = r[k - 1], h(k) = r[5 + k], f(k) = r[11 + k];
  double want = 0.0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      const long k = ipack(std::max(i, j), std::min(i, j));
      want += 0.5 * p(k) * (h(k) + f(k));
    }
  EXPECT_NEAR(helect(3, p, h, f), want, 1e-14);
}

TEST(Capcor, OffDiagonalElementsOfCappingOrbitals) {
  // Atoms: cap (orbital 1), sp atom (2-5), cap (6), s atom (7).
  molkst_c::numat = 4;
  Array1<int> nat(4), nfirst(4), nlast(4);
  const int types[] = {102, 6, 102, 1}, first[] = {1, 2, 6, 7}, last[] = {1, 5, 6, 7};
  for (int i = 1; i <= 4; ++i) nat(i) = types[i - 1], nfirst(i) = first[i - 1], nlast(i) = last[i - 1];
  const auto r = random_matrix(28, 2, 5u);
  Array1<double> p(28), h(28);
  for (int k = 1; k <= 28; ++k) p(k) = r[k - 1], h(k) = r[27 + k];
  double want = 0.0;
  for (int mu = 2; mu <= 7; ++mu)
    for (int nu = 1; nu < mu; ++nu)
      if (mu == 1 || mu == 6 || nu == 1 || nu == 6) want += p(ipack(mu, nu)) * h(ipack(mu, nu));
  EXPECT_NEAR(capcor(nat, nfirst, nlast, p, h), -2.0 * want, 1e-14);
  for (int i = 1; i <= 4; ++i) nat(i) = 6;
  EXPECT_EQ(capcor(nat, nfirst, nlast, p, h), 0.0);
}

// diag on orbitals C = identity, so that the Fock matrix is its own MO block.
struct DiagCase {
  const char* what;
  int n, nocc;
  std::vector<double> f;    // packed
  std::vector<double> eig;  // orbital energies
  std::vector<int> rotated; // columns that must change
};

TEST(Diag, RotatesOnlyTheCouplingsThatCount) {
  const DiagCase cases[] = {
      {"already diagonal", 3, 1, {-1, 0, 1, 0, 0, 2}, {-1, 1, 2}, {}},
      {"no virtual orbital", 2, 2, {-1, 0.3, 1}, {-1, 1}, {}},
      {"no occupied orbital", 2, 0, {-1, 0.3, 1}, {-1, 1}, {}},
      {"0.04 of the largest coupling stays", 3, 1, {-1, 1.0, 1, 0.04, 0, 2}, {-1, 1, 2}, {1, 2}},
      {"large gap, tiny coupling", 2, 1, {-5, 1.0e-6, 5}, {-5, 5}, {}},
  };
  for (const DiagCase& t : cases) {
    Array2<double> c(t.n, t.n);
    for (int i = 1; i <= t.n; ++i) c(i, i) = 1.0;
    Array1<double> eig(t.n);
    for (int i = 1; i <= t.n; ++i) eig(i) = t.eig[i - 1];
    diag(View1<const double>(t.f.data(), t.f.size()), c, t.nocc, eig, t.n, t.n);
    for (int j = 1; j <= t.n; ++j) {
      bool changed = false;
      for (int i = 1; i <= t.n; ++i) changed = changed || c(i, j) != (i == j ? 1.0 : 0.0);
      const bool want = std::find(t.rotated.begin(), t.rotated.end(), j) != t.rotated.end();
      EXPECT_EQ(changed, want) << t.what << ", column " << j;
    }
    for (int i = 1; i <= t.n; ++i) EXPECT_EQ(eig(i), t.eig[i - 1]) << t.what;
  }
}

TEST(Diag, RotationRemovesTheCoupling) {
  // One occupied and one virtual orbital: the rotation is the exact 2 x 2
  // diagonalisation with the given energies; degenerate energies give 45 degrees.
  for (double e2 : {1.0, -1.0}) {
    const double c12 = 0.4;
    const std::vector<double> f = {-1.0, c12, e2};
    Array2<double> c(2, 2);
    c(1, 1) = c(2, 2) = 1.0;
    Array1<double> eig(2);
    eig(1) = -1.0, eig(2) = e2;
    diag(View1<const double>(f.data(), f.size()), c, 1, eig, 2, 2);
    const double off = c(1, 1) * (-1.0 * c(1, 2) + c12 * c(2, 2)) + c(2, 1) * (c12 * c(1, 2) + e2 * c(2, 2));
    if (e2 > 0) {
      EXPECT_NEAR(off, 0.0, 1e-14);
    } else {
      EXPECT_NEAR(std::fabs(c(1, 1)), std::sqrt(0.5), 1e-14);
    }
    EXPECT_NEAR(c(1, 1) * c(1, 2) + c(2, 1) * c(2, 2), 0.0, 1e-14);
  }
}

class Cnvg : public ::testing::Test {
 protected:
  void SetUp() override {
    molkst_c::norbs = 3;
    molkst_c::keywrd = fixed(" ", 241);
    ++molkst_c::numcal;
  }
  // Diagonals (packed 1, 3, 6) and one off-diagonal element (2).
  static Array1<double> packed(double d1, double d2, double d3, double off) {
    Array1<double> a(6);
    a(1) = d1, a(3) = d2, a(6) = d3, a(2) = off;
    return a;
  }
};

TEST_F(Cnvg, FirstCyclesOnlyClipAndRenormalise) {
  Array1<double> pnew = packed(1.2, 0.5, 0.3, 0.2), p = packed(1.0, 0.9, 0.1, 0.1), p1(3);
  double pl = 0.0;
  cnvg(pnew, p, p1, 1, pl);
  EXPECT_DOUBLE_EQ(pl, 0.4);
  for (int k : {1, 2, 3, 6}) EXPECT_DOUBLE_EQ(pnew(k), packed(1.2, 0.5, 0.3, 0.2)(k));
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(p(k), pnew(k));
  EXPECT_DOUBLE_EQ(p1(1), 1.0);
  EXPECT_DOUBLE_EQ(p1(2), 0.9);
}

TEST_F(Cnvg, ExtrapolatesEveryThirdCycleAndDampsAfterTheThird) {
  // niter 3: factor sqrt(faca/facb) from the last three diagonals.
  Array1<double> pnew = packed(1.3, 0.6, 0.1, 0.5), p = packed(1.2, 0.7, 0.1, 0.4), p1(3);
  p1(1) = 1.0, p1(2) = 1.0, p1(3) = 0.1;
  const double faca = 0.01 + 0.01, facb = 0.01 + 0.04;
  const double fac = std::sqrt(faca / facb);
  double pl = 0.0;
  cnvg(pnew, p, p1, 3, pl);
  EXPECT_NEAR(pnew(2), 0.5 + fac * 0.1, 1e-14);
  // The trace (2.0) is kept: no clipping was needed, so no renormalisation
  // beyond the extrapolated values' own trace.
  EXPECT_NEAR(pnew(1), 1.3 + fac * 0.1, 1e-12 + 1e-5);
  // niter 4: each diagonal moves at most 0.05 from the previous cycle.
  Array1<double> q = packed(1.5, 0.4, 0.1, 0.0), qold = packed(1.2, 0.7, 0.1, 0.0), q1(3);
  cnvg(q, qold, q1, 4, pl);
  EXPECT_NEAR(q(1) + q(3) + q(6), 2.0, 1e-5 * 2.0);
  EXPECT_NEAR(q(1) / q(3), 1.25 / 0.65, 1e-12);
}

TEST_F(Cnvg, ClipsAtTheLargestOccupancyAndRestoresTheTrace) {
  for (bool unrestricted : {false, true}) {
    molkst_c::keywrd = fixed(unrestricted ? " UHF" : " ", 241);
    ++molkst_c::numcal;
    const double top = unrestricted ? 1.0 : 2.0;
    Array1<double> pnew = packed(top + 0.3, 0.2, 0.1, 0.0), p = pnew, p1(3);
    double pl = 0.0;
    cnvg(pnew, p, p1, 1, pl);
    EXPECT_DOUBLE_EQ(pnew(1), top);
    EXPECT_NEAR(pnew(1) + pnew(3) + pnew(6), top + 0.6, 1e-5);
    EXPECT_NEAR(pnew(3) / pnew(6), 2.0, 1e-12);  // spread in proportion
  }
}

TEST_F(Cnvg, RenormalisationEndsWhenTheTraceCannotBeRestored) {
  // Trace 7 cannot fit into three orbitals of at most 2 electrons each.
  Array1<double> pnew = packed(2.5, 2.5, 2.0, 0.0), p = pnew, p1(3);
  double pl = 0.0;
  cnvg(pnew, p, p1, 1, pl);
  for (int k : {1, 3, 6}) EXPECT_DOUBLE_EQ(pnew(k), 2.0);
}

class Swap : public ::testing::Test {
 protected:
  // Orbital columns of 3 rows; column k gets first element first[k].
  void set(const std::vector<double>& first) {
    c.allocate(3, 3);
    for (int k = 1; k <= 3; ++k) {
      c(1, k) = first[k - 1];
      c(2, k) = 0.1 * k;
      c(3, k) = -0.2 * k;
    }
  }
  Array2<double> c;
  OutputFile out{"swap"};
};

TEST_F(Swap, FirstCallTakesTheReferenceAndExchangesNothing) {
  set({0.0, 0.0, 1.0});
  int jfill = -3;
  swap(c, 3, 3, 2, jfill);
  EXPECT_EQ(jfill, 3);
  EXPECT_EQ(c(1, 3), 1.0);
  // Later call: still at 3 with a large overlap, but empty: moved to 2.
  set({0.0, 0.0, 1.0});
  swap(c, 3, 3, 2, jfill);
  EXPECT_EQ(c(1, 2), 1.0);
  EXPECT_EQ(c(1, 3), 0.0);
}

TEST_F(Swap, FindsTheOrbitalByTheSizeOfItsOverlap) {
  struct Case {
    std::vector<double> first;  // overlaps with the reference (first element)
    int jfill, caution;
  };
  const Case cases[] = {
      {{0.1, -0.9, 0.2}, 2, 0},              // negative overlap counts by magnitude; 2 <= nclose: no exchange
      {{0.1, 0.707106781187, 0.2}, 2, 0},    // exactly 1/sqrt(2): found by the second scan
      {{0.1, 0.2, 0.707105}, 3, 0},          // above 0.7071: second scan, then exchanged with nclose
      {{0.5, 0.6, 0.3}, 2, 1},               // nothing matches: caution, largest overlap followed
  };
  for (const Case& t : cases) {
    set({1.0, 0.0, 0.0});
    for (int i = 2; i <= 3; ++i) c(i, 1) = 0.0;
    int jfill = -1;
    swap(c, 3, 3, 2, jfill);
    set(t.first);
    const double before = c(1, t.jfill);
    swap(c, 3, 3, 2, jfill);
    EXPECT_EQ(jfill, t.jfill);
    EXPECT_EQ(c(1, std::min(t.jfill, 2)), before);
  }
  EXPECT_EQ(out.count("CAUTION !!! SUM IN SWAP VERY SMALL, SUMMAX =   0.60000 JFILL=  2"), 1);
}

TEST_F(Swap, NoDoublyOccupiedOrbitalLeavesTheOrbitalsAlone) {
  set({1.0, 0.0, 0.0});
  int jfill = -1;
  swap(c, 3, 3, 0, jfill);
  set({0.0, 1.0, 0.0});
  swap(c, 3, 3, 0, jfill);
  EXPECT_EQ(jfill, 2);
  EXPECT_EQ(c(1, 2), 1.0);
}

}  // namespace
}  // namespace karvo::test

namespace karvo::test {
namespace {

TEST(Diag, LargeOrdersRotateAsTheDefinitionSays) {
  // From level3_order on the couplings come from a symmetric product on F
  // held by columns; the rotations must be those of the plain definition
  // (F c_j from the packed triangle, its products with the occupied
  // orbitals, the 5 % threshold, one rotation per pair in order), here for
  // orbitals with a leading dimension above n.
  const int m = level3_order;
  for (int n : {m - 1, m + 7}) {
    const int ld = n + 3, nocc = n / 3;
    const auto q = orthonormal(n, 17u + n);
    std::vector<double> c(static_cast<std::size_t>(ld) * n, 0.0);
    for (int k = 0; k < n; ++k)
      for (int i = 0; i < n; ++i) c[i + static_cast<std::size_t>(ld) * k] = q[i + static_cast<std::size_t>(n) * k];
    // F: the orbitals' own energies plus a coupling of every pair.
    std::vector<double> eigs(n);
    for (int k = 0; k < n; ++k) eigs[k] = -10.0 + 20.0 * k / n;
    const auto noise = random_matrix(n, n, 29u);
    std::vector<double> fm(static_cast<std::size_t>(n) * n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        double v = 0.0;
        for (int k = 0; k < n; ++k) v += q[i + n * k] * eigs[k] * q[j + n * k];
        fm[i + static_cast<std::size_t>(n) * j] = v + 0.05 * (noise[i + n * j] + noise[j + n * i]);
      }
    std::vector<double> f(static_cast<std::size_t>(n) * (n + 1) / 2);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= i; ++j) f[ipack(i, j) - 1] = fm[(i - 1) + static_cast<std::size_t>(n) * (j - 1)];
    // The definition.
    std::vector<double> want = c, fmo;
    double big = 0.0;
    for (int j = nocc; j < n; ++j) {
      std::vector<double> ws(n, 0.0);
      for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= n; ++k) ws[i - 1] += f[ipack(std::max(i, k), std::min(i, k)) - 1] * c[(k - 1) + static_cast<std::size_t>(ld) * j];
      for (int i = 0; i < nocc; ++i) {
        double s = 0.0;
        for (int k = 0; k < n; ++k) s += ws[k] * c[k + static_cast<std::size_t>(ld) * i];
        fmo.push_back(s);
        big = std::max(big, std::fabs(s));
      }
    }
    std::size_t k = 0;
    int rotated = 0;
    for (int j = nocc; j < n; ++j)
      for (int i = 0; i < nocc; ++i) {
        const double cc = fmo[k++], e = eigs[i] - eigs[j];
        if (std::fabs(cc) < 0.05 * big || std::fabs(cc) < 1.5e-7 * std::fabs(e)) continue;
        const double d = std::copysign(std::sqrt(4.0 * cc * cc + e * e), e);
        const double alpha = std::sqrt(0.5 * (1.0 + e / d)), beta = -std::copysign(std::sqrt(1.0 - alpha * alpha), cc);
        ++rotated;
        for (int r = 0; r < n; ++r) {
          double& a = want[r + static_cast<std::size_t>(ld) * i];
          double& b = want[r + static_cast<std::size_t>(ld) * j];
          const double a0 = a, b0 = b;
          a = alpha * a0 + beta * b0;
          b = alpha * b0 - beta * a0;
        }
      }
    EXPECT_GT(rotated, 10) << n;
    Array1<double> eig(n);
    for (int i = 1; i <= n; ++i) eig(i) = eigs[i - 1];
    diag(View1<const double>(f.data(), f.size()), View1<double>(c.data(), c.size()), nocc, eig, ld, n);
    double worst = 0.0;
    for (std::size_t i = 0; i < c.size(); ++i) worst = std::max(worst, std::fabs(c[i] - want[i]));
    EXPECT_LT(worst, 1e-10) << n;
  }
}

}  // namespace
}  // namespace karvo::test
