// Bond orders and valencies, the charge and spin tables of LARGE, the
// bonding contribution of each orbital, and the partner lists of VORLAN runs
// on a density stored by the test in the atom-pair blocks.
#include "analyses_fixture.h"
#include "modules/format.h"
#include "vorlan/vorlan.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

class Bonds : public AnalysesTest {
 protected:
  // The numbers of the line that begins with the atom number in the LARGE table.
  static std::vector<double> table_row(const Lines& l, int atom) {
    const int h = find(l, "       SELF-Q    ACTIV-Q");
    for (int i = h + 1; i < static_cast<int>(l.size()); ++i)
      if (l[i].size() > 4 && std::stoi(l[i].substr(0, 4)) == atom) {
        std::vector<double> v;
        for (int k = 0; k < 7; ++k) v.push_back(std::stod(l[i].substr(4 + 10 * k, 10)));
        return v;
      }
    return {};
  }
};

const std::vector<Atom> ethylene = {{6, 0, 0, 0}, {6, 0, 0, 1.33}, {1, 0.92, 0, -0.55},
                                    {1, -0.92, 0, -0.55}, {1, 0.92, 0, 1.88}, {1, -0.92, 0, 1.88}};

TEST_F(Bonds, ClosedShellMatrixTableAndOrbitalContributions) {
  for (const auto& list : {water_atoms(), ethylene, methane_atoms()}) {
    molecule("PM6 BONDS LARGE", list);
    mark();
    bonds();
    const Lines l = since();
    ASSERT_TRUE(bondab.allocated());
    double pairs = 0.0;
    for (int i = 1; i <= numat; ++i) {
      double pop = 0.0;
      for (int k = nfirst(i); k <= nlast(i); ++k) pop += p(ipack(k, k));
      const double valence = 2.0 * pop - squares(i, i);
      EXPECT_NEAR(bondab(ipack(i, i)), valence, 1.0e-12);
      for (int j = 1; j < i; ++j) {
        EXPECT_NEAR(bondab(ipack(i, j)), squares(i, j), 1.0e-12);
        pairs += squares(i, j);
      }
      // Idempotent density: no free valence (the valence is the sum of the
      // bond orders), and the printed columns agree.
      double activ = 0.0;
      for (int j = 1; j <= numat; ++j)
        if (j != i) activ += bondab(j < i ? ipack(i, j) : ipack(j, i));
      EXPECT_NEAR(activ, bondab(ipack(i, i)), 1.0e-10);
      const std::vector<double> row = table_row(l, i);
      ASSERT_EQ(row.size(), 7u);
      EXPECT_NEAR(row[4], 0.0, 1.0e-5);
      EXPECT_NEAR(row[1], row[3], 1.0e-5);
      EXPECT_NEAR(row[0] + row[1], row[2], 2.0e-5);
      EXPECT_NEAR(row[6], pop - parameters_c::tore(nat(i)), 1.0e-5);
    }
    EXPECT_EQ(l[3], " ");
    EXPECT_EQ(l[5], "                    BOND ORDERS AND VALENCIES");
    EXPECT_GE(find(l, " CLOSED SHELL"), 0);
    EXPECT_LT(find(l, " OPEN SHELL & UHF CASE"), 0);
    // Contributions of the orbitals: zero in all, twice the bond orders over the occupied ones.
    mark();
    molval(c, p, 2.0);
    const Lines m = since();
    double all = 0.0, occupied = 0.0;
    int k = 0;
    for (const std::string& s : m)
      for (std::size_t x = 0; x + 8 <= s.size(); x += 8) {
        const double v = std::stod(s.substr(x, 8));
        all += v;
        if (++k <= nclose) occupied += v;
      }
    EXPECT_EQ(k, norbs);
    EXPECT_EQ(m.size(), static_cast<std::size_t>((norbs + 9) / 10));
    EXPECT_NEAR(all, 0.0, 5.0e-4 * norbs);
    EXPECT_NEAR(occupied, 2.0 * pairs, 5.0e-5 * nclose);
  }
}

TEST_F(Bonds, WithoutLargeOnlyTheMatrix) {
  molecule("PM6 BONDS", water_atoms());
  mark();
  bonds();
  const Lines l = since();
  EXPECT_LT(find(l, "SELF-Q"), 0);
  EXPECT_LT(find(l, "CLOSED SHELL"), 0);
  EXPECT_GE(find(l, "BOND ORDERS AND VALENCIES"), 0);
}

TEST_F(Bonds, OneAtomHasItsValenceOnly) {
  molecule("PM6 BONDS", {{8, 0, 0, 0}});
  mark();
  bonds();
  EXPECT_EQ(bondab.size(), 1u);
  EXPECT_NEAR(bondab(1), 2.0 * 6.0 - squares(1, 1), 1.0e-12);
}

TEST_F(Bonds, UhfSpinPopulationsAddUpToTheUnpairedElectrons) {
  molecule("PM6 BONDS LARGE UHF", {{6, 0, 0, 0}, {1, 1.08, 0, 0}, {1, -0.54, 0.935307, 0}, {1, -0.54, -0.935307, 0}});
  uhf = true;
  nalpha = 4, nbeta = 3, nclose = nopen = 0;
  cb = c;
  densit(c, norbs, norbs, nalpha, 1.0, 0, 0.0, pa, 2);
  densit(c, norbs, norbs, nbeta, 1.0, 0, 0.0, pb, 2);
  for (long k = 1; k <= mpack; ++k) p(k) = pa(k) + pb(k);
  mark();
  bonds();
  const Lines l = since();
  EXPECT_GE(find(l, " UHF "), 0);
  EXPECT_NEAR(number_after(l, "NALPHA-NBETA= "), 1.0, 1.0e-5);
  const int t = find(l, " ATOM    SELF UNCPLD SPIN");
  ASSERT_GE(t, 0);
  double total = 0.0;
  for (int i = 1; i <= numat; ++i) total += std::stod(l[t + 2 + i].substr(44));
  EXPECT_NEAR(total, 1.0, 5.0e-5);
  // Same spatial orbitals for both spins: the normalisation factor is 1/(3/7 + 1/2).
  const double f = 1.0 / (3.0 / 7.0 + 0.5);
  EXPECT_NEAR(bondab(ipack(2, 1)), f * squares(2, 1), 1.0e-12);
}

TEST_F(Bonds, OpenShellRhfUsesTheOpenOrbitals) {
  molecule("PM6 BONDS LARGE OPEN(1,1)", {{6, 0, 0, 0}, {1, 1.08, 0, 0}, {1, -0.54, 0.935307, 0}, {1, -0.54, -0.935307, 0}});
  nclose = 3, nopen = 4, fract = 1.0;
  densit(c, norbs, norbs, nclose, 2.0, nopen, fract, p, 2);
  mark();
  bonds();
  const Lines l = since();
  EXPECT_GE(find(l, " ROHF"), 0);
  EXPECT_LT(find(l, "NALPHA-NBETA"), 0);
  // f = 1 / (1 - 0.5 (nopen - nclose) / (nclose + nopen)).
  EXPECT_NEAR(bondab(ipack(2, 1)), squares(2, 1) / (1.0 - 0.5 / 7.0), 1.0e-12);
  Array1<double> s(mpack);
  dopen(c, norbs, norbs, nclose, nopen, fract, s);
  for (int k = 1; k <= norbs; ++k)
    for (int m = 1; m <= k; ++m) EXPECT_NEAR(s(ipack(k, m)), c(k, 4) * c(m, 4), 1.0e-15);
  dopen(c, norbs, norbs, 3, 3, 1.0, s);
  for (long k = 1; k <= mpack; ++k) EXPECT_EQ(s(k), 0.0);
}

TEST_F(Bonds, OrbitalContributionsOfOneAtomAreZero) {
  molecule("PM6", {{8, 0, 0, 0}, {1, 0.96, 0, 0}, {1, -0.24, 0.93, 0}, {8, 5, 5, 5}, {1, 5.96, 5, 5},
                   {1, 4.76, 5.93, 5}});
  Array2<double> v(norbs, norbs);
  v(1, 1) = 1.0;  // only on atom 1
  for (int k = 1; k <= norbs; ++k) v(k, 2) = 1.0 / std::sqrt(1.0 * norbs);
  mark();
  molval(v, p, 2.0);
  const Lines l = since();
  ASSERT_EQ(l.size(), 2u);  // twelve orbitals: ten and two
  EXPECT_EQ(l[0].substr(0, 8), "  0.0000");
  EXPECT_EQ(l[1].size(), 16u);
}

TEST_F(Bonds, VorlanListsEqualTheConventionalBondOrders) {
  molecule("PM6 BONDS", ethylene);
  const Array1<double> conventional = p;
  const Array1<double> stored = atom_pair_blocks();
  bonds();
  const Array1<double> matrix = bondab;
  p = stored;
  vorlan = true;
  mark();
  bonds();
  vorlan = false;
  const Lines l = since();
  EXPECT_EQ(bondab.size(), matrix.size());
  EXPECT_EQ(l[1], "                          BOND ORDERS BETWEEN ATOMS (VALENCIES)");
  // Atom 1: partners C 2, H 3, H 4 above 0.01, by decreasing order.
  const double v1 = [&] {
    double v = 0.0;
    for (int r = 1; r <= 4; ++r) {
      v += 2.0 * conventional(ipack(r, r));
      for (int k = 1; k <= r; ++k) v -= conventional(ipack(r, k)) * conventional(ipack(r, k));
    }
    return v;
  }();
  // The partners of atom 1 above 0.01, each with its conventional bond order.
  ASSERT_EQ(l[3].substr(0, 21), "     1  C     (" + fmt::F(v1, 5, 3) + ")");
  int listed = 0, above = 0;
  double previous = 10.0;
  for (std::size_t x = 21; x + 15 <= l[3].size(); x += 15, ++listed) {
    const int j = std::stoi(l[3].substr(x, 6));
    EXPECT_EQ(l[3].substr(x + 9, 6), fmt::F(matrix(ipack(std::max(j, 1), std::min(j, 1))), 6, 3));
    const double v = std::stod(l[3].substr(x + 9, 6));
    EXPECT_LE(v, previous * 1.0001);
    previous = v;
  }
  for (int j = 2; j <= numat; ++j) above += matrix(ipack(j, 1)) > 0.01;
  EXPECT_EQ(listed, std::min(above, 4));
  // A hydrogen's valence is (2 - d) d.
  const double d = conventional(ipack(nfirst(3), nfirst(3)));
  EXPECT_GE(find(l, "     3  H     (" + fmt::F((2.0 - d) * d, 5, 3) + ")     1  C"), 0);
  // ALLBOND lowers the threshold: H 3 - H 4 (0.0002) is listed only then.
  keywords("PM6 BONDS ALLBOND");
  p = stored;
  vorlan = true;
  mark();
  bonds();
  const Lines all = since();
  // Matrix form with MINI: the flagged atoms only, flags unchanged.
  keywords("PM6 BONDS MINI");
  for (int i = 1; i <= numat; ++i) l_atom(i) = i <= 2;
  nl_atoms = 2;
  mark();
  bonds();
  vorlan = false;
  const Lines mini = since();
  EXPECT_TRUE(l_atom(1) && l_atom(2) && !l_atom(3));
  EXPECT_GE(find(mini, "BOND ORDERS AND VALENCIES"), 0);
  EXPECT_LT(find(mini, "H  3"), 0);
  std::size_t chars = 0, chars_all = 0;
  for (const auto& x : l) chars += x.size();
  for (const auto& x : all) chars_all += x.size();
  EXPECT_GT(chars_all, chars);
  vorlan_c::iorbs.deallocate();
}

TEST_F(Bonds, VorlanListWithAtomTexts) {
  molecule("PM6 BONDS", ethylene);
  p = atom_pair_blocks();
  maxtxt = 4;
  for (int i = 1; i <= numat; ++i) txtatm(i) = fixed("R" + std::to_string(i) + "xyzzy", 41);
  vorlan = true;
  mark();
  bonds();
  vorlan = false;
  maxtxt = 0;
  const Lines l = since();
  vorlan_c::iorbs.deallocate();
  // Three partners a line, each without a blank before its symbol.
  const int first = find(l, "     1  C R1xy      (");
  ASSERT_GE(first, 0);
  EXPECT_EQ(l[first].size(), 21u + 1 + 4 + 1 + 3 * 14);
  EXPECT_EQ(l[first].substr(27, 8), "     2 C");
}

TEST_F(Bonds, VorlanContinuationLinesAndTies) {
  // Atom 1 of a neopentane-like cluster has five heavy partners.
  molecule("PM6 BONDS", {{6, 0, 0, 0}, {6, 1.5, 0, 0}, {6, -1.5, 0, 0}, {6, 0, 1.5, 0}, {6, 0, -1.5, 0},
                         {6, 0, 0, 1.5}});
  p = atom_pair_blocks();
  vorlan = true;
  mark();
  bonds();
  vorlan = false;
  const Lines l = since();
  const int first = find(l, "     1  C     (");
  ASSERT_GE(first, 0);
  EXPECT_EQ(l[first].size(), 15u + 6 + 4 * 15);
  EXPECT_EQ(l[first + 1].substr(0, 21), std::string(21, ' '));
  EXPECT_EQ(l[first + 1].size(), 21u + 14);
  vorlan_c::iorbs.deallocate();
}

}  // namespace
}  // namespace karvo::results_test
