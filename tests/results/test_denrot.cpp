// Density in bond frames: the class entries of each pair add up to its bond
// order, the matrix does not turn with the molecule, the labels and blocks
// of the print, and the VORLAN list on a density stored in atom-pair blocks.
#include "analyses_fixture.h"
#include "modules/format.h"
#include "vorlan/vorlan.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

using BondFrames = AnalysesTest;

// First class position of each atom.
std::vector<int> first_class() {
  std::vector<int> f(numat + 2, 0);
  int k = 1;
  for (int i = 1; i <= numat; ++i) {
    f[i] = k;
    const int n = nlast(i) - nfirst(i) + 1;
    k += n >= 9 ? 6 : n >= 4 ? 3 : n >= 1 ? 1 : 0;
  }
  f[numat + 1] = k;
  return f;
}

const std::vector<Atom> so2_h2o = {{16, 0.0, 0.0, 0.0}, {8, 1.43, 0.0, 0.3}, {8, -0.9, 1.1, 0.2},
                                   {8, 0.2, -1.5, 2.9}, {1, 1.1, -1.6, 3.0}, {1, -0.1, -2.3, 3.4}};

TEST_F(BondFrames, ClassesAddUpToTheBondOrderAndDoNotTurn) {
  for (const auto& list : {water_atoms(), so2_h2o}) {
    SCOPED_TRACE(list.size());
    std::vector<double> both[2];
    for (int turn = 0; turn < 2; ++turn) {
      molecule("PM6 PI", turn ? turned(list) : list);
      for (int i = 1; i <= numat; ++i)
        for (int k = 1; k <= 3; ++k) geo(k, i) = coord(k, i);
      Array1<double> x;
      const int m = bond_class_matrix(x);
      const std::vector<int> f = first_class();
      ASSERT_EQ(m, f[numat + 1] - 1);
      for (int i = 1; i <= numat; ++i)
        for (int j = 1; j <= i; ++j) {
          double s = 0.0;
          for (int r = f[i]; r < f[i + 1]; ++r)
            for (int c = f[j]; c < f[j + 1]; ++c) s += x(ipack(r, c));
          if (j < i) {
            EXPECT_NEAR(s, squares(i, j), 1.0e-10) << i << " " << j;
          }
        }
      for (int r = 1; r <= m; ++r) {
        double row = 0.0;
        for (int c = 1; c <= m; ++c)
          if (c != r) row += x(c < r ? ipack(r, c) : ipack(c, r));
        EXPECT_NEAR(x(ipack(r, r)), row, 1.0e-12);
      }
      both[turn].assign(x.data(), x.data() + static_cast<long>(m) * (m + 1) / 2);
    }
    ASSERT_EQ(both[0].size(), both[1].size());
    for (std::size_t k = 0; k < both[0].size(); ++k) EXPECT_NEAR(both[0][k], both[1][k], 1.0e-5) << k;
  }
}

TEST_F(BondFrames, WaterPrint) {
  molecule("PM6 PI", water_atoms());
  mark();
  denrot();
  const Lines l = since();
  ASSERT_GE(l.size(), 9u);
  EXPECT_EQ(l[1], "                 S-SIGMA    P-SIGMA      P-PI     S-SIGMA    S-SIGMA   ");
  EXPECT_EQ(l[2], "                  O  1       O  1       O  1       H  2       H  3    ");
  EXPECT_EQ(l[3], std::string(66, '-'));
  EXPECT_EQ(l[5].substr(0, 25), " P-SIGMA  O  1   0.000000");
  EXPECT_EQ(l[6].substr(0, 36), "   P-PI   O  1   0.000000   0.000000");
  // Two hydrogens: the one class element is the square of their density element.
  EXPECT_EQ(l[8].substr(47, 11), fmt::F(p(ipack(6, 5)) * p(ipack(6, 5)), 11, 6));
  EXPECT_EQ(l.size(), 9u);
}

TEST_F(BondFrames, SevenClassesPrintTwoBlocksAndDOrbitalsSix) {
  molecule("PM6 PI", {{16, 0, 0, 0}, {1, 1.3, 0.2, 0.1}});
  mark();
  denrot();
  const Lines l = since();
  for (const char* lab : {" S-SIGMA  S  1", " P-SIGMA  S  1", "   P-PI   S  1", " D-SIGMA  S  1", "   D-PI   S  1",
                          "  D-DELL  S  1", " S-SIGMA  H  2"})
    EXPECT_GE(find(l, lab), 0) << lab;
  // The second block holds column 7 and row 7 only.
  const int second = find(l, "------", find(l, " S-SIGMA  H  2") + 1);
  ASSERT_GT(second, 0);
  EXPECT_EQ(l[second], std::string(18, '-'));
  EXPECT_EQ(static_cast<int>(l.size()), second + 2);
}

TEST_F(BondFrames, LongBlocksRepeatTheirHeadingOnANewPage) {
  // Eight sulfur atoms (six classes each) and two hydrogens: the first block
  // of 50 rows passes the page length at row 43 and repeats its heading in
  // the page form; the later blocks do not.
  std::vector<Atom> chain;
  for (int i = 0; i < 8; ++i) chain.push_back({16, 0.0, 0.0, 2.0 * i});
  chain.push_back({1, 1.3, 0.0, 0.0});
  chain.push_back({1, 1.3, 0.0, 14.0});
  molecule("PM6 PI", chain);
  mark();
  denrot();
  const Lines l = since();
  int normal = 0, page = 0;
  for (const std::string& s : l) {
    normal += s.rfind(std::string(16, ' ') + " S-SIGMA", 0) == 0;
    page += s.rfind(std::string(17, ' ') + " S-SIGMA", 0) == 0;
  }
  EXPECT_EQ(page, 1);
  EXPECT_EQ(normal, 9);  // ceil(50 / 6) blocks
  const int repeat = find(l, std::string(17, ' ') + " S-SIGMA");
  ASSERT_GT(repeat, 0);
  EXPECT_EQ(l[repeat - 1].substr(0, 14), "  D-DELL  S  7");
  EXPECT_EQ(l[repeat + 3].substr(0, 14), " S-SIGMA  S  8");
}

TEST_F(BondFrames, VorlanListTakesThePairsAboveOneTenth) {
  molecule("PM6 PI", {{6, 0, 0, 0}, {6, 0, 0, 1.33}, {1, 0.92, 0, -0.55}, {1, -0.92, 0, -0.55}, {1, 0.92, 0, 1.88},
                      {1, -0.92, 0, 1.88}});
  for (int i = 1; i <= numat; ++i)
    for (int k = 1; k <= 3; ++k) geo(k, i) = coord(k, i);
  Array1<double> x;
  bond_class_matrix(x);
  const std::vector<int> f = first_class();
  Array1<double> b = atom_pair_blocks();
  p = b;
  vorlan = true;
  mark();
  denrot();
  vorlan = false;
  const Lines l = since();
  EXPECT_EQ(l[0], "   ATOM    ATOM    S-S (Sig)   S-P (Sig)   P-P (Sig)    P-P (PI)");
  // C 2 under C 1: s-s, s-p (both ways), p-p sigma and pi of the conventional matrix.
  const std::string cc = "     1 C     2 C" + fmt::F(x(ipack(f[2], f[1])), 12, 5) +
                         fmt::F(x(ipack(f[2] + 1, f[1])) + x(ipack(f[2], f[1] + 1)), 12, 5) +
                         fmt::F(x(ipack(f[2] + 1, f[1] + 1)), 12, 5) + fmt::F(x(ipack(f[2] + 2, f[1] + 2)), 12, 5);
  EXPECT_EQ(l[2], cc);
  // C-H: two values; H-H pairs are below 0.1 and not listed; every pair twice.
  EXPECT_EQ(l[3], "             3 H" + fmt::F(x(ipack(f[3], f[1])), 12, 5) + fmt::F(x(ipack(f[3], f[1] + 1)), 12, 5));
  EXPECT_GE(find(l, "     3 H     1 C" + fmt::F(x(ipack(f[3], f[1])), 12, 5)), 0);
  int pairs = 0;
  for (std::size_t k = 2; k < l.size(); ++k) pairs += !l[k].empty();
  EXPECT_EQ(pairs, 2 * 5);
  // With atom texts: the heading widened by the texts, the values nine wide.
  maxtxt = 4;
  for (int i = 1; i <= numat; ++i) txtatm(i) = fixed("R" + std::to_string(i) + "xyzzy", 41);
  vorlan = true;
  mark();
  denrot();
  vorlan = false;
  maxtxt = 0;
  const Lines t = since();
  vorlan_c::iorbs.deallocate();
  EXPECT_EQ(t[0], "     ATOM        ATOM         s-s Sig  s-p Sig  p-p Sig  p-p Pi");
  EXPECT_EQ(t[2].substr(0, 28), "     1 C R1xy      2 C R2xy ");
  EXPECT_EQ(t[2].size(), 28u + 4 * 9);
  EXPECT_EQ(t[3].substr(0, 28), std::string(14, ' ') + "     3 H R3xy ");
}

}  // namespace
}  // namespace karvo::results_test
