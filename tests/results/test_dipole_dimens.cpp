// Dipole moment (point-charge and hybridisation terms, the centre used for
// charged systems, the VORLAN twin) and the molecular dimensions.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "results_fixture.h"
#include "vorlan/vorlan.h"

namespace karvo::results_test {
namespace {

using namespace common_arrays_c;
using namespace molkst_c;

// Debye per electron Angstrom and per bohr (current constants).
const double c1 = 29979245800.0 * 1.0e-10 * 1.602176462;
// c1 is about 4.80320 and c2 about 5.08349. c2 takes a density element times a length in bohr to
// debye, as the hybridisation terms below need.
const double c2 = 2.0 * c1 * 0.5291772083;

// Water with charges set by hand that sum to zero, so the point-charge term is the same about any
// centre. Tests that need a net charge change q(1) and then raise numcal, because dipole() settles
// the question of charge once per calculation.
class Dipole : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    water();
    q(1) = -0.9;
    q(2) = 0.45;
    q(3) = 0.45;
  }
  // Refills dipvec with 7, 8, 9 on each call, so a test can tell from its contents whether
  // dipole() stored the moment there. The fill comes before the view is made, because the view
  // points into the vector's own storage.
  double run(int mode = 0) {
    double v[3] = {7.0, 8.0, 9.0};
    dipvec.assign(v, v + 3);
    return dipole(p, coord, View1<double>(dipvec.data(), 3), mode);
  }
  std::vector<double> dipvec;
};

TEST_F(Dipole, PointChargeAndHybridTerms) {
  const std::vector<double> before(coord.data(), coord.data() + 9);
  mark();
  // Mode 1 prints the table checked below; the run with mode 0 at the end must print nothing.
  const double length = run(1);
  const auto& dip = to_screen_c::dip;
  // Oxygen sits at the origin and drops out, so x comes from the hydrogens alone: 4.80320 * 0.45 *
  // 0.7196 = 1.555, the POINT-CHG. entry.
  const double px = c1 * 0.45 * (0.96 - 0.2404), py = c1 * 0.45 * 0.9294;
  // A positive s-p density element gives a negative moment: -5.08349 * 0.6 * 0.12 = -0.366, the
  // HYBRID entry for x.
  const double hx = -c2 * 0.6 * 0.12, hy = -c2 * 0.6 * 0.08;
  EXPECT_NEAR(dip(1, 1), px, 1e-12);
  EXPECT_NEAR(dip(2, 1), py, 1e-12);
  EXPECT_NEAR(dip(1, 2), hx, 1e-12);
  EXPECT_NEAR(dip(2, 2), hy, 1e-12);
  // Columns 1, 2 and 3 of dip hold the point-charge term, the hybridisation term and their sum;
  // rows 1 to 3 are x, y, z and row 4 is the length.
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(dip(k, 3), dip(k, 1) + dip(k, 2));
  EXPECT_NEAR(length, std::hypot(px + hx, py + hy), 1e-12);
  EXPECT_DOUBLE_EQ(dip(4, 3), length);
  EXPECT_DOUBLE_EQ(ux, dip(1, 3));
  EXPECT_DOUBLE_EQ(uy, dip(2, 3));
  EXPECT_DOUBLE_EQ(uz, 0.0);
  EXPECT_EQ(dipvec, (std::vector<double>{7.0, 8.0, 9.0})) << "no force keyword: dipvec untouched";
  EXPECT_EQ(std::vector<double>(coord.data(), coord.data() + 9), before);
  const Lines want = {
      " DIPOLE           X         Y         Z       TOTAL",
      " POINT-CHG.     1.555     2.009     0.000     2.541",
      " HYBRID        -0.366    -0.244     0.000     0.440",
      " SUM            1.189     1.765     0.000     2.128",
  };
  EXPECT_EQ(since(), want);
  mark();
  run(0);
  EXPECT_TRUE(since().empty());
}

TEST_F(Dipole, ChargedSystemsAboutTheCentreOfMass) {
  // With a net charge the moment depends on the centre, so the expected value, taken from the
  // unshifted coordinates, shows that +0.5 does not trigger the shift.
  q(1) = -0.4;  // total charge +0.5: still neutral
  ++numcal;
  run();
  EXPECT_NEAR(to_screen_c::dip(1, 1), c1 * (0.45 * 0.96 - 0.45 * 0.2404), 1e-12);

  q(1) = 0.1;  // +1
  double centre[3] = {0, 0, 0};
  for (int i = 1; i <= 3; ++i)
    for (int k = 0; k < 3; ++k) centre[k] += atmass(i) * coord(k + 1, i) / mol_weight;
  struct Case {
    std::string keys;
    bool about_origin;
  };
  // The keywords marked true keep the origin as centre and have the summed moment stored in
  // dipvec. With 1SCF the centre of mass is used and dipvec keeps its 7.0. IRC has to be
  // recognised with and without a value.
  for (const Case& c : std::vector<Case>{{"1SCF", false},
                                         {"FORCE", true},
                                         {"DFORCE", true},
                                         {"THERMO", true},
                                         {"IRC", true},
                                         {"IRC=1", true}}) {
    SCOPED_TRACE(c.keys);
    keywords(c.keys);
    ++numcal;
    const std::vector<double> before(coord.data(), coord.data() + 9);
    run();
    double want = 0.0;
    for (int i = 1; i <= 3; ++i) want += q(i) * (coord(1, i) - (c.about_origin ? 0.0 : centre[0]));
    EXPECT_NEAR(to_screen_c::dip(1, 1), c1 * want, 1e-12);
    // Whatever the centre, the caller's coordinates must come back bit for bit.
    EXPECT_EQ(std::vector<double>(coord.data(), coord.data() + 9), before);
    if (c.about_origin)
      EXPECT_DOUBLE_EQ(dipvec[0], to_screen_c::dip(1, 3));
    else
      EXPECT_DOUBLE_EQ(dipvec[0], 7.0);
  }
}

// The first call after numcal changes decides whether the system is charged, and later calls reuse
// that answer until numcal changes again. A caller that alters the charges must therefore raise
// numcal.
TEST_F(Dipole, FlagsAreFixedForTheCalculation) {
  ++numcal;
  run();  // neutral at the first call of the calculation
  q(1) = 0.1;  // charged later in the same calculation: still about the origin
  run();
  const double about_origin = c1 * 0.45 * (0.96 - 0.2404);
  EXPECT_NEAR(to_screen_c::dip(1, 1), about_origin, 1e-12);
  ++numcal;
  run();
  // Moving the centre by cx lowers the moment by the total charge times cx; the charge is 0.1 +
  // 0.45 + 0.45 = 1.0, hence the factor 1.0 below.
  double cx = 0.0;
  for (int i = 1; i <= 3; ++i) cx += atmass(i) * coord(1, i) / mol_weight;
  EXPECT_NEAR(to_screen_c::dip(1, 1), about_origin - c1 * 1.0 * cx, 1e-12);
}

TEST_F(Dipole, DOrbitalTerms) {
  atoms({{17, 0.0, 0.0, 0.0}, {1, 1.3, 0.0, 0.0}});
  electronic(8);
  // Zero charges remove the point-charge column, leaving the density terms alone.
  q(1) = q(2) = 0.0;
  p.fill(0.0);
  // Only the lower triangle is stored, so the larger index goes first. The elements set below all
  // differ, so a mixed-up orbital pair changes the sum.
  auto set = [&](int a, int b, double v) { p(ipack(std::max(a, b), std::min(a, b))) = v; };
  // Cl orbitals 1 s, 2 px, 3 py, 4 pz, 5 x2, 6 xz, 7 z2, 8 yz, 9 xy
  set(1, 2, 0.1);
  set(1, 3, 0.2);
  set(1, 4, 0.3);
  set(5, 2, 0.01);
  set(6, 4, 0.02);
  set(9, 3, 0.03);
  set(7, 2, 0.04);
  set(5, 3, 0.05);
  set(8, 4, 0.06);
  set(9, 2, 0.07);
  set(7, 3, 0.08);
  set(6, 2, 0.09);
  set(8, 3, 0.11);
  set(7, 4, 0.12);
  ++numcal;
  run();
  // The s-p elements scale with 1.2 and the p-d elements with 0.9. The z2 orbital enters x and y
  // with -1/sqrt(3) and z with 2/sqrt(3), from its 2zz - xx - yy shape; x2 enters y with a minus
  // sign.
  const double f = c2 * 1.2, g = c2 * 0.9, r3 = 1.0 / std::sqrt(3.0);
  EXPECT_NEAR(to_screen_c::dip(1, 2), -f * 0.1 - g * (0.01 + 0.02 + 0.03 - 0.04 * r3), 1e-12);
  EXPECT_NEAR(to_screen_c::dip(2, 2), -f * 0.2 - g * (-0.05 + 0.06 + 0.07 - 0.08 * r3), 1e-12);
  EXPECT_NEAR(to_screen_c::dip(3, 2), -f * 0.3 - g * (0.09 + 0.11 + 2.0 * r3 * 0.12), 1e-12);
}

TEST_F(Dipole, NoAtomsGivesZeros) {
  atoms({});
  ++numcal;
  EXPECT_EQ(run(), 0.0);
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(to_screen_c::dip(k, j), 0.0);
}

TEST_F(Dipole, VorlanTwinReadsTheAtomBlocks) {
  vorlan_c::iorbs.allocate(3);
  vorlan_c::iorbs(1) = 4;
  vorlan_c::iorbs(2) = vorlan_c::iorbs(3) = 1;
  const Array1<double> packed = p;
  // The same density in atom-pair blocks: (1,1), (2,1), (2,2), (3,1), (3,2), (3,3).
  p.deallocate();
  // The blocks have 10, 4, 1, 4, 1 and 1 elements, 21 in all. Only the triangle of oxygen is
  // copied from the packed density; the other blocks stay zero, and the length still equals the
  // 2.128 of the first test.
  p.allocate_fill(0.0, 10 + 4 + 1 + 4 + 1 + 1);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= r; ++c) p(ijbo(1, 1) + ipack(r, c)) = packed(ipack(r, c));
  ++numcal;
  double v[3] = {0, 0, 0};
  EXPECT_NEAR(dipole_for_vorlan(View1<double>(v, 3), 0), 2.12820, 5e-6);

  // Charged, with FORCE: the twin still works about the centre of mass of
  // the tabulated element masses.
  if (parameters_c::ams(8) == 0.0) {
    // GTEST_SKIP leaves the test at once, so the global iorbs has to be released first or later
    // tests would find it allocated.
    vorlan_c::iorbs.deallocate();
    GTEST_SKIP() << "the element masses are not in the parameter tables yet";
  }
  q(1) = 0.1;
  keywords("FORCE");
  ++numcal;
  const std::vector<double> before(coord.data(), coord.data() + 9);
  mark();
  dipole_for_vorlan(View1<double>(v, 3), 1);
  EXPECT_EQ(since().size(), 4u);
  // The masses come from ams here, not from atmass as in the tests of dipole().
  double centre = 0.0, mass = 0.0;
  for (int i = 1; i <= 3; ++i) {
    centre += parameters_c::ams(nat(i)) * coord(1, i);
    mass += parameters_c::ams(nat(i));
  }
  centre /= mass;
  double pc = 0.0;
  for (int i = 1; i <= 3; ++i) pc += q(i) * (coord(1, i) - centre);
  const double hx = -c2 * 0.6 * 0.12;
  EXPECT_NEAR(v[0], c1 * pc + hx, 1e-12);
  EXPECT_EQ(std::vector<double>(coord.data(), coord.data() + 9), before);
  vorlan_c::iorbs.deallocate();
}

using Dimens = ResultsTest;

// Lengths printed by dimens, with the atoms of each line.
struct Dim {
  int a, b;
  double len;
};
// Reads up to three lines below the heading by fixed columns. Without a heading find() gives a
// negative index, k starts at 0 and the result is empty.
std::vector<Dim> dims(const Lines& l) {
  std::vector<Dim> d;
  int i = find(l, "Atom       Atom       Distance");
  for (int k = i + 1; k >= 1 && k <= i + 3 && k < static_cast<int>(l.size()); ++k)
    d.push_back({std::stoi(l[k].substr(13, 6)), std::stoi(l[k].substr(24, 6)), std::stod(l[k].substr(30))});
  return d;
}

// Two atoms still give three lines, the last two with length zero; a single atom prints nothing at
// all.
TEST_F(Dimens, DiatomicAndLayout) {
  atoms({{1, 0.0, 0.0, 0.0}, {1, 0.0, 0.0, 0.74}});
  mark();
  dimens(coord, chanel_c::iw);
  const Lines want = {
      "",
      "          MOLECULAR DIMENSIONS (Angstroms)",
      "",
      "            Atom       Atom       Distance",
      "            H     2    H     1     0.74000",
      "            H     2    H     1     0.00000",
      "            H     1    H     2     0.00000",
  };
  EXPECT_EQ(since(), want);
  atoms({{1, 0.0, 0.0, 0.0}});
  mark();
  dimens(coord, chanel_c::iw);
  EXPECT_TRUE(since().empty());
}

TEST_F(Dimens, ThreePerpendicularExtents) {
  // Three crossed pairs on the axes, 4, 2 and 1 long, so each extent belongs to one known pair of
  // atoms.
  atoms({{6, -2, 0, 0}, {6, 2, 0, 0}, {6, 0, -1, 0}, {6, 0, 1, 0}, {6, 0, 0, -0.5}, {6, 0, 0, 0.5}});
  const std::vector<double> before(coord.data(), coord.data() + 18);
  mark();
  dimens(coord, chanel_c::iw);
  std::vector<Dim> d = dims(since());
  ASSERT_EQ(d.size(), 3u);
  EXPECT_NEAR(d[0].len, 4.0, 1e-5);
  // Packs the pair into one number whatever its order: atoms 2 and 1 give 12. This works only for
  // atom numbers below 10.
  EXPECT_EQ(std::min(d[0].a, d[0].b) * 10 + std::max(d[0].a, d[0].b), 12);
  EXPECT_NEAR(d[1].len, 2.0, 1e-5);
  EXPECT_EQ(std::min(d[1].a, d[1].b) * 10 + std::max(d[1].a, d[1].b), 34);
  EXPECT_NEAR(d[2].len, 1.0, 1e-5);
  EXPECT_EQ(std::min(d[2].a, d[2].b) * 10 + std::max(d[2].a, d[2].b), 56);
  EXPECT_EQ(std::vector<double>(coord.data(), coord.data() + 18), before) << "restored bit for bit";
}

TEST_F(Dimens, PlanarMoleculeHasNoThickness) {
  water();
  mark();
  dimens(coord, chanel_c::iw);
  std::vector<Dim> d = dims(since());
  ASSERT_EQ(d.size(), 3u);
  EXPECT_NEAR(d[0].len, std::hypot(0.96 + 0.2404, 0.9294), 1e-5);
  // Twice the area of the triangle over its longest side is the height of oxygen above the H-H
  // line: 0.8922 / 1.5181 = 0.588.
  EXPECT_NEAR(d[1].len, 2.0 * 0.5 * 0.96 * 0.9294 / d[0].len, 2e-5);
  EXPECT_NEAR(d[2].len, 0.0, 1e-5);
  EXPECT_NE(d[2].a, d[2].b);
}

TEST_F(Dimens, LongMoleculesUseTheIterativeSearch) {
  // A zig-zag chain of 25 atoms: the search finds the two ends.
  std::vector<Atom> chain;
  // Both ends have an even index and so y = 0, which makes their distance 24 * 1.25 = 30.
  for (int i = 0; i < 25; ++i) chain.push_back({6, 1.25 * i, i % 2 ? 0.8 : 0.0, 0.0});
  atoms(chain);
  mark();
  dimens(coord, chanel_c::iw);
  std::vector<Dim> d = dims(since());
  EXPECT_EQ(std::min(d[0].a, d[0].b), 1);
  EXPECT_EQ(std::max(d[0].a, d[0].b), 25);
  EXPECT_NEAR(d[0].len, 30.0, 1e-5);

  // Clouds of 20 (every pair) and 21 atoms (iterative) both find the longest pair.
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-3.0, 3.0);
  for (int n : {20, 21}) {
    SCOPED_TRACE(n);
    std::vector<Atom> cloud;
    for (int i = 0; i < n; ++i) cloud.push_back({6, u(gen), 0.5 * u(gen), 0.2 * u(gen)});
    atoms(cloud);
    // The reference is a direct search over all pairs, so the test does not depend on which
    // numbers the generator yields.
    double best = 0.0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j < i; ++j)
        best = std::max(best, std::sqrt(std::pow(coord(1, i) - coord(1, j), 2) + std::pow(coord(2, i) - coord(2, j), 2) +
                                        std::pow(coord(3, i) - coord(3, j), 2)));
    mark();
    dimens(coord, chanel_c::iw);
    d = dims(since());
    EXPECT_NEAR(d[0].len, best, 1e-5);
  }
}

}  // namespace
}  // namespace karvo::results_test
