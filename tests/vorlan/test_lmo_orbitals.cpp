// What is made from the LMOs and done to them outside the housekeeping:
// canonical orbitals, re-localisation, the occupied-virtual rotation, the
// re-orthogonalisation and the LMO print.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "lmo_fixture.h"
#include "program_run.h"

namespace karvo::test {
namespace {

using Vec = std::vector<double>;

class LmoOrbitals : public LmoStoreTest {
 protected:
  // Five atoms, 11 orbitals, 6 electrons; a dense symmetric Fock matrix.
  void set_up(const std::string& keywords = "") {
    molecule({4, 1, 1, 4, 1}, 6, keywords);
    const int n = molkst_c::norbs;
    dense.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        dense[a + n * b] = a == b ? -12.0 + 2.0 * a : -1.5 * std::cos(1.3 * a + 0.7 * b) - 1.5 * std::cos(1.3 * b + 0.7 * a);
    to_pairs(dense, common_arrays_c::f);
  }
  // Orthonormal vectors: Gram-Schmidt of smooth starting vectors, then of
  // the unit vectors for the rest.
  std::vector<Vec> basis() const {
    const int n = molkst_c::norbs;
    std::vector<Vec> v;
    auto add = [&](Vec x) {
      for (const Vec& u : v) {
        const double d = std::inner_product(u.begin(), u.end(), x.begin(), 0.0);
        for (int k = 0; k < n; ++k) x[k] -= d * u[k];
      }
      const double len = std::sqrt(std::inner_product(x.begin(), x.end(), x.begin(), 0.0));
      if (len < 1e-6) return;
      for (double& e : x) e /= len;
      v.push_back(x);
    };
    for (int k = 0; k < vorlan_c::noccupied; ++k) {
      Vec x(n);
      for (int m = 0; m < n; ++m) x[m] = std::sin(0.9 * (k + 1) * (m + 1)) + (m == 3 * k ? 2.0 : 0.0);
      add(x);
    }
    for (int m = 0; m < n && static_cast<int>(v.size()) < n; ++m) {
      Vec x(n, 0.0);
      x[m] = 1.0;
      add(x);
    }
    return v;
  }
  // Set LMO l of a store to the vector x over all atoms, atoms in the order given.
  static void put(LmoStore s, int l, const Vec& x, const std::vector<int>& order) {
    long pos = s.ncm(l);
    s.nc(l) = static_cast<int>(order.size());
    for (std::size_t q = 0; q < order.size(); ++q) {
      const int a = order[q];
      s.ic(s.nn(l) + q + 1) = a;
      for (int m = 1; m <= vorlan_c::iorbs(a); ++m) s.c(pos + m) = x[common_arrays_c::nfirst(a) + m - 2];
      pos += vorlan_c::iorbs(a);
    }
  }
  // LMOs over all atoms from the basis (occupied first), atom orders varied.
  void spread_lmos(const std::vector<Vec>& v) {
    const std::vector<int> all = {1, 2, 3, 4, 5};
    std::vector<std::vector<int>> occ(vorlan_c::noccupied, all), vir(vorlan_c::nvirtual, all);
    lmos(occ, vir, 0, 0);
    for (int k = 1; k <= vorlan_c::noccupied; ++k) {
      std::vector<int> order = all;
      std::rotate(order.begin(), order.begin() + k % 5, order.end());
      put(occupied_store(), k, v[k - 1], order);
    }
    for (int k = 1; k <= vorlan_c::nvirtual; ++k) {
      std::vector<int> order(all.rbegin(), all.rend());
      std::rotate(order.begin(), order.begin() + k % 5, order.end());
      put(virtual_store(), k, v[vorlan_c::noccupied + k - 1], order);
    }
  }
  Vec times_f(const Vec& x) const {
    const int n = molkst_c::norbs;
    Vec y(n, 0.0);
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b) y[a] += dense[a + n * b] * x[b];
    return y;
  }
  // The canonical vectors of a subspace: orthonormal, in the subspace, and
  // eigenvectors of the projected Fock matrix with the energies given (to
  // the eigensolver's lift of its diagonal, i x 1e-10).
  void expect_canonical(const std::vector<Vec>& space, const double* vectors, const double* eig) const {
    const int n = molkst_c::norbs, m = static_cast<int>(space.size());
    double trace = 0.0, sum = 0.0;
    for (const Vec& u : space) {
      const Vec fu = times_f(u);
      trace += std::inner_product(u.begin(), u.end(), fu.begin(), 0.0);
    }
    for (int k = 0; k < m; ++k) {
      Vec v(vectors + static_cast<long>(n) * k, vectors + static_cast<long>(n) * (k + 1));
      sum += eig[k];
      if (k > 0) {
        EXPECT_LE(eig[k - 1], eig[k] + 1e-12);
      }
      Vec fv = times_f(v), proj(n, 0.0), pv(n, 0.0);
      for (const Vec& u : space) {
        const double d = std::inner_product(u.begin(), u.end(), fv.begin(), 0.0);
        const double e = std::inner_product(u.begin(), u.end(), v.begin(), 0.0);
        for (int q = 0; q < n; ++q) proj[q] += d * u[q], pv[q] += e * u[q];
      }
      for (int q = 0; q < n; ++q) {
        EXPECT_NEAR(proj[q], eig[k] * v[q], 1e-8) << k;
        EXPECT_NEAR(pv[q], v[q], 1e-10) << k;
      }
      EXPECT_NEAR(std::inner_product(v.begin(), v.end(), v.begin(), 0.0), 1.0, 1e-10);
    }
    EXPECT_NEAR(sum, trace, 1e-8);
  }
  Vec dense;
};

TEST_F(LmoOrbitals, CanonicalOrbitalsDiagonaliseTheFockMatrixOverEachSet) {
  set_up("VECTORS(2,3)");
  const std::vector<Vec> v = basis();
  spread_lmos(v);
  const std::vector<Vec> occ(v.begin(), v.begin() + vorlan_c::noccupied), vir(v.begin() + vorlan_c::noccupied, v.end());
  karvo::eigen(false, true);
  ASSERT_FALSE(molkst_c::karerr);
  // The last pass leaves the virtual vectors in c; their energies follow
  // the occupied ones in eigs.
  expect_canonical(vir, common_arrays_c::c.data(), common_arrays_c::eigs.data() + vorlan_c::noccupied);
  std::vector<double> vec(static_cast<std::size_t>(molkst_c::norbs) * occ.size()), eig(occ.size());
  using namespace vorlan_c;
  lmo_to_eigenvectors(noccupied, ncf, nncf, ncocc, icocc, cocc, eig.data(), vec.data());
  expect_canonical(occ, vec.data(), eig.data());
  for (int k = 1; k <= noccupied; ++k) EXPECT_DOUBLE_EQ(common_arrays_c::eigs(k), eig[k - 1]);
  // VECTORS(2,3): the two highest occupied, the three lowest virtual.
  const auto lines = test_support::lines_of(out.text());
  int roots = 0;
  for (const auto& l : lines)
    if (l.rfind("    Root No.", 0) == 0) {
      ++roots;
      EXPECT_EQ(l, roots == 1 ? "    Root No.     2       3  " : "    Root No.     4       5       6  ");
    }
  EXPECT_EQ(roots, 2);
  test_support::expect_in_order(lines, {"  Occupied Orbitals", " S   C     1", " Pz  C     1", " S   H     2",
                                        "  Virtual Orbitals", " S   H     5"},
                                out.text());
}

TEST_F(LmoOrbitals, PrintCountsFromTheKeywords) {
  struct Case {
    const char* keywords;
    int occ, vir;
  };
  for (const Case& c : {Case{"VECTORS", 3, 8}, Case{"VECTORS(3,0)", 3, 0}, Case{"VECTORS=(1:2)", 1, 2},
                        Case{"ALLVEC VECTORS(1)", 3, 8}, Case{"VECTORS(500,500)", 3, 8}, Case{"VECTORS(2)", 2, 8}}) {
    set_up(c.keywords);
    spread_lmos(basis());
    OutputFile log{"counts"};
    karvo::eigen(false, true);
    // Each printed orbital has one coefficient per line: count the columns
    // of the first atomic-orbital line of each pass.
    const auto lines = test_support::lines_of(log.text());
    int columns[2] = {0, 0}, pass = -1;
    for (const auto& l : lines) {
      if (l == "  Occupied Orbitals") pass = 0;
      if (l == "  Virtual Orbitals") pass = 1;
      if (pass >= 0 && l.rfind(" S   C     1", 0) == 0) columns[pass] += static_cast<int>((l.size() - 13) / 8);
    }
    EXPECT_EQ(columns[0], c.occ) << c.keywords;
    EXPECT_EQ(columns[1], c.vir) << c.keywords;
  }
}

TEST_F(LmoOrbitals, RelocalisationRecoversLocalOrbitals) {
  // Two local orbitals, on atoms 1-2 and 4-5, mixed at 45 degrees; both
  // LMOs list all five atoms (atom 3 carries nothing).
  set_up();
  const int n = molkst_c::norbs;
  Vec a(n, 0.0), b(n, 0.0);
  for (int q = 0; q < 5; ++q) a[q] = 0.3 + 0.1 * q;   // atoms 1 and 2
  for (int q = 6; q < 11; ++q) b[q] = 0.5 - 0.07 * q;  // atoms 4 and 5
  for (Vec* x : {&a, &b}) {
    const double len = std::sqrt(std::inner_product(x->begin(), x->end(), x->begin(), 0.0));
    for (double& e : *x) e /= len;
  }
  std::vector<Vec> v = basis();
  for (int q = 0; q < n; ++q) {
    v[0][q] = (a[q] + b[q]) / std::sqrt(2.0);
    v[1][q] = (a[q] - b[q]) / std::sqrt(2.0);
    v[2][q] = q == 5 ? 1.0 : 0.0;
  }
  spread_lmos(v);
  local_for_vorlan("OCCUPIED");
  ASSERT_FALSE(molkst_c::karerr);
  const auto now = lmos_of(occupied_store());
  // Each of the first two LMOs is now +-a or +-b: its weight on one side.
  for (int l = 0; l < 2; ++l) {
    double left = 0.0, right = 0.0;
    long pos = 0;
    for (int atom : now[l].atoms) {
      for (int m = 0; m < vorlan_c::iorbs(atom); ++m) (atom <= 2 ? left : right) += now[l].c[pos + m] * now[l].c[pos + m];
      pos += vorlan_c::iorbs(atom);
    }
    EXPECT_NEAR(std::max(left, right), 1.0, 1e-8) << l;
    EXPECT_NEAR(std::min(left, right), 0.0, 1e-8) << l;
  }
  // The virtual set and a bad label.
  const auto vir = lmos_of(virtual_store());
  local_for_vorlan("OCCUPIEDX");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(out.has(" Error"));
  EXPECT_EQ(lmos_of(virtual_store()), vir);
}

TEST_F(LmoOrbitals, RotationRemovesTheOccupiedVirtualCoupling) {
  // Occupied LMO 1 on atoms 1-2, virtual LMO 1 on atoms 1-2 and atom 3:
  // the rotation zeroes their coupling, and the occupied LMO takes atom 3.
  set_up("DAMP=1.0");
  using namespace vorlan_c;
  const std::vector<Vec> v = basis();
  std::vector<std::vector<int>> occ = {{1, 2}, {4}, {5}}, vir(nvirtual, std::vector<int>{4});
  vir[0] = {1, 2, 3};
  for (std::size_t k = 1; k < vir.size(); ++k) vir[k] = {k % 2 ? 4 : 5};
  lmos(occ, vir, 4, 12);
  // The occupied LMO mostly on the lowest orbital (carbon s), the virtual
  // one mostly on atom 3 (a high diagonal element).
  auto shape = [&](std::vector<double> x) {
    double len = 0.0;
    for (double e : x) len += e * e;
    for (double& e : x) e /= std::sqrt(len);
    return x;
  };
  const Vec co = shape({0.9, 0.1, 0.1, 0.1, 0.1}), cv = shape({0.1, 0.2, 0.1, 0.1, 0.1, 0.9});
  auto place = [&]() {
    for (int q = 0; q < 5; ++q) cocc(ncocc(1) + q + 1) = co[q];
    for (int q = 0; q < 6; ++q) cvir(ncvir(1) + q + 1) = cv[q];
  };
  place();
  // Pair weights: every block counts.
  common_arrays_c::p.allocate_fill(1.0, molkst_c::mpack);
  fmo_dim = 100;
  fmo.allocate_fill(0.0, fmo_dim);
  ifmo.allocate_fill(0, 2, fmo_dim);
  nfmo.allocate_fill(0, molkst_c::norbs);
  thresh = 1.0e-8;
  shift = 0.0;
  tiny = 0.0;
  molkst_c::numcal = 900;
  Array1<double> ws(molkst_c::norbs), aw(molkst_c::norbs), ew(icocc_dim), norms(molkst_c::numat), s1(molkst_c::norbs),
      s2(molkst_c::norbs);
  Array1<int> marks(molkst_c::numat), omap(molkst_c::numat);
  marks.fill(0);
  norms.fill(0.0);
  View1<double> eigv = View1<double>(common_arrays_c::eigs).from(noccupied + 1);
  auto coupling = [&]() {
    const Vec x = dense_of(lmos_of(occupied_store())[0]), fy = times_f(dense_of(lmos_of(virtual_store())[0]));
    return std::inner_product(x.begin(), x.end(), fy.begin(), 0.0);
  };
  const double before = coupling();
  int n = fmo_dim;
  diagg1(common_arrays_c::f, noccupied, nvirtual, eigv, ws, marks, ifmo, fmo, fmo_dim, n, 0, aw, ew, norms);
  ASSERT_GE(n, 1);
  EXPECT_EQ(ifmo(1, 1), 1);
  EXPECT_EQ(ifmo(2, 1), 1);
  EXPECT_NEAR(fmo(1), before, 1e-12);
  ASSERT_LT(common_arrays_c::eigs(1), eigv(1));
  // Only the pair (1, 1) is rotated.
  n = 1;
  diagg2(noccupied, nvirtual, eigv, omap, marks, n, 0, s1, s2);
  EXPECT_GT(std::abs(before), 0.1);
  EXPECT_NEAR(coupling(), 0.0, 1e-12);
  EXPECT_EQ(lmos_of(occupied_store())[0].atoms, (std::vector<int>{1, 2, 3}));
  EXPECT_GT(sumb, 0.0);
  // With no room behind the occupied LMO the rotation is undone exactly.
  lmos(occ, vir, 0, 0);
  place();
  const auto o0 = lmos_of(occupied_store()), v0 = lmos_of(virtual_store());
  molkst_c::numcal = 901;
  n = fmo_dim;
  diagg1(common_arrays_c::f, noccupied, nvirtual, eigv, ws, marks, ifmo, fmo, fmo_dim, n, 0, aw, ew, norms);
  n = 1;
  diagg2(noccupied, nvirtual, eigv, omap, marks, n, 0, s1, s2);
  EXPECT_EQ(lmos_of(occupied_store()), o0);
  EXPECT_EQ(lmos_of(virtual_store()), v0);
  // Stuck at one rejection in two calls running, the next call halves 1 - c
  // until the rotation fits: atom 3 then stays out of the occupied LMO, and
  // every attempt adds its sine to sumb.
  n = 1;
  diagg2(noccupied, nvirtual, eigv, omap, marks, n, 0, s1, s2);
  EXPECT_EQ(lmos_of(occupied_store()), o0);
  const double one_attempt = sumb;
  n = 1;
  diagg2(noccupied, nvirtual, eigv, omap, marks, n, 0, s1, s2);
  const auto o1 = lmos_of(occupied_store());
  EXPECT_EQ(o1[0].atoms, (std::vector<int>{1, 2}));
  EXPECT_NE(o1[0].c, o0[0].c);
  EXPECT_EQ(lmos_of(virtual_store())[0].atoms, v0[0].atoms);
  EXPECT_LT(std::abs(coupling()), std::abs(before));
  EXPECT_GT(sumb, one_attempt);
  reset_diagg_state();
}

// The coupling of a bond LMO with a virtual LMO that lacks one of the
// bond's atoms: F c_j on that atom still counts.  Left out, the coupling
// jumped whenever a rotation added the atom to the virtual LMO and the
// housekeeping dropped it again, and cluster SCFs stalled.
TEST_F(LmoOrbitals, CouplingCountsTheBondAtomsTheVirtualLacks) {
  set_up();
  using namespace vorlan_c;
  common_arrays_c::p.allocate_fill(1.0, molkst_c::mpack);
  fmo_dim = 100;
  fmo.allocate_fill(0.0, fmo_dim);
  ifmo.allocate_fill(0, 2, fmo_dim);
  nfmo.allocate_fill(0, molkst_c::norbs);
  shift = 0.0;
  Array1<double> ws(molkst_c::norbs), aw(molkst_c::norbs), norms(molkst_c::numat);
  Array1<int> marks(molkst_c::numat);
  for (const std::vector<int>& virtual_atoms : {std::vector<int>{1, 2, 3}, std::vector<int>{1, 3},
                                               std::vector<int>{3, 1}, std::vector<int>{3, 2}}) {
    SCOPED_TRACE(::testing::PrintToString(virtual_atoms));
    std::vector<std::vector<int>> occ = {{1, 2}, {4}, {5}}, vir(nvirtual, std::vector<int>{4});
    vir[0] = virtual_atoms;
    for (std::size_t k = 1; k < vir.size(); ++k) vir[k] = {k % 2 ? 4 : 5};
    lmos(occ, vir, 4, 12);
    Array1<double> ew(icocc_dim);
    marks.fill(0);
    norms.fill(0.0);
    tiny = 0.0;
    molkst_c::numcal = 910 + static_cast<int>(virtual_atoms.size()) + 10 * virtual_atoms[0];
    View1<double> eigv = View1<double>(common_arrays_c::eigs).from(noccupied + 1);
    int n = fmo_dim;
    diagg1(common_arrays_c::f, noccupied, nvirtual, eigv, ws, marks, ifmo, fmo, fmo_dim, n, 0, aw, ew, norms);
    const Vec x = dense_of(lmos_of(occupied_store())[0]), fy = times_f(dense_of(lmos_of(virtual_store())[0]));
    int entry = 0;
    for (int q = 1; q <= n; ++q)
      if (ifmo(1, q) == 1 && ifmo(2, q) == 1) entry = q;
    ASSERT_GT(entry, 0);
    EXPECT_NEAR(fmo(entry), std::inner_product(x.begin(), x.end(), fy.begin(), 0.0), 1e-12);
    reset_diagg_state();
  }
}

TEST_F(LmoOrbitals, ReorthogonalisationRemovesFirstOrderOverlaps) {
  set_up();
  using namespace vorlan_c;
  std::vector<Vec> v = basis();
  // Tilt occupied LMO 1 towards LMO 2 and virtual 1 towards occupied 3.
  const int n = molkst_c::norbs;
  for (int q = 0; q < n; ++q) {
    v[0][q] += 1.0e-3 * v[1][q];
    v[3][q] += 2.0e-3 * v[2][q];
  }
  spread_lmos(v);
  thresh = 1.0e-9;
  Array1<double> work(n);
  reorth(work);
  auto overlap = [&](const Lmo& x, const Lmo& y) {
    const Vec a = dense_of(x), b = dense_of(y);
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
  };
  const auto o = lmos_of(occupied_store()), w = lmos_of(virtual_store());
  EXPECT_NEAR(overlap(o[0], o[1]), 0.0, 1e-9);
  EXPECT_NEAR(overlap(w[0], o[2]), 0.0, 1e-9);
  EXPECT_TRUE(out.has(" Total error:")) << out.text();
  // Already orthogonal: nothing changes and the error is zero.
  spread_lmos(basis());
  const auto o2 = lmos_of(occupied_store());
  OutputFile log{"reorth"};
  reorth(work);
  EXPECT_EQ(lmos_of(occupied_store()), o2);
  EXPECT_TRUE(log.has(" Total error:     0.000000000000")) << log.text();
}

TEST_F(LmoOrbitals, PairStorageToPackedTriangle) {
  set_up();
  const int n = molkst_c::norbs;
  Array1<double> packed(n * (n + 1) / 2);
  convert_mat_packed_to_triangle(common_arrays_c::f, packed);
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= a; ++b) EXPECT_EQ(packed(ipack(a, b)), dense[(a - 1) + n * (b - 1)]) << a << " " << b;
}

// Two molecules of two atoms whose facing atoms 2 and 3 are coupled by the
// Fock matrix but by no density: every LMO on either atom is paired.
TEST_F(LmoOrbitals, ContactsWithoutDensityPairTheLmosAcrossThem) {
  using namespace vorlan_c;
  molecule({1, 1, 1, 1}, 4);
  lmos({{1, 2}, {3, 4}}, {{1, 2}, {4, 3}}, 2, 2);
  Vec dense(16, 0.0), density(16, 0.0);
  for (int a = 0; a < 4; ++a) dense[a * 5] = -10.0;
  dense[1 + 4 * 2] = dense[2 + 4 * 1] = -1.2;  // SF = 1.44
  for (int a : {0, 2}) density[a + 4 * (a + 1)] = density[a + 1 + 4 * a] = 0.9;
  to_pairs(dense, common_arrays_c::f);
  to_pairs(density, common_arrays_c::p);
  fmo_dim = 10;
  fmo.allocate_fill(0.0, fmo_dim);
  ifmo.allocate_fill(0, 2, fmo_dim);
  Array1<int> work(4);
  struct Case {
    double limit;
    int capacity, entries;
  };
  for (const Case& c : {Case{1.0, 10, 4}, Case{2.0, 10, 0}, Case{0.1, 3, 3}}) {
    fmo_dim = c.capacity;
    int n = -1;
    hbonds(common_arrays_c::f, noccupied, nvirtual, work, n, c.limit);
    ASSERT_EQ(n, c.entries) << c.limit;
    // Virtual LMO after virtual LMO, each with both occupied ones.
    const int expected[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (int q = 1; q <= n; ++q) {
      EXPECT_EQ(ifmo(1, q), expected[q - 1][0]);
      EXPECT_EQ(ifmo(2, q), expected[q - 1][1]);
      EXPECT_EQ(fmo(q), 0.1);
    }
  }
}

TEST_F(LmoOrbitals, LmoPrintListsTheHeaviestAtoms) {
  molecule({4, 1, 1, 4, 1}, 4);
  lmos({{1, 2}, {4, 5}}, {{1, 2}, {4, 5}, {3}, {1}, {1}, {1}, {4}, {4}, {4}}, 0, 0);
  // Occupied LMO 1: 0.75 on atom 1, 0.25 on atom 2.
  for (int q = 1; q <= 3; ++q) vorlan_c::cocc(q) = 0.5;
  vorlan_c::cocc(4) = 0.0;
  vorlan_c::cocc(5) = 0.5;
  common_arrays_c::eigs(1) = -12.5;
  prtlmo();
  const auto lines = test_support::lines_of(out.text());
  test_support::expect_in_order(lines, {"  LOCALIZED MOLECULAR ORBITALS",
                                        "  LMO   ENERGY    ATOM PSI**2  ATOM PSI**2  ATOM PSI**2  ATOM PSI**2  ATOM PSI**2",
                                        "    1 -12.5000    1  C 7500    2  H 2500", "  LOCALIZED MOLECULAR ORBITALS",
                                        "    3   0.0000    3  H10000"},
                                out.text());
}

}  // namespace
}  // namespace karvo::test
