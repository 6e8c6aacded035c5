// The Pulay DIIS converger and the kernels it relies on.
#include <gtest/gtest.h>

#include <random>

#include "main/main.h"
#include "model.h"

namespace karvo::test {
namespace {

// Feeds small random Fock and density matrices to pulay and compares its error measure,
// extrapolated matrix and slot bookkeeping with plain full-matrix formulas. The history lives in a
// Stores object that the caller keeps, so successive calls with the same object form one sequence
// and a new object begins another. Separate tests cover the arrays handed over by the job set-up
// and the matrix inversion osinv.
constexpr int n = 5;
// Length of a packed lower triangle, n (n + 1) / 2 = 5 * 6 / 2; it must change together with n.
constexpr int linear = 15;

// History passed from call to call: room for six error and six Fock matrices in packed form, and a
// bordered matrix of error products stored by columns with leading dimension 20, hence 400 values.
struct Stores {
  Array1<double> errors{6 * linear}, focks{6 * linear}, emat{400};
  // slot is the position last written, filled the number of positions in use.
  int slot = 0, filled = 0;
  // True asks pulay to begin a new history. The call clears it, and pulay sets it again when it
  // gives up the current history.
  bool start = true;
  // A mean square cannot be negative, so -1 would reveal a call that never set it.
  double pl = -1.0;
};

Array1<double> random_packed(unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  Array1<double> a(linear);
  for (auto& x : a) x = u(gen);
  return a;
}

// Packed lower triangle of F P - P F from full products.
Array1<double> commutator_packed(const Array1<double>& f, const Array1<double>& p) {
  // Both matrices are symmetric with the lower triangle stored, so the indices are ordered before
  // packing.
  auto F = [&](int i, int j) { return f(ipack(std::max(i, j), std::min(i, j))); };
  auto P = [&](int i, int j) { return p(ipack(std::max(i, j), std::min(i, j))); };
  Array1<double> e(linear);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.0;
      for (int k = 1; k <= n; ++k) s += F(i, k) * P(k, j) - P(i, k) * F(k, j);
      // The commutator of two symmetric matrices is antisymmetric, so the lower triangle holds all
      // of it and the diagonal is zero.
      e(ipack(i, j)) = s;
    }
  return e;
}

// Each packed element counts once, with no doubling of the off-diagonal ones; the error measure
// and the error products are compared on this scale.
double dotp(const Array1<double>& a, const Array1<double>& b) {
  double s = 0.0;
  for (int k = 1; k <= linear; ++k) s += a(k) * b(k);
  return s;
}

class Pulay : public ::testing::Test {
 protected:
  void SetUp() override {
    molkst_c::keywrd = fixed(" ", 241);
    // A new calculation number goes with the new keywords, so that each test counts as a separate
    // calculation.
    ++molkst_c::numcal;
  }
  void call(Array1<double>& f, const Array1<double>& p, Stores& s, int size = 6 * linear) {
    pulay(f, p, n, s.errors, s.focks, s.emat, s.slot, s.filled, size, s.start, s.pl);
  }
};

TEST_F(Pulay, FirstCallOnlyMeasuresTheError) {
  Stores s;
  Array1<double> f = random_packed(1), p = random_packed(2);
  const Array1<double> f0 = f;
  call(f, p, s);
  const Array1<double> e = commutator_packed(f0, p);
  EXPECT_EQ(s.filled, 1);
  EXPECT_EQ(s.slot, 1);
  EXPECT_FALSE(s.start);
  EXPECT_NEAR(s.pl, dotp(e, e) / linear, 1e-14);
  for (int k = 1; k <= linear; ++k) EXPECT_EQ(f(k), f0(k));
}

TEST_F(Pulay, SecondCallCombinesTwoFockMatricesWithLeastError) {
  Stores s;
  Array1<double> f1 = random_packed(3), f2 = random_packed(4), p1 = random_packed(5), p2 = random_packed(6);
  // Copies are needed because pulay replaces the Fock matrix passed to it by the extrapolated one.
  const Array1<double> g1 = f1, g2 = f2;
  call(f1, p1, s);
  call(f2, p2, s);
  EXPECT_EQ(s.filled, 2);
  EXPECT_EQ(s.slot, 2);
  const Array1<double> e1 = commutator_packed(g1, p1), e2 = commutator_packed(g2, p2);
  const double a = dotp(e1, e1), b = dotp(e1, e2), c = dotp(e2, e2);
  // Minimises |c1 e1 + c2 e2|^2 with c1 + c2 = 1. For a = 4, b = 0, c = 1 this gives c1 = 1/5 and
  // c2 = 4/5: the smaller error gets the larger weight.
  const double c1 = (c - b) / (a - 2.0 * b + c), c2 = 1.0 - c1;
  for (int k = 1; k <= linear; ++k) EXPECT_NEAR(f2(k), c1 * g1(k) + c2 * g2(k), 1e-12);
}

TEST_F(Pulay, SeventhCallOverwritesTheOldestSlot) {
  Stores s;
  std::vector<Array1<double>> errors;
  for (int call_no = 1; call_no <= 7; ++call_no) {
    Array1<double> f = random_packed(10 + call_no), p = random_packed(30 + call_no);
    // Taken before the call, which may overwrite f.
    errors.push_back(commutator_packed(f, p));
    call(f, p, s);
  }
  EXPECT_EQ(s.filled, 6);
  // Six slots are full after six calls, so the seventh wraps round to slot 1 and the filled count
  // stays at 6.
  EXPECT_EQ(s.slot, 1);
  // Row 1 of the bordered matrix now pairs the seventh error with the five kept ones.
  for (int j = 2; j <= 6; ++j) EXPECT_NEAR(s.emat(1 + 20 * (j - 1)), dotp(errors[6], errors[j - 1]), 1e-12);
}

TEST_F(Pulay, CommutingMatricesLeaveTheFockMatrixAlone) {
  Stores s;
  Array1<double> f = random_packed(7), p(linear);
  // The unit matrix commutes with any F, so the error is exactly zero and offers nothing to
  // extrapolate from.
  for (int i = 1; i <= n; ++i) p(ipack(i, i)) = 1.0;
  const Array1<double> f0 = f;
  call(f, p, s);
  call(f, p, s);
  EXPECT_EQ(s.pl, 0.0);
  for (int k = 1; k <= linear; ++k) EXPECT_EQ(f(k), f0(k));
}

TEST_F(Pulay, RepeatedErrorRestartsTheHistory) {
  Stores s;
  Array1<double> f = random_packed(8), p = random_packed(9);
  const Array1<double> f0 = f;
  call(f, p, s);
  f = f0;
  // Two equal errors make a = b = c, so a - 2b + c is zero and no weights exist. The Fock matrix
  // must come back unchanged and the history be marked for a restart.
  call(f, p, s);
  EXPECT_TRUE(s.start);
  for (int k = 1; k <= linear; ++k) EXPECT_EQ(f(k), f0(k));
  call(f, p, s);
  EXPECT_EQ(s.filled, 1);
}

TEST_F(Pulay, SmallStoresHoldFewerCycles) {
  Stores s;
  for (int call_no = 1; call_no <= 5; ++call_no) {
    Array1<double> f = random_packed(50 + call_no), p = random_packed(60 + call_no);
    // 3 * 15 + 2 = 47 values hold three whole matrices; the two spare values are not used. Five
    // calls write slots 1, 2, 3, 1, 2.
    call(f, p, s, 3 * linear + 2);
  }
  EXPECT_EQ(s.filled, 3);
  EXPECT_EQ(s.slot, 2);
}

TEST_F(Pulay, StoresOfTheJobSetUpStartAtZero) {
  // The per-job set-up hands the converger stores that hold no stale values.
  molkst_c::vorlan = false;
  // UHF is switched on so that the beta histories are allocated and can be checked too.
  molkst_c::uhf = true;
  molkst_c::norbs = n;
  molkst_c::mpack = linear;
  molkst_c::numat = 2;
  molkst_c::natoms = 2;
  molkst_c::nvar = 1;
  molkst_c::l123 = 1;
  molkst_c::n2elec = 10;
  molkst_c::karerr = false;
  setup_karvo_arrays(2, 0);
  ASSERT_FALSE(molkst_c::karerr);
  // The density histories hold mpack (pold) and norbs (pold2) values; the
  // SCF grows them to the converger's stores when it first uses Pulay.
  for (auto* a : {&iter_c::pold, &iter_c::pold2, &iter_c::pold3, &iter_c::pbold, &iter_c::pbold2, &iter_c::pbold3}) {
    ASSERT_GE(a->size(), static_cast<std::size_t>(n));
    for (double x : *a) EXPECT_EQ(x, 0.0);
  }
  EXPECT_GE(iter_c::pold.size(), static_cast<std::size_t>(linear));
  EXPECT_GE(iter_c::pbold.size(), static_cast<std::size_t>(linear));
  // Large enough for the 20 by 20 matrix of error products.
  EXPECT_GE(iter_c::pold3.size(), 400u);
  molkst_c::uhf = false;
}

TEST(PulayKernels, InverseWithDeterminant) {
  struct Case {
    const char* what;
    int n;
    std::vector<double> a, inverse;
    double det;
  };
  const Case cases[] = {
      {"identity", 2, {1, 0, 0, 1}, {1, 0, 0, 1}, 1.0},
      {"determinant capped", 3, {1e5, 0, 0, 0, 1e5, 0, 0, 0, 1e5}, {1e-5, 0, 0, 0, 1e-5, 0, 0, 0, 1e-5}, 1.0e10},
      {"exchange needed", 2, {0, 1, 1, 0}, {0, 1, 1, 0}, -1.0},
      {"general", 2, {4, 2, 7, 6}, {0.6, -0.2, -0.7, 0.4}, 10.0},
  };
  for (const Case& t : cases) {
    std::vector<double> a = t.a;
    double det = 0.0;
    // Inverts in place, so the work is done on a copy and the table entry stays intact.
    osinv(View1<double>(a.data(), a.size()), t.n, det);
    // The determinant stops growing at a cap: three factors of 1e5 would give 1e15, but 1e10 is
    // expected. The general case gives 4 * 6 - 2 * 7 = 10.
    EXPECT_NEAR(det, t.det, 1e-9 * std::fabs(t.det)) << t.what;
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], t.inverse[k], 1e-14) << t.what;
  }
  // A pivot this small counts as singular: the determinant becomes 0 and the matrix is left as it
  // was. Starting det at 1 shows that osinv really sets it.
  double small = 5.0e-9, det = 1.0;
  osinv(View1<double>(&small, 1), 1, det);
  EXPECT_EQ(det, 0.0);
  EXPECT_EQ(small, 5.0e-9);
}

}  // namespace
}  // namespace karvo::test
