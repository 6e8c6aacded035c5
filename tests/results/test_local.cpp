// Localized orbitals: the occupied space and its energy kept, independence
// from the starting orbitals, equivalent sets resolved against the Fock
// operator, the print, and the caller's arrays after the call.
#include <set>

#include "analyses_fixture.h"
#include "vibrations/vibrations.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

class Localized : public AnalysesTest {
 protected:
  // Mix the occupied columns of c by rotations in every plane (an orthogonal matrix).
  static void mix(int nocc) {
    double angle = 0.3;
    for (int i = 1; i <= nocc; ++i)
      for (int j = i + 1; j <= nocc; ++j) {
        angle += 0.77;
        const double cs = std::cos(angle), sn = std::sin(angle);
        for (int k = 1; k <= norbs; ++k) {
          const double x = c(k, i), y = c(k, j);
          c(k, i) = cs * x + sn * y;
          c(k, j) = cs * y - sn * x;
        }
      }
  }
  static double overlap(const Array2<double>& a, int i, const Array2<double>& b, int j) {
    double s = 0.0;
    for (int k = 1; k <= norbs; ++k) s += a(k, i) * b(k, j);
    return s;
  }
};

const std::vector<Atom> ethane = {{6, 0, 0, 0}, {6, 0, 0, 1.53}, {1, 1.02, 0, -0.39}, {1, -0.51, 0.8834, -0.39},
                                  {1, -0.51, -0.8834, -0.39}, {1, -1.02, 0, 1.92}, {1, 0.51, -0.8834, 1.92},
                                  {1, 0.51, 0.8834, 1.92}};
const std::vector<Atom> methanol = {{6, 0, 0, 0}, {8, 1.42, 0, 0}, {1, 1.74, 0.9, 0}, {1, -0.36, -1.02, 0},
                                    {1, -0.36, 0.51, 0.88}, {1, -0.36, 0.51, -0.88}};

TEST_F(Localized, SameOccupiedSpaceEnergyAndResultFromAnyStart) {
  for (const auto& list : {methane_atoms(), ethane, water_atoms(), methanol}) {
    SCOPED_TRACE(list.size());
    molecule("PM6 LOCAL GRAPH", list);
    const int nocc = nclose;
    const Array1<double> p0 = p;
    const Array1<double> e0 = eigs;
    double occupied = 0.0;
    for (int i = 1; i <= nocc; ++i) occupied += e0(i);
    Array2<double> first;
    double value[2] = {0, 0};
    for (int start = 0; start < 2; ++start) {
      orbitals_of_h();
      if (start == 1) mix(nocc);
      mark();
      local(c, nocc, eigs, 1, "c ");
      value[start] = number_after(since(), "LOCALISATION VALUE =");
      if (getenv("DBG")) for (auto& s : since()) std::cerr << s << "\n";
      // The density of the localized orbitals is the canonical one.
      Array1<double> d(mpack);
      densit(c, norbs, norbs, nocc, 2.0, nocc, 0.0, d, 2);
      for (long k = 1; k <= mpack; ++k) EXPECT_NEAR(d(k), p0(k), 1.0e-10);
      double sum = 0.0;
      for (int i = 1; i <= nocc; ++i) {
        sum += eigs(i);
        if (i > 1) {
          EXPECT_LE(eigs(i - 1), eigs(i));
        }
        for (int j = 1; j <= i; ++j) EXPECT_NEAR(overlap(c, i, c, j), i == j ? 1.0 : 0.0, 1.0e-10);
      }
      EXPECT_NEAR(sum, occupied, 1.0e-8);
      if (start == 0) {
        first = c;
      } else {
        // Each orbital is one of the first set, or lies in the span of an
        // equivalent set of it (lone pairs of one atom): such sets are
        // resolved against the energies of the starting orbitals.
        for (int i = 1; i <= nocc; ++i) {
          double best = 0.0, within = 0.0;
          for (int j = 1; j <= nocc; ++j) {
            const double o = overlap(c, i, first, j);
            best = std::max(best, std::fabs(o));
            bool same = true;
            for (int a = 1; a <= numat; ++a) {
              double x = 0.0, y = 0.0;
              for (int k = nfirst(a); k <= nlast(a); ++k) x += c(k, i) * c(k, i), y += first(k, j) * first(k, j);
              same = same && std::fabs(x - y) <= 0.001;
            }
            if (same) within += o * o;
          }
          EXPECT_TRUE(best > 0.9999 || within > 0.9999) << "orbital " << i << " " << best << " " << within;
        }
      }
    }
    EXPECT_NEAR(value[0], value[1], 1.0e-7);
  }
}

TEST_F(Localized, BondingContributionsOfLocalizedOrbitalsAddUpToTheBondOrders) {
  // Over the occupied orbitals the contributions are twice the sum of the
  // bond orders, whichever orbitals span the occupied space.
  for (const auto& list : {water_atoms(), methanol}) {
    molecule("PM6 LOCAL", list);
    double pairs = 0.0;
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j < i; ++j) pairs += squares(i, j);
    mark();
    local(c, nclose, eigs, 1, "c ");
    const Lines l = since();
    const int h = find(l, "          BONDING CONTRIBUTION OF EACH M.O.");
    ASSERT_GE(h, 0);
    double occupied = 0.0;
    int k = 0;
    for (int i = h + 2; i < static_cast<int>(l.size()) && k < nclose; ++i)
      for (std::size_t x = 0; x + 8 <= l[i].size() && k < nclose; x += 8, ++k) occupied += std::stod(l[i].substr(x, 8));
    EXPECT_NEAR(occupied, 2.0 * pairs, 5.0e-5 * nclose);
  }
}

TEST_F(Localized, MethaneGivesFourEquivalentBonds) {
  molecule("PM6 LOCAL", methane_atoms());
  mark();
  local(c, nclose, eigs, 1, "c ");
  const Lines l = since();
  const int h = find(l, "   NUMBER OF CENTERS              (COMPOSITION OF ORBITALS)");
  ASSERT_GE(h, 0);
  std::set<std::string> hydrogens;
  for (int i = 1; i <= 4; ++i) {
    const std::string& s = l[h + 2 + i];
    EXPECT_EQ(s.substr(0, 10), l[h + 3].substr(0, 10));
    ASSERT_EQ(s.size(), 10u + 2 * 14);  // carbon and one hydrogen
    EXPECT_EQ(s.substr(24, 28), l[h + 3].substr(24, 28));
    EXPECT_NE(s.find("   C   1 "), std::string::npos);
    const std::size_t hh = s.find("   H   ");
    ASSERT_NE(hh, std::string::npos);
    hydrogens.insert(s.substr(hh, 8));
    const double centres = std::stod(s.substr(0, 10));
    EXPECT_GT(centres, 1.2);
    EXPECT_LT(centres, 2.0);
  }
  EXPECT_EQ(hydrogens.size(), 4u);
  EXPECT_GE(find(l, "                     LOCALIZED ORBITALS "), 0);
  EXPECT_GE(find(l, "          BONDING CONTRIBUTION OF EACH M.O."), 0);
}

TEST_F(Localized, WithoutGraphTheCallersArraysAreUnchanged) {
  molecule("PM6 LOCAL", water_atoms());
  const Array2<double> c_before = c;
  const Array1<double> e_before = eigs;
  local(c, nclose, eigs, 1, "c ");
  for (int i = 1; i <= nclose; ++i) {
    EXPECT_EQ(eigs(i), e_before(i));
    for (int k = 1; k <= norbs; ++k) EXPECT_EQ(c(k, i), c_before(k, i));
  }
  // The empty orbitals keep their values up to the sign.
  for (int i = nclose + 1; i <= norbs; ++i)
    EXPECT_NEAR(std::fabs(overlap(c, i, c_before, i)), 1.0, 1.0e-14);
}

TEST_F(Localized, ResolvDiagonalisesAnEquivalentPair) {
  // One oxygen: canonical s and px at -30 and -10 eV, localized as their
  // two equal-weight combinations.
  method("PM6");
  atoms({{8, 0, 0, 0}});
  electronic(4);
  Array2<double> c0(4, 4), l(4, 4);
  for (int k = 1; k <= 4; ++k) c0(k, k) = 1.0;
  Array1<double> e(4);
  e(1) = -30.0, e(2) = -10.0, e(3) = 5.0, e(4) = 6.0;
  const double r = std::sqrt(0.5);
  l(1, 1) = r, l(2, 1) = r;
  l(1, 2) = r, l(2, 2) = -r;
  resolv(l, c0, 4, e, 2);
  EXPECT_NEAR(std::fabs(l(1, 1)), 1.0, 1.0e-12);
  EXPECT_NEAR(l(2, 1), 0.0, 1.0e-9);
  EXPECT_NEAR(std::fabs(l(2, 2)), 1.0, 1.0e-12);
  EXPECT_NEAR(l(1, 2), 0.0, 1.0e-9);
}

TEST_F(Localized, ResolvLeavesPolarBondsAlone) {
  // Two orbitals over two heavy atoms shared 0.6 : 0.4 are never mixed.
  method("PM6");
  atoms({{6, 0, 0, 0}, {6, 0, 0, 1.5}});
  electronic(4);
  Array2<double> c0(8, 8), l(8, 8);
  for (int k = 1; k <= 8; ++k) c0(k, k) = 1.0;
  Array1<double> e(8);
  for (int k = 1; k <= 8; ++k) e(k) = -20.0 + 3.0 * k;
  l(1, 1) = std::sqrt(0.6), l(5, 1) = std::sqrt(0.4);
  l(2, 2) = std::sqrt(0.6), l(6, 2) = std::sqrt(0.4);
  const Array2<double> before = l;
  resolv(l, c0, 8, e, 2);
  for (std::size_t k = 0; k < l.size(); ++k) EXPECT_EQ(l.data()[k], before.data()[k]);
}

TEST_F(Localized, ResolvTakesSetsOfAnySize) {
  // Six equal-weight combinations of six orbitals of one d atom.
  method("PM6");
  atoms({{16, 0, 0, 0}});
  electronic(12);
  const int n = 9, m = 6;
  Array2<double> c0(n, n), l(n, n);
  for (int k = 1; k <= n; ++k) c0(k, k) = 1.0;
  Array1<double> e(n);
  for (int k = 1; k <= n; ++k) e(k) = -30.0 + 4.0 * k;
  // An orthogonal m x m matrix with all entries of size 1/sqrt(m): a real Fourier basis.
  for (int j = 1; j <= m; ++j)
    for (int k = 1; k <= m; ++k) {
      const double t = 2.0 * M_PI * (j - 1) * (k - 1) / m;
      l(k, j) = (std::cos(t) + std::sin(t)) / std::sqrt(1.0 * m);
    }
  resolv(l, c0, n, e, m);
  for (int j = 1; j <= m; ++j) {
    EXPECT_NEAR(std::fabs(l(j, j)), 1.0, 1.0e-9) << j;
    double fock = 0.0;
    for (int k = 1; k <= m; ++k) fock += l(k, j) * l(k, j) * e(k);
    EXPECT_NEAR(fock, e(j), 1.0e-8);
  }
}

TEST_F(Localized, OneOrbitalAndTheCompositionThreshold) {
  method("PM6 LOCAL");
  atoms({{1, 0, 0, 0}, {1, 0, 0, 0.9}, {1, 0, 0, 1.8}});
  electronic(2);
  c.fill(0.0);
  c(1, 1) = std::sqrt(1.0 - 0.01 - 0.0099);
  c(2, 1) = 0.1;
  c(3, 1) = std::sqrt(0.0099);
  c(1, 2) = 1.0;
  c(2, 3) = 1.0;
  eigs(1) = -12.5;
  mark();
  local(c, 1, eigs, 1, "c ");
  const Lines l = since();
  EXPECT_GE(find(l, "          NUMBER OF ITERATIONS =   1"), 0);
  const int h = find(l, "(COMPOSITION OF ORBITALS)");
  EXPECT_EQ(l[h + 3].substr(10), "   H   1 98.01   H   2  1.00");
  EXPECT_EQ(eigs(1), -12.5);
}

TEST_F(Localized, PhaseLockMakesTheLargestElementPositive) {
  Array2<double> v(3, 3);
  const double cols[3][3] = {{0.2, -0.9, 0.3}, {-0.5, 0.5, 0.1}, {0.1, 0.2, 0.7}};
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) v(i, j) = cols[j - 1][i - 1];
  phase_lock(v, 3);
  EXPECT_EQ(v(2, 1), 0.9);   // largest negative: column negated
  EXPECT_EQ(v(1, 2), 0.5);   // equal sizes: the first decides
  EXPECT_EQ(v(3, 3), 0.7);   // already positive
}

}  // namespace
}  // namespace karvo::results_test
