// Unit cells of polymers, layers and crystals.
#include <algorithm>
#include <cmath>

#include "geometry/run_state.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "optimizers/ef_c.h"

using namespace karvo;
using namespace karvo::molkst_c;
using common_arrays_c::tvec;

namespace {

// Tests set the translation vectors straight into the shared tvec and id, so a cell needs no
// geometry to be read first. That state carries over from one step of a test to the next until
// cell() is called again.
class Cells : public test_support::RunState {
 protected:
  // The values are the vectors one after another: entry k goes to row k % 3 + 1 and column k / 3 +
  // 1, so the fourth value (k = 3) is tvec(1, 2), the x of vector 2. Clearing tvec first keeps a
  // shorter list from leaving parts of the previous cell behind. n is not checked against the
  // length of the list.
  void cell(int n, std::initializer_list<double> v) {
    tvec.fill(0.0);
    int k = 0;
    for (double x : v) tvec(k % 3 + 1, k / 3 + 1) = x, ++k;
    id = n;
  }
};

TEST_F(Cells, ImagesOnEachSide) {
  id = 0;
  setcup();
  EXPECT_EQ(cutofp, 1.0e10);
  EXPECT_EQ(l123, 1);

  cell(1, {2.5, 0, 0});
  setcup();
  EXPECT_EQ(l1u, 17);  // int(40 / 2.5) + 1
  // Images run from -17 to 17 along the one vector, 2 * 17 + 1 = 35 cells; directions without a
  // vector contribute a factor of one.
  EXPECT_EQ(l123, 35);
  EXPECT_EQ(l11, 1);
  EXPECT_EQ(l21, 0);

  keywords("CUTOFP=10");
  cell(1, {0, 5, 0});
  setcup();
  // The keyword's 10 replaces the 40 used above: int(10 / 5) + 1 = 3, hence 2 * 3 + 1 = 7 cells.
  EXPECT_EQ(l1u, 3);
  EXPECT_EQ(l123, 7);

  keywords("");
  cell(3, {10, 0, 0, 0, 10, 0, 0, 0, 10});
  setcup();
  EXPECT_FALSE(karerr);
  EXPECT_EQ(l1u, 5);
  EXPECT_EQ(l3u, 5);
  // Each direction has int(40 / 10) + 1 = 5 images a side, and (2 * 5 + 1) cubed is 1331.
  EXPECT_EQ(l123, 1331);
}

TEST_F(Cells, UnsoundCellsEndTheJob) {
  cell(3, {10, 0, 0, 0, 3.9, 0, 0, 0, 10});
  setcup();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("Distance between faces 1 and 3 is unreasonably small: 3.900 Angstroms, min: 4.000"));
  EXPECT_TRUE(printed("To over-ride this safety check, add keyword 'GEO-OK'"));
  // The flag is cleared by hand before each further case, so that a later expectation sees only
  // what its own setcup() raised.
  karerr = false;
  keywords("GEO-OK");
  setcup();
  EXPECT_FALSE(karerr);

  // GEO-OK is still set from the step above, yet a vector this short ends the job all the same.
  cell(1, {0.5, 0, 0});
  setcup();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("  Length of translation vector is too small."));
  karerr = false;
  // The third vector has length sqrt(0.04 + 0.01 + 0.04) = 0.3.
  cell(3, {2, 0, 0, 0, 2, 0, 0.2, 0.1, 0.2});
  setcup();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("  Length of third translation vector is too small."));
  // Parallel vectors span no layer; the images would be beyond counting.
  karerr = false;
  cell(2, {2.5, 0, 0, 2.5, 0, 0});
  setcup();
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(printed("Area of unit cell unreasonably small: 0.000000 Square Angstroms"));
  EXPECT_EQ(l1u, 0);
  EXPECT_EQ(l2u, 0);
}

TEST_F(Cells, SizeOfTheCell) {
  cell(3, {2, 0, 0, 0, 3, 0, 0, 0, 4});
  EXPECT_DOUBLE_EQ(volume(tvec, 3), 24.0);
  cell(3, {2, 0, 0, 0, 3, 0, 0, 0, -4});  // left-handed
  EXPECT_DOUBLE_EQ(volume(tvec, 3), 24.0);
  // With one dimension the measure is the length of vector 1, still (2, 0, 0) from the left-handed
  // cell; with two, below, it is the area 2 * 1 - 0 * 1 = 2.
  EXPECT_DOUBLE_EQ(volume(tvec, 1), 2.0);
  cell(2, {2, 0, 0, 1, 1, 0});
  EXPECT_NEAR(volume(tvec, 2), 2.0, 1e-12);
}

TEST_F(Cells, FractionalCoefficients) {
  cell(3, {5, 0, 0, 0, 5, 0, 0, 0, 5});
  Array2<double> v(3, 1);
  v(1, 1) = 0.1, v(2, 1) = -0.2, v(3, 1) = 0.3;
  // xyzcry overwrites v: each component becomes the product with a cell vector, here 0.1 * 5 =
  // 0.5. The second case must therefore fill v again.
  xyzcry(tvec, 1, v, chanel_c::iw);
  EXPECT_NEAR(v(1, 1), 0.5, 1e-12);
  EXPECT_NEAR(v(2, 1), -1.0, 1e-12);
  EXPECT_NEAR(v(3, 1), 1.5, 1e-12);
  EXPECT_TRUE(printed(" Fractional Unit Cell Derivatives\n   1     0.50000    -1.00000     1.50000"));

  // A cell turned in space gives the coefficients of the same vector in its own frame.
  cell(3, {0, 4, 0, -4, 0, 0, 0, 0, 4});
  v(1, 1) = 1.0, v(2, 1) = 0.0, v(3, 1) = 0.0;
  xyzcry(tvec, 1, v, chanel_c::iw);
  EXPECT_NEAR(v(1, 1), 0.0, 1e-12);
  // The x axis is at right angles to vector 1, (0, 4, 0), and antiparallel to vector 2, (-4, 0,
  // 0), so the size is 4; either sign is accepted.
  EXPECT_NEAR(std::fabs(v(2, 1)), 4.0, 1e-12);
}

}  // namespace

namespace {

class CellLines : public Cells {
 protected:
  // numat serves as the running index and ends as the total: {{6, 2}, {1, 3}} fills nat(1..5) with
  // 6, 6, 1, 1, 1.
  void atoms(std::initializer_list<std::pair<int, int>> counts) {
    numat = 0;
    for (auto [z, n] : counts)
      for (int k = 0; k < n; ++k) common_arrays_c::nat(++numat) = z;
  }
};

}  // namespace

// Without a usable Z= the result is the greatest common divisor of the element counts: 8, 4 and 16
// give 4, while 7 and 10 give 1. With Z= it is multiplied by the three mers, 3 * 2 * 1 * 2 = 12,
// and BCC halves that to 6.
TEST_F(CellLines, FormulaUnits) {
  const struct {
    std::initializer_list<std::pair<int, int>> counts;
    const char* keys;
    int mers[3];
    int units;
  } cases[] = {
      {{{11, 4}, {17, 4}}, "", {1, 1, 1}, 4},
      {{{26, 3}, {8, 4}}, "", {1, 1, 1}, 1},
      {{{6, 8}, {8, 4}, {1, 16}}, "", {1, 1, 1}, 4},
      {{{1, 4}, {8, 2}}, "", {1, 1, 1}, 2},
      {{{6, 7}, {1, 10}}, "", {1, 1, 1}, 1},
      {{{6, 2}}, "Z=3", {2, 1, 2}, 12},
      {{{6, 2}}, "Z=3 BCC", {2, 1, 2}, 6},
      {{{6, 2}}, "Z=4", {0, 0, 0}, 4},  // no MERS=: each entry counts as one
      // A Z= beyond any cell (its product once overflowed an int) or below
      // one is passed over for the count of the elements.
      {{{6, 2}}, "Z=4000000000", {2, 1, 2}, 2},
      {{{6, 2}}, "Z=-3", {1, 1, 1}, 2},
  };
  for (const auto& c : cases) {
    atoms(c.counts);
    keywords(c.keys);
    for (int k = 1; k <= 3; ++k) mers(k) = c.mers[k - 1];
    EXPECT_EQ(formula_units(), c.units) << c.keys << " " << numat;
  }
}

TEST_F(CellLines, ChannelsAndSteps) {
  // The screen channel gets one line per optimisation step; the file each
  // call; a negative channel nothing.
  atoms({{6, 2}});
  keywords("");
  for (int k = 1; k <= 3; ++k) mers(k) = 1;
  cell(3, {3, 0, 0, 0, 3, 0, 0, 0, 3});
  gui = false;
  mol_weight = 24.0;
  const std::string err = path("stderr.txt");
  files::open_unit(41, path("cell.txt"), "replace");
  // The printed step is nstep + 1, so 7 appears as 8 in the lines checked below.
  ef_c::nstep = 7;
  write_cell(41);
  write_cell(41);
  write_cell(-1);
  files::close_unit(41);
  std::ifstream in(path("cell.txt"));
  int n = 0;
  for (std::string l; std::getline(in, l);) {
    EXPECT_EQ(l.rfind("   8 a, b, c, alpha, beta, gamma:  3.000  3.000  3.000  90.00  90.00  90.00 Vol:   27.00", 0), 0u)
        << l;
    ++n;
  }
  EXPECT_EQ(n, 2);
  // The screen channel: once for step 7, again only at step 8.
  testing::internal::CaptureStderr();
  // The two file lines were written at this same step, so this also shows that they do not use up
  // the screen's line for it.
  write_cell(0);
  write_cell(0);
  ef_c::nstep = 8;
  write_cell(0);
  // Flushed before the capture ends, so that text still held in the unit's buffer is counted.
  files::flush_unit(0);
  const std::string screen = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 2) << screen;
  EXPECT_EQ(screen.rfind("   8 a, b, c", 0), 0u) << screen;
  EXPECT_NE(screen.find("\n   9 a, b, c"), std::string::npos) << screen;
}

TEST_F(CellLines, PressureOfCartesianVectors) {
  // Vector 2 has no gradient: no line for it, vector 3 is still reported.
  using namespace common_arrays_c;
  keywords("");
  natoms = 4;
  labels(1) = 6;
  // Label 107 marks a translation vector; atom i carries vector i - 1, which is why xparam is
  // filled from tvec(j, i - 1) below.
  for (int i = 2; i <= 4; ++i) labels(i) = 107, na(i) = 0;
  cell(3, {4, 0, 0, 0, 4, 0, 0, 0, 4});
  grad.allocate(9);
  funcon_c::fpc(10) = 6.02214076e23;
  nvar = 0;
  for (int i = 2; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) {
      ++nvar;
      loc(1, nvar) = i;
      loc(2, nvar) = j;
      xparam(nvar) = tvec(j, i - 1);
      grad(nvar) = 0.0;
    }
  grad(1) = 10.0;  // kcal/mol/A along vector 1
  // Variable 9 is the z of atom 4, that is, of vector 3. Variables 4 to 6, of vector 2, stay zero.
  grad(9) = -5.0;
  pressure = 0.0;
  files::open_unit(41, path("p.txt"), "replace");
  write_pressure(41);
  files::close_unit(41);
  std::ifstream in(path("p.txt"));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "           Pressure required to constrain translation vectors");
  // P = -|x| F (4.184e33/N)/V, in GPa
  const double n_a = funcon_c::fpc(10);
  EXPECT_NEAR(press(1), -4.0 * 10.0 * 4.184e33 / n_a / 64.0 * 1e-9, 1e-12);
  // press is packed: its second entry belongs to vector 3, as vector 2 was skipped. The printed Tv
  // number is the atom's, hence 4. A negative gradient gives a positive pressure.
  EXPECT_NEAR(press(2), 4.0 * 5.0 * 4.184e33 / n_a / 64.0 * 1e-9, 1e-12);
  EXPECT_EQ(lines[1], "           Tv(   2)  Pressure:" + fmt::F(press(1), 7, 2) + " GPa");
  EXPECT_EQ(lines[2].substr(0, 19), "           Tv(   4)");
}
