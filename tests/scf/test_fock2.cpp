// The two-electron part of the Fock matrix against the defining sums.
#include <gtest/gtest.h>

#include <random>

#include "model.h"

namespace karvo::test {
namespace {

// A molecule of atoms with the given orbital counts, a random store in the
// layout of the integral set-up, and random symmetric densities.
struct System {
  std::vector<int> counts;
  int norbs = 0;
  Array1<int> nfirst, nlast;
  Array1<double> w, ptot, p, f0;
  std::vector<long> pair_offset;  // offset of block (i, j), j < i, index i*n+j
  std::vector<long> one_offset;   // offset of the one-centre block of i
};

int dcount(int n) { return n * (n + 1) / 2; }
int packed(int x, int y) { return x >= y ? x * (x - 1) / 2 + y : y * (y - 1) / 2 + x; }

System make_system(const std::vector<int>& counts, bool one_centre, unsigned seed) {
  System s;
  s.counts = counts;
  const int na = static_cast<int>(counts.size());
  s.nfirst.allocate(na);
  s.nlast.allocate(na);
  for (int i = 1; i <= na; ++i) {
    s.nfirst(i) = s.norbs + 1;
    s.norbs += counts[i - 1];
    s.nlast(i) = s.norbs;
  }
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  s.pair_offset.assign(na * na, -1);
  s.one_offset.assign(na, -1);
  std::vector<double> store;
  for (int i = 0; i < na; ++i) {
    for (int j = 0; j < i; ++j) {
      s.pair_offset[i * na + j] = static_cast<long>(store.size());
      for (int k = 0; k < dcount(counts[i]) * dcount(counts[j]); ++k) store.push_back(u(gen));
    }
    if (one_centre) {
      s.one_offset[i] = static_cast<long>(store.size());
      for (int k = 0; k < dcount(counts[i]) * dcount(counts[i]); ++k) store.push_back(u(gen));
    }
  }
  s.w.allocate(static_cast<long>(store.size()) + 1);
  for (std::size_t k = 0; k < store.size(); ++k) s.w(k + 1) = store[k];
  const int mp = dcount(s.norbs);
  s.ptot.allocate(mp);
  s.p.allocate(mp);
  s.f0.allocate(mp);
  for (int k = 1; k <= mp; ++k) s.ptot(k) = u(gen), s.p(k) = u(gen), s.f0(k) = u(gen);
  molkst_c::norbs = s.norbs;
  molkst_c::mpack = mp;
  molkst_c::id = 0;
  molkst_c::numat = na;
  return s;
}

// The Fock matrix from the defining sums over full orbital squares.
Array1<double> reference(const System& s, bool one_centre) {
  const int na = static_cast<int>(s.counts.size());
  Array1<double> f = s.f0;
  auto P = [&](const Array1<double>& m, int x, int y) { return m(packed(x, y)); };
  for (int a = 0; a < na; ++a) {
    const int ia = s.nfirst(a + 1), ib = s.nlast(a + 1);
    for (int b = 0; b < a; ++b) {
      const int ja = s.nfirst(b + 1), jb = s.nlast(b + 1), db = dcount(s.counts[b]);
      auto v = [&](int mu, int nu, int la, int si) {
        const int pp = packed(mu - ia + 1, nu - ia + 1), qq = packed(la - ja + 1, si - ja + 1);
        return s.w(s.pair_offset[a * na + b] + (pp - 1) * db + qq);
      };
      for (int mu = ia; mu <= ib; ++mu)
        for (int nu = ia; nu <= mu; ++nu)
          for (int la = ja; la <= jb; ++la)
            for (int si = ja; si <= jb; ++si) f(packed(mu, nu)) += P(s.ptot, la, si) * v(mu, nu, la, si);
      for (int la = ja; la <= jb; ++la)
        for (int si = ja; si <= la; ++si)
          for (int mu = ia; mu <= ib; ++mu)
            for (int nu = ia; nu <= ib; ++nu) f(packed(la, si)) += P(s.ptot, mu, nu) * v(mu, nu, la, si);
      for (int mu = ia; mu <= ib; ++mu)
        for (int la = ja; la <= jb; ++la)
          for (int nu = ia; nu <= ib; ++nu)
            for (int si = ja; si <= jb; ++si) f(packed(mu, la)) -= P(s.p, nu, si) * v(mu, nu, la, si);
    }
    if (one_centre) {
      const int d = dcount(s.counts[a]);
      auto W = [&](int r, int c) { return s.w(s.one_offset[a] + (c - 1) * d + r); };
      auto loc = [&](int x, int y) { return packed(x - ia + 1, y - ia + 1); };
      for (int mu = ia; mu <= ib; ++mu)
        for (int nu = ia; nu <= mu; ++nu)
          for (int k = ia; k <= ib; ++k)
            for (int l = ia; l <= ib; ++l)
              f(packed(mu, nu)) += P(s.ptot, k, l) * W(loc(mu, nu), loc(k, l)) - P(s.p, k, l) * W(loc(nu, k), loc(mu, l));
    }
  }
  return f;
}

void expect_same(const Array1<double>& got, const Array1<double>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 1; k <= got.size(); ++k) EXPECT_NEAR(got(k), want(k), 1e-12) << what << " element " << k;
}

TEST(Fock2, EveryPairKernelGivesTheDefiningSums) {
  // sp-sp, sp-s, s-sp, s-s, and d atoms with every partner.
  struct Case {
    const char* what;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {"sp and s atoms", {4, 1, 4, 1, 1, 4}},
      {"d atoms", {9, 4, 1, 9, 1, 9}},
  };
  for (const Case& t : cases) {
    System s = make_system(t.counts, true, 17u);
    ++molkst_c::numcal;
    Array1<double> f = s.f0;
    int numat = static_cast<int>(t.counts.size());
    fock2(f, s.ptot, s.p, s.w, s.w, s.w, numat, s.nfirst, s.nlast, 2);
    expect_same(f, reference(s, true), t.what);
  }
}

TEST(Fock2, NegativeAtomCountPairsTwoAtomsOnly) {
  System s = make_system({4, 1}, false, 23u);
  ++molkst_c::numcal;
  Array1<double> f = s.f0;
  int numat = -2;
  fock2(f, s.ptot, s.p, s.w, s.w, s.w, numat, s.nfirst, s.nlast, 1);
  EXPECT_EQ(numat, 2);
  expect_same(f, reference(s, false), "pair only");
}

TEST(Fock2, HydrogenMolecule) {
  System s = make_system({1, 1}, true, 29u);
  s.w(1) = 12.0;  // (ss|ss) of atom 1
  s.w(2) = 8.0;   // pair
  s.w(3) = 12.0;  // atom 2
  s.ptot(1) = 1.0, s.ptot(2) = 0.9, s.ptot(3) = 1.0;
  for (int k = 1; k <= 3; ++k) s.p(k) = 0.5 * s.ptot(k), s.f0(k) = 0.0;
  ++molkst_c::numcal;
  Array1<double> f = s.f0;
  int numat = 2;
  fock2(f, s.ptot, s.p, s.w, s.w, s.w, numat, s.nfirst, s.nlast, 2);
  EXPECT_DOUBLE_EQ(f(1), 1.0 * 8.0 + 0.5 * 1.0 * 12.0);
  EXPECT_DOUBLE_EQ(f(2), -0.5 * 0.9 * 8.0);
  EXPECT_DOUBLE_EQ(f(3), 1.0 * 8.0 + 0.5 * 1.0 * 12.0);
}

TEST(Fock2, WorkArraysFollowTheAtomCount) {
  // A call with fewer atoms, then one with more in the same calculation,
  // then a release; each later call still gives the defining sums.
  System small = make_system({4, 1}, true, 31u);
  ++molkst_c::numcal;
  Array1<double> f = small.f0;
  int numat = 2;
  fock2(f, small.ptot, small.p, small.w, small.w, small.w, numat, small.nfirst, small.nlast, 2);
  System big = make_system({4, 1, 9, 4, 4, 1, 1}, true, 37u);
  f = big.f0;
  numat = 7;
  fock2(f, big.ptot, big.p, big.w, big.w, big.w, numat, big.nfirst, big.nlast, 2);
  expect_same(f, reference(big, true), "after more atoms");
  fock2_release();
  EXPECT_FALSE(common_arrays_c::ptot2.allocated());
  EXPECT_FALSE(common_arrays_c::ifact.allocated());
  f = big.f0;
  fock2(f, big.ptot, big.p, big.w, big.w, big.w, numat, big.nfirst, big.nlast, 2);
  expect_same(f, reference(big, true), "after release");
}

TEST(Fock2, PeriodicKernelMatchesTheMoleculeAwayFromSelfPairs) {
  // With zero self-pair blocks and the exchange store equal to the Coulomb
  // store, a periodic system gives the molecular result.
  const std::vector<int> counts = {4, 1, 4};
  System mol = make_system(counts, true, 41u);
  ++molkst_c::numcal;
  Array1<double> fmol = mol.f0;
  int numat = 3;
  fock2(fmol, mol.ptot, mol.p, mol.w, mol.w, mol.w, numat, mol.nfirst, mol.nlast, 2);
  // The periodic store: for each atom its pairs with j < i, the self pair, then the one-centre block.
  std::vector<double> store;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < i; ++j) {
      const long off = mol.pair_offset[i * 3 + j];
      for (int k = 1; k <= dcount(counts[i]) * dcount(counts[j]); ++k) store.push_back(mol.w(off + k));
    }
    for (int k = 0; k < dcount(counts[i]) * dcount(counts[i]); ++k) store.push_back(0.0);
    for (int k = 1; k <= dcount(counts[i]) * dcount(counts[i]); ++k) store.push_back(mol.w(mol.one_offset[i] + k));
  }
  Array1<double> w(static_cast<long>(store.size()));
  for (std::size_t k = 0; k < store.size(); ++k) w(k + 1) = store[k];
  molkst_c::id = 1;
  ++molkst_c::numcal;
  Array1<double> fper = mol.f0;
  fock2(fper, mol.ptot, mol.p, w, w, w, numat, mol.nfirst, mol.nlast, 2);
  expect_same(fper, fmol, "periodic");
  // A single s atom with its images: the self pair adds its Coulomb term only.
  System one = make_system({1}, false, 43u);
  molkst_c::id = 1;
  ++molkst_c::numcal;
  Array1<double> w1(2);
  w1(1) = 5.0;  // self pair
  w1(2) = 11.0; // one-centre
  Array1<double> f1 = one.f0;
  numat = 1;
  fock2(f1, one.ptot, one.p, w1, w1, w1, numat, one.nfirst, one.nlast, 2);
  EXPECT_NEAR(f1(1), one.f0(1) + 5.0 * one.ptot(1) + 11.0 * (one.ptot(1) - one.p(1)), 1e-14);
  // An sp atom with its images, only the integral of its (px s)
  // distribution with the same distribution of the images: the Coulomb
  // energy of the cell is 1/2 sum over images of the four orderings of
  // px s and s px on both sides, 2 P(px,s)^2 w; its derivative with
  // respect to the packed element is 4 P w, so the element gains 2 P w.
  System sp = make_system({4}, false, 47u);
  molkst_c::id = 1;
  ++molkst_c::numcal;
  Array1<double> w4(200);
  w4.fill(0.0);
  w4(12) = 3.0;  // (px s | px s) of the self pair; the one-centre block stays zero
  Array1<double> f4(10);
  f4.fill(0.0);
  numat = 1;
  fock2(f4, sp.ptot, sp.p, w4, w4, View1<const double>(Array1<double>(200)), numat, sp.nfirst, sp.nlast, 2);
  for (int k = 1; k <= 10; ++k) EXPECT_NEAR(f4(k), k == 2 ? 2.0 * 3.0 * sp.ptot(2) : 0.0, 1e-14) << k;
  molkst_c::id = 0;
}

}  // namespace
}  // namespace karvo::test
