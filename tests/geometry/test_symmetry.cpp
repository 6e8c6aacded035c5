// Symmetry labels of orbitals, and the symmetry operations of the force
// matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "test_symmetry_fixture.h"

using namespace karvo;
using namespace karvo::symtest;
namespace sc = karvo::symmetry_c;

namespace {

// The tests place small molecules by a rotation and a shift, run the symmetry routines on them and
// compare the results with hand-set labels, counts or invariant matrices. Geometry, operations and
// labels pass between the calls through shared module state, so a molecule must be set before
// symtrz finds its group, and symr must follow symtrz before sympop or symt can use the atom maps.
// One half of the tests names orbitals from their coefficients; the other half uses the operations
// to fill in or symmetrise force matrices and dipole derivatives.
class Symmetry : public ::testing::Test {
 protected:
  void SetUp() override {
    set_keywords("");
    molkst_c::numcal = 1;
  }
  // The error flag is global, so a test that provokes a fault would otherwise leave it raised for
  // the next one.
  void TearDown() override { molkst_c::karerr = false; }
};

// An orbital given in the molecule's own axes: coefficients per atom as
// s, p (x, y, z) and d (x2-y2, xz, z2, yz, xy) of that frame.
struct Orbital {
  double energy;
  // One entry per atom, which may be shorter than nine values; coefficients() pads it with zeros.
  std::vector<std::vector<double>> atoms;
  const char* label;
  // Running count within the label in order of energy, so the second a1 orbital has 2.
  int number;
};

// The d functions as quadratic forms x^T A x of equal norm.
void d_forms(double a[5][3][3]) {
  // With this factor the squared elements of every form sum to 1.5: 2 * 0.75 for the four forms
  // that use h, and 0.25 + 0.25 + 1 for z2.
  const double h = std::sqrt(3.0) / 2.0;
  for (int m = 0; m < 5; ++m)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) a[m][i][j] = 0.0;
  a[0][0][0] = h, a[0][1][1] = -h;
  a[1][0][2] = a[1][2][0] = h;
  a[2][0][0] = a[2][1][1] = -0.5, a[2][2][2] = 1.0;
  a[3][1][2] = a[3][2][1] = h;
  a[4][0][1] = a[4][1][0] = h;
}

// Coefficients of the orbitals in the input frame x = q x_own + shift.
Array2<double> coefficients(const std::vector<Orbital>& orbs, const std::vector<int>& counts, const Mat3& q) {
  int n = 0;
  for (int c : counts) n += c;
  // Rows are atomic functions, atom after atom, and columns are orbitals; both count from 1.
  Array2<double> v(n, static_cast<int>(orbs.size()));
  double a[5][3][3];
  d_forms(a);
  for (std::size_t i = 0; i < orbs.size(); ++i) {
    int row = 0;
    for (std::size_t at = 0; at < counts.size(); ++at) {
      std::vector<double> c = orbs[i].atoms[at];
      // The padding allows {0} to stand for an atom that takes no part, whatever number of
      // functions it has.
      c.resize(9, 0.0);
      v(++row, i + 1) = c[0];
      if (counts[at] > 1) {
        // The p coefficients turn like a vector, so q applies to them but the shift does not; the
        // leading 0 only fills the element field.
        Atom p = apply(q, {0, c[1], c[2], c[3]});
        v(++row, i + 1) = p.x;
        v(++row, i + 1) = p.y;
        v(++row, i + 1) = p.z;
      }
      if (counts[at] > 4) {
        // M = q (sum c_m A_m) q^T, then its components on the A_m.
        double m[3][3] = {};
        // Turning the form on both sides keeps its value at each turned point, because q is
        // orthogonal. The result is again symmetric and traceless, so the five forms can express
        // it completely.
        for (int k = 0; k < 5; ++k)
          for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s)
              for (int t = 0; t < 3; ++t)
                for (int u = 0; u < 3; ++u) m[r][u] += c[4 + k] * q(r + 1, s + 1) * a[k][s][t] * q(u + 1, t + 1);
        for (int k = 0; k < 5; ++k) {
          double x = 0.0;
          for (int r = 0; r < 3; ++r)
            for (int u = 0; u < 3; ++u) x += a[k][r][u] * m[r][u];
          // The forms are orthogonal to each other under this elementwise sum, and each has
          // squared norm 1.5, so the division returns the plain coefficient. With q the identity,
          // c comes back unchanged.
          v(++row, i + 1) = x / 1.5;
        }
      }
    }
  }
  return v;
}

// Labels of the orbitals of a molecule placed by q and shifted.
void label(const Molecule& m, const std::vector<int>& counts, const std::vector<Orbital>& orbs, const Mat3& q,
           double shift) {
  // The molecule must be in place before symtrz, which is handed only coefficients and energies.
  // The three offsets differ, so a shift of 3.7 displaces it by 3.7, -3.7 and 7.4.
  set_molecule(moved(m, q, shift, -shift, 2.0 * shift), counts);
  Array2<double> v = coefficients(orbs, counts, q);
  Array1<double> e(static_cast<int>(orbs.size()));
  for (std::size_t i = 0; i < orbs.size(); ++i) e(i + 1) = orbs[i].energy;
  symtrz(v, e, 1, true);
}

// Normalises the sum or difference of two hydrogen s functions: 0.5 + 0.5 = 1.
const double r2 = 1.0 / std::sqrt(2.0);

// Water in its own axes: C2 along z, the molecule in the yz plane.
std::vector<Orbital> water_sp() {
  // Each orbital has unit norm, as in 0.36 + 2 * 0.32 = 1. The two b2 orbitals mix the same
  // functions and are orthogonal: -0.48 + 2 * 0.24 = 0.
  return {{-40, {{1}, {0}, {0}}, "a1", 1},
          {-25, {{0.6}, {0.8 * r2}, {0.8 * r2}}, "a1", 2},
          {-18, {{0, 0, 0, 1}, {0}, {0}}, "a1", 3},
          {-14, {{0, 1, 0, 0}, {0}, {0}}, "b1", 1},
          {-12, {{0, 0, 0.6, 0}, {0.8 * r2}, {-0.8 * r2}}, "b2", 1},
          {4, {{0, 0, -0.8, 0}, {0.6 * r2}, {-0.6 * r2}}, "b2", 2}};
}
std::vector<Orbital> water_spd() {
  // A unit coefficient on one d function of oxygen; the offset 4 steps over s and the three p
  // functions.
  auto d = [](int k) {
    std::vector<double> c(9, 0.0);
    c[4 + k] = 1.0;
    return c;
  };
  // With the molecule in the yz plane, xz behaves like x (b1), yz like y (b2), xy is a2, and both
  // x2-y2 and z2 are a1.
  return {{-40, {{1}, {0}, {0}}, "a1", 1},          {-30, {{0, 1, 0, 0}, {0}, {0}}, "b1", 1},
          {-29, {{0, 0, 1, 0}, {0}, {0}}, "b2", 1}, {-28, {{0, 0, 0, 1}, {0}, {0}}, "a1", 2},
          {-20, {d(0), {0}, {0}}, "a1", 3},         {-19, {d(1), {0}, {0}}, "b1", 2},
          {-18, {d(2), {0}, {0}}, "a1", 4},         {-17, {d(3), {0}, {0}}, "b2", 2},
          {-16, {d(4), {0}, {0}}, "a2", 1},         {-5, {{0}, {r2}, {r2}}, "a1", 5},
          {-4, {{0}, {r2}, {-r2}}, "b2", 3}};
}

}  // namespace

TEST_F(Symmetry, WaterOrbitalsGetTheirRepresentationsInAnyPlacement) {
  struct Set {
    const char* what;
    std::vector<int> counts;
    std::vector<Orbital> orbitals;
  } sets[] = {{"s and p on oxygen", {4, 1, 1}, water_sp()}, {"s, p and d on oxygen", {9, 1, 1}, water_spd()}};
  for (const Set& s : sets)
    for (const Mat3& q : {tumble(), tumble(2.0, -0.4, 1.3), tumble(0, 0, 0)})
      for (double shift : {0.0, 3.7}) {
        label(water(), s.counts, s.orbitals, q, shift);
        ASSERT_EQ(trim(sc::name), "C2v") << s.what;
        for (std::size_t i = 0; i < s.orbitals.size(); ++i) {
          // Labels are stored blank-padded to four characters, so the expected one is padded
          // before the comparison.
          EXPECT_EQ(sc::namo(i + 1), fixed(s.orbitals[i].label, 4)) << s.what << ", orbital " << i + 1;
          EXPECT_EQ(sc::jndex(i + 1), s.orbitals[i].number) << s.what << ", orbital " << i + 1;
        }
      }
}

TEST_F(Symmetry, WaterOrbitalCharactersAreThoseOfTheTable) {
  Output out("symoir");
  set_keywords("SYMOIR");
  label(water(), {9, 1, 1}, water_spd(), tumble(), 1.0);
  auto lines = out.lines();
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != " Characters of Transform") ++at;
  // This also catches a missing heading: the search then stops at lines.size(), and the loop below
  // would read past the end.
  ASSERT_LT(at + 11, lines.size());
  for (int i = 1; i <= 11; ++i) {
    std::istringstream in(lines[at + i]);
    int number = 0;
    double e, c2, sigma;
    in >> number >> e >> c2 >> sigma;
    EXPECT_EQ(number, i);
    int k = 0;
    // The orbital's row in the character table is looked up by name, with case ignored on both
    // sides; k stays 0 if nothing matches, and that is no valid row.
    for (int j = 1; j <= sc::nirred; ++j)
      if (upper(fixed(sc::jx(j), 4)) == upper(sc::namo(i))) k = j;
    ASSERT_NE(k, 0);
    EXPECT_NEAR(e, sc::group(k, 1), 1e-6) << lines[at + i];
    EXPECT_NEAR(c2, sc::group(k, 2), 1e-6) << lines[at + i];
    EXPECT_NEAR(sigma, sc::group(k, 3), 1e-6) << lines[at + i];
  }
  // The counts per representation close the print.
  EXPECT_EQ(lines.back(), "    5 A1      1 A2      2 B1      3 B2  ");
}

// A degenerate pair is named once as a set; a pair split by more than 0.1
// fits no representation alone.
TEST_F(Symmetry, DegeneratePairsAreNamedAsSets) {
  // Normalises the hydrogen combination (2, -1, -1), since 4 + 1 + 1 = 6. Its partner is (0, 1,
  // -1) times r2, and both are orthogonal to the symmetric sum.
  const double r6 = 1.0 / std::sqrt(6.0);
  auto orbitals = [&](double split) {
    // Labels and numbers stay blank because label() reads only energies and coefficients; the
    // expected values are listed separately below.
    return std::vector<Orbital>{{-30, {{1}, {0}, {0}, {0}}, "", 0},
                                {-20, {{0, 1, 0, 0}, {0}, {0}, {0}}, "", 0},
                                {-20 + split, {{0, 0, 1, 0}, {0}, {0}, {0}}, "", 0},
                                {-15, {{0, 0, 0, 1}, {0}, {0}, {0}}, "", 0},
                                {-12, {{0}, {1 / std::sqrt(3.0)}, {1 / std::sqrt(3.0)}, {1 / std::sqrt(3.0)}}, "", 0},
                                {-10, {{0}, {2 * r6}, {-r6}, {-r6}}, "", 0},
                                {-10, {{0}, {0}, {r2}, {-r2}}, "", 0}};
  };
  label(ammonia(), {4, 1, 1, 1}, orbitals(0.0), tumble(), 0.5);
  ASSERT_EQ(trim(sc::name), "C3v");
  const char* names[] = {"a1  ", "e   ", "e   ", "a1  ", "a1  ", "e   ", "e   "};
  // Both members of a pair carry the number of their set, so the second e pair is 2, 2 and not 3,
  // 4.
  const int numbers[] = {1, 1, 1, 2, 3, 2, 2};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(sc::namo(i), names[i - 1]) << i;
    EXPECT_EQ(sc::jndex(i), numbers[i - 1]) << i;
  }
  label(ammonia(), {4, 1, 1, 1}, orbitals(0.5), tumble(), 0.5);
  EXPECT_EQ(sc::namo(2), "????");
  EXPECT_EQ(sc::namo(3), "????");
  // The unnamed orbitals carry their own positions, 2 and 3, as numbers. They do not count as an e
  // set, so the hydrogen pair further up becomes the first e.
  EXPECT_EQ(sc::jndex(2), 2);
  EXPECT_EQ(sc::jndex(3), 3);
  EXPECT_EQ(sc::namo(4), "a1  ");
  EXPECT_EQ(sc::jndex(4), 2);
  EXPECT_EQ(sc::namo(6), "e   ");
  EXPECT_EQ(sc::jndex(6), 1);
}

TEST_F(Symmetry, WithoutSymmetryEveryOrbitalIsA) {
  // Five different elements rule out any exchange of atoms, and the four ligands do not lie in one
  // plane with the carbon, so only the identity is left.
  const Molecule m{
      {6, 0, 0, 0}, {1, 0.63, 0.63, 0.63}, {9, 0.78, -0.78, -0.78}, {17, -1.02, 1.02, -1.02}, {35, -1.12, -1.12, 1.12}};
  std::vector<Orbital> orbs;
  for (int i = 0; i < 5; ++i) {
    std::vector<std::vector<double>> c(5, std::vector<double>{0.0});
    c[i][0] = 1.0;
    orbs.push_back({-10.0 + i, c, "", 0});
  }
  label(m, {1, 1, 1, 1, 1}, orbs, tumble(), 0.0);
  EXPECT_EQ(trim(sc::name), "C1");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(sc::namo(i), "A   ");
    EXPECT_EQ(sc::jndex(i), i);
  }
}

TEST_F(Symmetry, DFunctionMatricesRepresentTheRotations) {
  // T(s1 s2) = T(s2) T(s1) for proper rotations and reflections alike, and
  // each T is orthogonal.
  Array3<double> t(5, 5, 3);
  // The second operation includes a reflection, so the product rule is tested beyond proper
  // rotations.
  const Mat3 a = tumble(), b = product(tumble(0.7, -0.2, 2.1), matrix({1, 0, 0, 0, 1, 0, 0, 0, -1}));
  Mat3 s = a;
  dtran2(s, t, 1);
  s = b;
  dtran2(s, t, 2);
  s = product(a, b);
  dtran2(s, t, 3);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      double ts = 0.0, ortho = 0.0;
      for (int k = 1; k <= 5; ++k) {
        // The factors stand in reverse order to product(a, b); swapping them would test a
        // different rule, since these operations do not commute in general.
        ts += t(i, k, 2) * t(k, j, 1);
        ortho += t(k, i, 2) * t(k, j, 2);
      }
      EXPECT_NEAR(t(i, j, 3), ts, 1e-12) << i << "," << j;
      EXPECT_NEAR(ortho, i == j ? 1.0 : 0.0, 1e-12);
    }
  // z -> -z changes the sign of xz and yz only.
  s = matrix({1, 0, 0, 0, 1, 0, 0, 0, -1});
  dtran2(s, t, 1);
  const double want[5] = {1, -1, 1, -1, 1};
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) EXPECT_NEAR(t(i, j, 1), i == j ? want[i - 1] : 0.0, 1e-14);
}

// ---- Operations of the force calculation ----

namespace {

// Operations of the force calculation for the molecule.
void force_operations(const Molecule& m) {
  // The order matters: symtrz finds the group of the molecule just set, and symr then builds the
  // operations and atom maps from it. The views are empty because no orbitals are involved.
  set_molecule(m);
  symtrz(View2<const double>(), View1<const double>(), 2, false);
  symr();
}

double packed_at(const std::vector<double>& f, int i, int j) {
  // Only the lower triangle is stored, so (1, 2) is read from (2, 1). The position from ipack
  // counts from 1, hence the subtraction.
  return i >= j ? f[ipack(i, j) - 1] : f[ipack(j, i) - 1];
}

// Dipole derivatives with the symmetry of the current (centred) molecule.
Array2<double> invariant_dipoles() {
  const int n = molkst_c::numat;
  Array2<double> d(3, 3 * n);
  for (int a = 1; a <= n; ++a) {
    // The derivative is a multiple of the unit matrix that depends on the element, plus a
    // projection on the direction from the centre. Equivalent atoms share the first, and the
    // second turns with the atom. An atom at the centre, such as carbon in methane, has no
    // direction and keeps only the first part.
    double s[3], rho = 0.0;
    for (int k = 0; k < 3; ++k) {
      s[k] = common_arrays_c::coord(k + 1, a);
      rho += s[k] * s[k];
    }
    for (int p = 1; p <= 3; ++p)
      for (int q = 1; q <= 3; ++q)
        d(p, 3 * a - 3 + q) = (p == q ? 0.3 + 0.02 * common_arrays_c::nat(a) : 0.0) +
                              (rho > 1e-12 ? 0.5 * s[p - 1] * s[q - 1] / rho : 0.0);
  }
  return d;
}

// Largest deviation of the matrix from its images under the operations.
double asymmetry(const std::vector<double>& f) {
  const int n = molkst_c::numat;
  double worst = 0.0;
  for (int k = 1; k <= sc::nsym; ++k)
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        for (int p = 1; p <= 3; ++p)
          for (int q = 1; q <= 3; ++q) {
            // Block (i, j) is rebuilt from the block of the image atoms, turned back by r on both
            // sides; an invariant matrix gives the same block for every operation.
            double t = 0.0;
            for (int u = 1; u <= 3; ++u)
              for (int v = 1; v <= 3; ++v)
                t += sc::r(p, u, k) * packed_at(f, 3 * sc::ipo(i, k) - 3 + u, 3 * sc::ipo(j, k) - 3 + v) *
                     sc::r(q, v, k);
            worst = std::max(worst, std::fabs(t - packed_at(f, 3 * i - 3 + p, 3 * j - 3 + q)));
          }
  return worst;
}

}  // namespace

TEST_F(Symmetry, AtomMapsCloseIntoTheWholeGroup) {
  struct Case {
    const char* what;
    Molecule m;
    const char* group;
    int nsym;
  } cases[] = {{"water", water(), "C2v", 4},    {"ammonia", ammonia(), "C3v", 6}, {"benzene", benzene(), "D6h", 24},
               {"ethane", ethane(), "D3d", 12}, {"methane", methane(), "Td", 24}, {"SF6", sf6(), "Oh", 48},
               {"C60", c60(), "Ih", 120}};
  for (const Case& c : cases) {
    Output out("symr");
    force_operations(moved(c.m, tumble()));
    ASSERT_FALSE(molkst_c::karerr) << c.what;
    EXPECT_EQ(trim(sc::name), c.group) << c.what;
    EXPECT_EQ(sc::nsym, c.nsym) << c.what;
    // Every operation carries each atom onto its image.
    const auto& x = common_arrays_c::coord;
    for (int k = 1; k <= sc::nsym; ++k)
      for (int a = 1; a <= molkst_c::numat; ++a)
        for (int i = 1; i <= 3; ++i) {
          // The sum runs over the first index of r, so the transpose of the stored matrix carries
          // an atom to its image. The asymmetry check sums over the second index because it goes
          // the other way.
          double y = sc::r(1, i, k) * x(1, a) + sc::r(2, i, k) * x(2, a) + sc::r(3, i, k) * x(3, a);
          EXPECT_NEAR(y, x(i, sc::ipo(a, k)), 1e-6) << c.what << " operation " << k;
        }
    auto lines = out.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "    FOR POINT-GROUP " + fixed(c.group, 4) + " THERE ARE " + fmt::I(c.nsym, 3) +
                            " UNIQUE SYMMETRY FUNCTIONS.");
  }
}

// The force-matrix builder adds each displaced coordinate's values to its
// row and column; rows generated by symmetry must come out the same, twice
// the force constants, and so must the dipole derivatives.
TEST_F(Symmetry, GeneratedRowsKeepTheFactorOfTwo) {
  for (const Molecule& m : {benzene(), ethane(), ammonia(), methane(), water()}) {
    Output out("symh");
    force_operations(moved(m, tumble()));
    ASSERT_FALSE(molkst_c::karerr);
    const int n = molkst_c::numat, n3 = 3 * n;
    // The reference matrices depend on the current molecule, so they are built only after
    // force_operations has set it.
    const std::vector<double> k = invariant_force_matrix();
    const Array2<double> dtrue = invariant_dipoles();
    std::vector<double> f(k.size(), 0.0);
    Array2<double> dip(3, n3);
    int generated = 0;
    for (int b = 1; b <= n; ++b) {
      // A value that is neither expected answer shows whether sympop really sets it: 3 means the
      // atom's rows were generated, 0 that they must be computed.
      int skip = -1;
      sympop(View1<double>(f.data(), static_cast<long>(f.size())), b, skip, dip);
      if (skip == 3) {
        ++generated;
        continue;
      }
      EXPECT_EQ(skip, 0);
      for (int i = 3 * b - 2; i <= 3 * b; ++i) {
        for (int j = 1; j <= n3; ++j) {
          // An off-diagonal element is reached from row i and again from row j, which gives twice
          // the constant. A diagonal element is reached once, so it is doubled here.
          const double v = packed_at(k, i, j) * (i == j ? 2.0 : 1.0);
          f[(i >= j ? ipack(i, j) : ipack(j, i)) - 1] += v;
        }
        for (int p = 1; p <= 3; ++p) dip(p, i) = dtrue(p, i);
      }
    }
    // Without this check the comparison could pass with every row computed directly and none
    // generated.
    EXPECT_GT(generated, 0);
    for (int i = 1; i <= n3; ++i)
      for (int j = 1; j <= i; ++j) EXPECT_NEAR(f[ipack(i, j) - 1], 2.0 * k[ipack(i, j) - 1], 1e-8) << i << "," << j;
    for (int q = 1; q <= n3; ++q)
      for (int p = 1; p <= 3; ++p) EXPECT_NEAR(dip(p, q), dtrue(p, q), 1e-8);
  }
}

TEST_F(Symmetry, SymmetrisedMatricesHaveTheGroupsSymmetry) {
  Output out("symt");
  force_operations(moved(ethane(), tumble()));
  const int n3 = 3 * molkst_c::numat;
  // The work array is as long as the packed triangle; the 24 coordinates of ethane need 24 * 25 /
  // 2 = 300 elements.
  std::vector<double> work(ipack(n3, n3));
  // An invariant matrix is left as it is (the operations are exact to
  // about 1e-10, the frame of the detection being).
  std::vector<double> k = invariant_force_matrix(), f = k;
  Array2<double> dip = invariant_dipoles(), d0 = dip;
  symt(View1<double>(f.data(), static_cast<long>(f.size())), dip,
       View1<double>(work.data(), static_cast<long>(work.size())));
  for (std::size_t l = 0; l < f.size(); ++l) EXPECT_NEAR(f[l], k[l], 1e-8);
  for (int q = 1; q <= n3; ++q)
    for (int p = 1; p <= 3; ++p) EXPECT_NEAR(dip(p, q), d0(p, q), 1e-8);
  // Any other matrix becomes invariant, and stays so.
  for (std::size_t l = 0; l < f.size(); ++l) f[l] = std::sin(1.0 + 7.0 * l);
  // Confirms that the filled-in matrix lacks the symmetry beforehand, so the check after symt has
  // something to prove.
  EXPECT_GT(asymmetry(f), 0.1);
  symt(View1<double>(f.data(), static_cast<long>(f.size())), dip,
       View1<double>(work.data(), static_cast<long>(work.size())));
  EXPECT_LT(asymmetry(f), 1e-8);
  std::vector<double> again = f;
  symt(View1<double>(again.data(), static_cast<long>(again.size())), dip,
       View1<double>(work.data(), static_cast<long>(work.size())));
  for (std::size_t l = 0; l < f.size(); ++l) EXPECT_NEAR(again[l], f[l], 1e-8);
}

TEST_F(Symmetry, C1HasOnlyTheIdentity) {
  Output out("symr_c1");
  force_operations({{6, 0, 0, 0},
                    {1, 0.63, 0.63, 0.63},
                    {9, 0.78, -0.78, -0.78},
                    {17, -1.02, 1.02, -1.02},
                    {35, -1.12, -1.12, 1.12}});
  EXPECT_EQ(sc::nsym, 1);
  const int n3 = 15;
  std::vector<double> f(ipack(n3, n3)), work(f.size());
  for (std::size_t l = 0; l < f.size(); ++l) f[l] = std::cos(0.5 * l);
  const std::vector<double> f0 = f;
  Array2<double> dip(3, n3);
  for (int b = 1; b <= 5; ++b) {
    int skip = -1;
    sympop(View1<double>(f.data(), static_cast<long>(f.size())), b, skip, dip);
    // No atom is the image of another here, so sympop must ask for each one to be computed.
    EXPECT_EQ(skip, 0);
  }
  symt(View1<double>(f.data(), static_cast<long>(f.size())), dip,
       View1<double>(work.data(), static_cast<long>(work.size())));
  // The comparison is exact, with no tolerance: neither sympop nor symt may alter the matrix when
  // the identity is the only operation.
  EXPECT_EQ(f, f0);
}

TEST_F(Symmetry, AtomMapFaultsEndTheJob) {
  struct Case {
    const char* what;
    Molecule m;  // the geometry symr sees, after the group of water was found
    // Null marks a geometry that symr must accept.
    const char* fault;
  } cases[] = {
      {"an atom moved by 0.4 Angstrom still maps", {water()[0], water()[1], {1, 0.4, -0.7572, -0.4692}}, nullptr},
      {"an atom moved by 1 Angstrom",
       {water()[0], water()[1], {1, 1.0, -0.7572, -0.4692}},
       "  ONE ATOM MAPS ONTO NO OTHER ATOM "},
      {"two atoms 0.3 Angstrom apart at an image",
       {water()[0], water()[1], water()[2], {1, 0.3, -0.7572, -0.4692}},
       "  ONE ATOM MAPS ONTO TWO DIFFERENT ATOMIC CENTERS"},
  };
  for (const Case& c : cases) {
    Output out("symr_fault");
    set_keywords("NOREOR");
    set_molecule(water());
    symtrz(View2<const double>(), View1<const double>(), 2, false);
    ASSERT_EQ(trim(sc::name), "C2v");
    // The geometry is replaced without running symtrz again, so symr applies the operations of
    // intact water to atoms that no longer fit them.
    set_molecule(c.m);
    symr();
    auto lines = out.lines();
    if (!c.fault) {
      EXPECT_FALSE(molkst_c::karerr) << c.what;
      EXPECT_EQ(sc::nsym, 4) << c.what;
      continue;
    }
    EXPECT_TRUE(molkst_c::karerr) << c.what;
    // At least three lines are needed for the fault, the advice and the closing message to be
    // separate lines.
    ASSERT_GE(lines.size(), 3u) << c.what;
    EXPECT_EQ(lines[0], c.fault);
    EXPECT_EQ(lines[1], "  ADD KEYWORD ' NOSYM' AND RE-RUN");
    EXPECT_EQ(lines.back(), " PROBLEM IN SYMR");
    // TearDown runs only after the whole loop, so the flag is cleared here before the next case.
    molkst_c::karerr = false;
  }
}
