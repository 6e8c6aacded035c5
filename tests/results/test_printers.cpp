// Atomic populations and the matrix printers: labels, column blocks, page
// breaks, diagonal scaling and the orbital window of the eigenvector print.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/symmetry_c.h"
#include "results_fixture.h"
#include "vorlan/vorlan.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

using Printers = ResultsTest;

// Packed triangle of order m with a(i, j) = i + j / 100 and the given diagonal.
std::vector<double> triangle(int m, double diag) {
  // The cast comes before the product, so the size is worked out in std::size_t. Order 3 needs 6
  // elements, order 250 needs 31375.
  std::vector<double> a(static_cast<std::size_t>(m) * (m + 1) / 2);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= i; ++j) a[ipack(i, j) - 1] = i == j ? diag : i + j / 100.0;
  return a;
}
// A temporary such as triangle(6, 1.0) lives until the end of the full expression, which covers a
// print call that takes view(...) as its argument. Don't keep a view made from a temporary in a
// variable.
View1<const double> view(const std::vector<double>& v) { return {v.data(), static_cast<long>(v.size())}; }

TEST_F(Printers, PopulationsAddTheDiagonalOfEachAtomsOrbitals) {
  // carbon (4 orbitals), an atom without orbitals, hydrogen, chlorine (9)
  atoms({{6, 0, 0, 0}, {99, 1, 0, 0}, {1, 2, 0, 0}, {17, 3, 0, 0}});
  // An atom without orbitals is marked by a first orbital one past its last. Carbon takes 1 to 4,
  // so atom 2 gets first 5 and last 4, hydrogen takes 5 and chlorine 6 to 14.
  ASSERT_EQ(nfirst(2), 5);
  ASSERT_EQ(nlast(2), 4);
  std::vector<double> p(static_cast<std::size_t>(mpack), 0.7);  // off-diagonal values are ignored
  // Each diagonal element holds its own orbital number, so a sum shows which orbitals went into
  // it: 10 can only be the run 1 to 4, and chlorine must reach 90.
  for (int j = 1; j <= norbs; ++j) p[ipack(j, j) - 1] = j;
  // The start value of -1 shows that chrge sets every atom's entry. An atom that was skipped would
  // keep -1 instead of 0, and adding to the old value would make each sum one too small.
  std::vector<double> q(4, -1.0);
  chrge(view(p), View1<double>(q.data(), 4));
  EXPECT_DOUBLE_EQ(q[0], 1 + 2 + 3 + 4);
  EXPECT_DOUBLE_EQ(q[1], 0.0);
  EXPECT_DOUBLE_EQ(q[2], 5);
  EXPECT_DOUBLE_EQ(q[3], 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14);

  atoms({{1, 0, 0, 0}});
  std::vector<double> one = {1.0};
  chrge(view(one), View1<double>(q.data(), 1));
  EXPECT_DOUBLE_EQ(q[0], 1.0);
}

TEST_F(Printers, PopulationsFromAtomPairBlocksInVorlanRuns) {
  atoms({{8, 0, 0, 0}, {1, 1, 0, 0}, {6, 2, 0, 0}});
  vorlan_c::iorbs.allocate(3);
  vorlan_c::iorbs(1) = 4;
  vorlan_c::iorbs(2) = 1;
  vorlan_c::iorbs(3) = 4;
  // blocks (1,1) 10, (2,1) 4, (2,2) 1, (3,1) 16, (3,2) 4, (3,3) 10 elements
  std::vector<double> blocks(45, 0.25);
  // ijbo gives the number of elements before a block and m(m+1)/2 the place of diagonal element m
  // within it; the -1 turns this into a vector index. The blocks before (3,3) hold 35 elements, so
  // its last diagonal element is at 35 + 10 - 1 = 44, the end of the 45.
  auto diag = [&](int atom, int m, double v) { blocks[ijbo(atom, atom) + m * (m + 1) / 2 - 1] = v; };
  for (int m = 1; m <= 4; ++m) diag(1, m, 1.0 + m);
  diag(2, 1, 0.8);
  for (int m = 1; m <= 4; ++m) diag(3, m, 0.5 * m);
  std::vector<double> q(3), twin(3);
  for (int i = 1; i <= 3; ++i) nfirst(i) = nlast(i) = -9999;  // not read in VORLAN runs
  // The flag is global, so it is set only around the calls and cleared before the checks. With it
  // set, chrge must give exactly what chrge_for_vorlan gives when called directly.
  vorlan = true;
  chrge(view(blocks), View1<double>(q.data(), 3));
  chrge_for_vorlan(view(blocks), View1<double>(twin.data(), 3));
  vorlan = false;
  EXPECT_EQ(q, twin);
  EXPECT_DOUBLE_EQ(q[0], 2 + 3 + 4 + 5);
  EXPECT_DOUBLE_EQ(q[1], 0.8);
  EXPECT_DOUBLE_EQ(q[2], 0.5 + 1.0 + 1.5 + 2.0);
  vorlan_c::iorbs.deallocate();
}

TEST_F(Printers, TriangleWithAtomLabels) {
  water();
  mark();
  std::vector<double> a = {1.0, 0.5, 2.0, -0.25, 0.75, 3.0};
  // The order chooses the labels. Three is the number of atoms in water, so rows and columns are
  // named by atom; the next test passes 6, the number of orbitals, and gets orbital names.
  vecprt(view(a), 3);
  Lines l = since();
  const Lines want = {
      "",
      "",
      "                  O  1       H  2       H  3  ",
      " ------------------------------------------",
      "     O    1   1.000000",
      "     H    2   0.500000   2.000000",
      "     H    3  -0.250000   0.750000   3.000000",
  };
  EXPECT_EQ(l, want);
}

TEST_F(Printers, TriangleWithOrbitalLabels) {
  water();
  mark();
  vecprt(view(triangle(6, 1.0)), 6);
  Lines l = since();
  ASSERT_GE(l.size(), 10u);
  EXPECT_EQ(l[2],
            "               S  O  1   PX  O  1   PY  O  1   PZ  O  1    S  H  2    S  H  3  ");
  // Two empty lines, the heading and the rule come first, so row r of the first block is at index
  // r + 3. Row 3 at index 6 shows 3.01 and 3.02 from triangle().
  EXPECT_EQ(l[4], "  S  O    1   1.000000");
  EXPECT_EQ(l[6], " PY  O    1   3.010000   3.020000   1.000000");
  EXPECT_EQ(l[9], "  S  H    3   6.010000   6.020000   6.030000   6.040000   6.050000   1.000000");
}

TEST_F(Printers, LargeDiagonalIsScaled) {
  struct Case {
    double diag;
    int n;
    bool vorlan_flag;
    std::string scale_line;  // empty: none
    std::string first_row;
  };
  // Scaling starts at exactly 1000.0: 999.9 is printed as it is, 1000.0 as 1.000000. A negative
  // order keeps the values unscaled, so 5000.000000 fills its 11 characters and touches the row
  // number 1. With the vorlan flag set, the negative order doesn't prevent scaling and the row
  // shows 5.000000.
  const std::vector<Case> cases = {
      {999.9, 3, false, "", "          1 999.900000"},
      {1000.0, 3, false, "Diagonal Terms should be Multiplied by      1000.0", "          1   1.000000"},
      {5000.0, -3, false, "", "          15000.000000"},
      {5000.0, -3, true, "Diagonal Terms should be Multiplied by     1000.000000", "          1   5.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diag);
    atoms({});
    mark();
    vorlan = c.vorlan_flag;
    vecprt(view(triangle(3, c.diag)), c.n);
    vorlan = false;
    Lines l = since();
    ASSERT_GE(l.size(), 5u);
    const bool scaled = !c.scale_line.empty();
    if (scaled) {
      EXPECT_EQ(l[0], c.scale_line);
    }
    EXPECT_EQ(find(l, "Diagonal Terms"), scaled ? 0 : -1);
    // Without scaling, row 1 follows two empty lines, the heading and the rule, at index 4. The
    // scale line goes before all of them and moves the row to 5, with the heading two lines above
    // it in both cases.
    const int row = scaled ? 5 : 4;
    EXPECT_EQ(l[row].substr(0, c.first_row.size()), c.first_row);
    EXPECT_EQ(l[row - 2], "                     1          2          3  ");  // plain labels: row numbers
  }
}

TEST_F(Printers, ColumnsInBlocksOfSix) {
  atoms({});
  mark();
  vecprt(view(triangle(7, 1.0)), 7);
  Lines l = since();
  // block 1: 2 empty, heading, rule, 7 rows; block 2: 2 empty, heading, rule, row 7
  ASSERT_EQ(l.size(), 16u);
  // The rule has 6 dashes plus 12 for each column: 78 under six columns and 18 under the single
  // column of the second block. That block holds row 7 only, because the triangle has nothing in
  // column 7 above it.
  EXPECT_EQ(l[3], " " + std::string(78, '-'));
  EXPECT_EQ(l[14], " " + std::string(18, '-'));
  EXPECT_EQ(l[15], "          7   1.000000");
}

TEST_F(Printers, HeadingRepeatsBeforeRow43) {
  atoms({});
  mark();
  vecprt(view(triangle(50, 1.0)), 50);
  Lines l = since();
  // rows 1..42 follow the first heading; then the heading and rule again
  EXPECT_EQ(l[4 + 41].substr(0, 13), "         42  ");
  // Rows 1 to 42 fill indices 4 to 45. The break adds two empty lines at 46 and 47, the heading at
  // 48 and the rule at 49, which puts row 43 at 50.
  EXPECT_EQ(l[46], "");
  EXPECT_EQ(l[48], l[2]);
  EXPECT_EQ(l[49], l[3]);
  EXPECT_EQ(l[50].substr(0, 13), "         43  ");
  // Later blocks head other columns, so a search for the text of the first heading can find only a
  // repeat within the first block.
  EXPECT_EQ(find(l, l[2], 51), -1) << "only one repeat in the first block";
}

TEST_F(Printers, VorlanPrintStopsAt200) {
  atoms({});
  mark();
  vecprt_for_vorlan(view(triangle(250, 1.0)), 250);
  Lines l = since();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0], "  VECPRT CAN ONLY PRINT ARRAYS OF SIZE .LE.         200");
  EXPECT_EQ(l[1], "  AN ATTEMPT WAS MADE TO PRINT AN ARRAY OF SIZE         250");
  // The order is cut to 200 and the rest is still printed. With six columns to a block, the last
  // block holds columns 199 and 200, so row 200 ends with 200 + 1.99 = 201.99 and the diagonal
  // 1.0.
  EXPECT_GE(find(l, "        200 201.990000   1.000000"), 0);
  EXPECT_EQ(find(l, "        201"), -1);
}

TEST_F(Printers, VorlanAtomMatrixKeepsThePrintedAtoms) {
  atoms({{8, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 0, 0}});
  // A false entry removes both the row and the column of the atom. The atoms that stay keep their
  // own numbers and values: hydrogen 3 is still labelled 3 and shows a(3,1) = 3.01.
  l_atom(2) = false;
  mark();
  vecprt_for_vorlan(view(triangle(3, 1.0)), 3);
  Lines l = since();
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[2], "                  O  1       H  3  ");
  EXPECT_EQ(l[5], "     H    3   3.010000   1.000000");
}

TEST_F(Printers, SquareMatrixWithValuesAboveTheColumns) {
  water();
  std::vector<double> a(36);
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) a[(i - 1) + 6 * (j - 1)] = i + j / 10.0;
  View2<const double> m(a.data(), 6, 6);
  std::vector<double> b = {-1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
  mark();
  // Two columns and six rows are printed. The values of b stand above the columns because b(1) is
  // not zero, and an empty line separates the atoms. Element (5,2) is 5 + 2/10 = 5.2.
  matout(m, view(b), 2, 6, 6);
  Lines l = since();
  const Lines want = {
      "", "", "", "",
      "    ROOT NO.    1           2",
      "",
      "            -1.00000     2.00000",
      "  ",
      "  ",
      "  S  O   1   1.10000     1.20000",
      " PX  O   1   2.10000     2.20000",
      " PY  O   1   3.10000     3.20000",
      " PZ  O   1   4.10000     4.20000",
      "  ",
      "  S  H   2   5.10000     5.20000",
      "  ",
      "  S  H   3   6.10000     6.20000",
  };
  EXPECT_EQ(l, want);

  // the test is on the first value only
  b[0] = 0.0;
  mark();
  matout(m, view(b), 6, 3, 6);
  l = since();
  // b(2) is still 2.0, so its absence shows that a zero in b(1) drops the whole line of values.
  // With three rows the labels are plain numbers.
  EXPECT_EQ(find(l, "2.00000"), -1);
  EXPECT_EQ(l[5], "  ");
  EXPECT_EQ(l[6], "         1   1.10000     1.20000     1.30000     1.40000     1.50000     1.60000");
}

// Five carbons: 20 orbitals, 10 doubly occupied.
class Window : public Printers {
 protected:
  std::vector<double> vec, val;
  void SetUp() override {
    Printers::SetUp();
    atoms({{6, 0, 0, 0}, {6, 1.5, 0, 0}, {6, 3, 0, 0}, {6, 4.5, 0, 0}, {6, 6, 0, 0}});
    nclose = nopen = 10;
    nalpha = 0;
    // The coefficients are all alike because these tests read only the headings. The energies
    // below run from -9.5 to 9.5 and change sign between orbitals 10 and 11, where the occupied
    // ones end.
    vec.assign(400, 0.1);
    val.resize(20);
    for (int k = 1; k <= 20; ++k) val[k - 1] = k - 10.5;
  }
  // Column numbers printed, in order.
  std::vector<int> columns(const std::string& keys) {
    keywords(keys);
    mark();
    // The last argument selects the kind of table: 2 prints orbitals, 5 prints normal modes with
    // coordinate labels.
    matou1(View2<const double>(vec.data(), 20, 20), view(val), 20, 20, 20, 2);
    std::vector<int> cols;
    for (const std::string& line : since())
      if (line.rfind("   Root No.", 0) == 0) {
        // The heading prefix is 11 characters long, and reading stops at the first failed
        // extraction, which is the end of the line.
        std::istringstream in(line.substr(11));
        int k = 0;
        while (in >> k) cols.push_back(k);
      }
    return cols;
  }
};

std::vector<int> range(int a, int b) {
  std::vector<int> r;
  for (int k = a; k <= b; ++k) r.push_back(k);
  return r;
}

TEST_F(Window, OrbitalsAroundTheHighestOccupiedOne) {
  // The window is counted from orbital 10. A single number is split evenly, so 10 gives 6 to 10
  // and 11 to 15; two numbers count occupied and empty orbitals, so (3,2) gives 8 to 10 and 11 to
  // 12. The order of the keywords makes no difference, and ALLVEC overrides the window.
  EXPECT_EQ(columns("PM6 1SCF VECTORS(10)"), range(6, 15));
  EXPECT_EQ(columns("VECTORS(10) PM6"), range(6, 15));
  EXPECT_EQ(columns("PM6 VECTORS(3,2)"), range(8, 12));
  EXPECT_EQ(columns("PM6 VECTORS"), range(2, 17));
  EXPECT_EQ(columns("PM6 VEC"), range(1, 17));
  EXPECT_EQ(columns("PM6 ALLVEC VECTORS(3,2)"), range(1, 20));
}

TEST_F(Window, SmallMoleculesPrintEveryOrbital) {
  atoms({{6, 0, 0, 0}, {6, 1.5, 0, 0}, {6, 3, 0, 0}, {6, 4.5, 0, 0}});  // 16 orbitals
  nclose = 8;
  keywords("VECTORS(3,2)");
  mark();
  matou1(View2<const double>(vec.data(), 16, 16), view(val), 16, 16, 16, 2);
  Lines l = since();
  // With 16 orbitals the (3,2) window is not applied, and all of them appear in two blocks of
  // eight columns.
  EXPECT_EQ(l[2], "   Root No.       1         2         3         4         5         6         7         8");
  EXPECT_EQ(find(l, "   Root No.       9        10        11        12        13        14        15        16"), 30);
}

TEST_F(Window, OrbitalPrintLayout) {
  water();
  symmetry_c::namo.allocate(6);
  symmetry_c::jndex.allocate(6);
  for (int k = 1; k <= 6; ++k) {
    // Odd orbitals get A1 and even ones B2, while jndex counts within each label: 1, 1, 2, 2, 3,
    // 3. The heading joins the two, so orbital 4 reads 2 B2.
    symmetry_c::namo(k) = k % 2 ? "A1" : "B2";
    symmetry_c::jndex(k) = (k + 1) / 2;
  }
  keywords("VECTORS");
  mark();
  matou1(c, eigs, 6, 6, 6, 2);
  Lines l = since();
  const Lines want = {
      "",
      "",
      "   Root No.       1         2         3         4         5         6",
      "",
      "                 1 A1      1 B2      2 A1      2 B2      3 A1      3 B2  ",
      "",
      "               -36.000   -18.000   -14.000   -12.200     4.000     5.500",
      "  ",
      "  ",
      "  S   O    1    1.0000    0.0000    0.0000    0.0000    0.0000    0.0000",
      "  Px  O    1    0.0000    1.0000    0.0000    0.0000    0.0000    0.0000",
      "  Py  O    1    0.0000    0.0000    1.0000    0.0000    0.0000    0.0000",
      "  Pz  O    1    0.0000    0.0000    0.0000    1.0000    0.0000    0.0000",
      "  ",
      "  S   H    2    0.0000    0.0000    0.0000    0.0000    1.0000    0.0000",
      "  ",
      "  S   H    3    0.0000    0.0000    0.0000    0.0000    0.0000    1.0000",
  };
  EXPECT_EQ(l, want);
  symmetry_c::namo.deallocate();
  symmetry_c::jndex.deallocate();
}

TEST_F(Printers, NormalModesGetCoordinateLabels) {
  atoms({{6, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}});
  std::vector<double> a(144, 0.5), f(12, 1500.0);
  mark();
  // Four atoms with three coordinates each make 12 rows, which matches the row count, so rows are
  // named x, y and z of an atom. The call with 11 rows below can't be matched to the atoms and
  // falls back to row numbers.
  matou1(View2<const double>(a.data(), 12, 12), view(f), 12, 12, 12, 5);
  Lines l = since();
  EXPECT_GE(find(l, "   x  C    1    0.5000"), 0);
  EXPECT_GE(find(l, "   z  H    4    0.5000"), 0);
  EXPECT_GE(find(l, "      1500.0    1500.0"), 0);
  mark();
  matou1(View2<const double>(a.data(), 11, 12), view(f), 12, 11, 12, 5);
  l = since();
  EXPECT_EQ(find(l, "C    1"), -1);
  EXPECT_GE(find(l, "          11    0.5000"), 0);
}

}  // namespace
}  // namespace karvo::results_test
