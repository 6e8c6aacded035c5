// Point-group detection, orientation and the group library.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "interleukin2.h"
#include "test_symmetry_fixture.h"

using namespace karvo;
using namespace karvo::symtest;
namespace sc = karvo::symmetry_c;

namespace {

// Checks point-group detection from three sides: whole molecules given to symtrz, operation flags
// given straight to cartab, and the atom images found by chi. The detection tests turn most
// molecules out of their symmetric axes first, so a group cannot be found just because the input
// was lined up. Molecules for the rarer groups are built from generators by closure() and orbit(),
// and the same molecules then serve to label normal modes. Molecule, flags, group name and
// character table all live in global state, so each check has to follow the call that fills them.
constexpr double deg = std::numbers::pi / 180.0;

// Each atom moved by up to `size` Angstrom.
Molecule distorted(Molecule m, double size) {
  // Five offsets are used in turn, so neighbouring atoms move differently and the change is not a
  // mere shift of the molecule. No component exceeds 1, so size limits the move along each axis:
  // atom 0 at size 0.02 moves by (0.01, -0.02, 0).
  const double d[5][3] = {{0.5, -1.0, 0.0}, {1.0, 0.5, -0.75}, {-0.75, 1.0, 0.5}, {0.0, -0.5, 1.0}, {0.3, 0.8, -1.0}};
  for (std::size_t a = 0; a < m.size(); ++a) {
    m[a].x += size * d[a % 5][0];
    m[a].y += size * d[a % 5][1];
    m[a].z += size * d[a % 5][2];
  }
  return m;
}

struct Case {
  const char* what;
  Molecule molecule;
  const char* group;
  // False for the two distorted molecules. They must still be given their group, but the test that
  // labels normal modes skips them.
  bool exact = true;  // the molecule has the group's symmetry exactly
};

// Besides common molecules, the table supplies the groups that the generator test does not build
// itself: C1, Td, Oh, Ih, C*v, D*h and R3.
std::vector<Case> molecule_table() {
  return {
      {"water", water(), "C2v"},
      {"formaldehyde", formaldehyde(), "C2v"},
      {"ammonia", ammonia(), "C3v"},
      {"methane", methane(), "Td"},
      {"sulfur hexafluoride", sf6(), "Oh"},
      {"benzene", benzene(), "D6h"},
      {"ethylene", ethylene(), "D2h"},
      {"staggered ethane", ethane(), "D3d"},
      {"hydrogen peroxide",
       {{8, 0.725, 0, 0}, {8, -0.725, 0, 0}, {1, 0.95, 0.70, 0.55}, {1, -0.95, -0.70, 0.55}},
       "C2"},
      {"CHFClBr",
       {{6, 0, 0, 0},
        {1, 0.63, 0.63, 0.63},
        {9, 0.78, -0.78, -0.78},
        {17, -1.02, 1.02, -1.02},
        {35, -1.12, -1.12, 1.12}},
       "C1"},
      {"carbon dioxide", {{6, 0, 0, 0}, {8, 0, 0, 1.16}, {8, 0, 0, -1.16}}, "D*h"},
      {"hydrogen cyanide", {{1, 0, 0, -1.064}, {6, 0, 0, 0}, {7, 0, 0, 1.156}}, "C*v"},
      {"neon atom", {{10, 0.3, -1.2, 2.5}}, "R3"},
      {"C60", c60(), "Ih"},
      {"water distorted by 0.02 Angstrom", distorted(water(), 0.02), "C2v", false},
      {"ammonia distorted by 0.002 Angstrom", distorted(ammonia(), 0.002), "C3v", false},
  };
}

class PointGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keywords and numcal are global, so what one test sets, such as NOSYM or CARTAB, is undone
    // here before the next.
    set_keywords("");
    molkst_c::numcal = 1;
  }
};

}  // namespace

TEST_F(PointGroup, OneMoleculePerGroupFamily) {
  for (const Case& c : molecule_table()) {
    // The turned copy has no symmetry element along a coordinate axis by construction, so the
    // detection has to find the orientation first.
    EXPECT_EQ(group_of(moved(c.molecule, tumble())), c.group) << c.what;
    EXPECT_FALSE(molkst_c::karerr) << c.what;
  }
}

TEST_F(PointGroup, DetectionLeavesTheMoleculeAlone) {
  Molecule m = moved(benzene(), tumble());
  set_molecule(m);
  symtrz(View2<const double>(), View1<const double>(), 1, false);
  for (int a = 1; a <= static_cast<int>(m.size()); ++a) {
    // Compared for exact equality on purpose: turning the coordinates into the standard frame and
    // back would leave rounding errors and fail here.
    EXPECT_EQ(common_arrays_c::coord(1, a), m[a - 1].x);
    EXPECT_EQ(common_arrays_c::coord(3, a), m[a - 1].z);
    EXPECT_EQ(common_arrays_c::nat(a), m[a - 1].el);
  }
}

TEST_F(PointGroup, IsotopesInEquivalentPositionsBreakTheSymmetry) {
  set_molecule(moved(water(), tumble()));
  // One H of water gets the mass of deuterium while its element stays the same. The molecular
  // plane survives, but the C2 axis and the second mirror would exchange the two H atoms, which
  // leaves Cs.
  common_arrays_c::atmass(3) = 2.014;
  symtrz(View2<const double>(), View1<const double>(), 1, false);
  EXPECT_EQ(trim(sc::name), "Cs");
}

TEST_F(PointGroup, NosymGivesC1) {
  set_keywords("NOSYM");
  EXPECT_EQ(group_of(benzene()), "C1");
  EXPECT_EQ(sc::nclass, 1);
  // C1 still has a complete table, with one class and one representation A, so code that reads the
  // table needs no special case for NOSYM.
  EXPECT_EQ(trim(sc::jx(1)), "A");
}

// The standard orientation, read from the frame the detection returns.
TEST_F(PointGroup, StandardOrientation) {
  // Calls molsym directly, without symtrz around it. The lambda therefore multiplies nat by 20
  // itself and does not undo it; each call starts from set_molecule again. molsym works on a copy
  // of the positions, so coord keeps the input.
  auto frame = [](const Molecule& m) {
    set_molecule(m);
    for (int a = 1; a <= molkst_c::numat; ++a) common_arrays_c::nat(a) *= 20;
    Array2<double> copy(3, molkst_c::numat);
    for (int a = 1; a <= molkst_c::numat; ++a)
      for (int k = 1; k <= 3; ++k) copy(k, a) = common_arrays_c::coord(k, a);
    Mat3 r;
    int ierr = 0;
    molsym(copy, ierr, r);
    return r;
  };
  const Mat3 q = tumble();
  // Turns a direction of the untumbled molecule by q and returns the size of its cosine with
  // column col of the frame. 1 means parallel; the sign is dropped because an axis may point
  // either way.
  auto along = [&](const Mat3& r, int col, double x, double y, double z) {
    Atom a = apply(q, {0, x, y, z});
    return std::fabs(r(1, col) * a.x + r(2, col) * a.y + r(3, col) * a.z);
  };
  // Water: C2 along z, the molecular plane (here the yz plane) is the yz plane.
  Mat3 r = frame(moved(water(), q));
  EXPECT_EQ(trim(sc::name), "C2v");
  // Column 3 of the frame is the new z axis and column 1 the new x axis. Here z must follow C2,
  // and x the normal of the molecular plane.
  EXPECT_NEAR(along(r, 3, 0, 0, 1), 1.0, 1e-9);
  EXPECT_NEAR(along(r, 1, 1, 0, 0), 1.0, 1e-9);
  // A planar molecule without C2: the mirror plane becomes the xy plane.
  r = frame(moved({{8, 0, 0, 0}, {1, 0.95, 0.1, 0}, {9, -0.3, 1.3, 0}}, q));
  EXPECT_EQ(trim(sc::name), "Cs");
  EXPECT_NEAR(along(r, 3, 0, 0, 1), 1.0, 1e-9);
  // Ammonia: C3 along z.
  r = frame(moved(ammonia(), q));
  EXPECT_EQ(trim(sc::name), "C3v");
  EXPECT_NEAR(along(r, 3, 0, 0, 1), 1.0, 1e-9);
  // NOREOR leaves an asymmetric molecule in its input axes.
  set_keywords("NOREOR");
  // This water is not tumbled. The group is still found, but the frame has to be the unit matrix.
  r = frame(water());
  EXPECT_EQ(trim(sc::name), "C2v");
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(r(i, j), i == j ? 1.0 : 0.0, 1e-12);
}

TEST_F(PointGroup, PrintsTheFlagsWithMolsym) {
  Output out("molsym_flags");
  set_keywords("MOLSYM");
  EXPECT_EQ(group_of(moved(water(), tumble())), "C2v");
  auto lines = out.lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], " C2 and sigma-v     ");
  EXPECT_EQ(lines[2], " After re-doing 1-7");
  // The 1s stand at positions 3, 5 and 6, the same operation numbers that the library table below
  // lists for C2v.
  EXPECT_EQ(lines[3], "  0  0  1  0  1  1  0  0  0  0  0  0  0  0  0  0  0  0  0  0");
}

TEST_F(PointGroup, SeverelyFaultyCubicGeometryEndsTheJob) {
  // Two cubes turned by 0.04 rad about z: a spherical top whose shell has
  // pairs of atoms 0.05 Angstrom apart.
  Molecule m{{6, 0, 0, 0}};
  for (double t : {0.0, 0.04})
    for (const Atom& a : Molecule{{9, 1, 1, 1},
                                  {9, 1, 1, -1},
                                  {9, 1, -1, 1},
                                  {9, 1, -1, -1},
                                  {9, -1, 1, 1},
                                  {9, -1, 1, -1},
                                  {9, -1, -1, 1},
                                  {9, -1, -1, -1}})
      m.push_back(apply(about_z(t), {9, 0.9 * a.x, 0.9 * a.y, 0.9 * a.z}));
  Output out("faulty_cubic");
  set_molecule(m);
  symtrz(View2<const double>(), View1<const double>(), 1, true);
  EXPECT_TRUE(molkst_c::karerr);
  auto lines = out.lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " Geometry is apparently cubic, but the distance");
  EXPECT_EQ(lines[1].substr(0, 14), " between atoms");
  EXPECT_NE(lines[1].find(" Angstroms"), std::string::npos);
  EXPECT_EQ(lines[3], " Here is the current geometry");
  // Even after the failed call nat must hold the plain element number, because the caller goes on
  // using the array.
  EXPECT_EQ(common_arrays_c::nat(1), 6);
  // Reset so that the provoked error does not reach later tests in the same process.
  molkst_c::karerr = false;
}

// ---- The library ----

namespace {

// The operations each library group requires, in library order.
struct Required {
  const char* name;
  std::vector<int> ops;
};
// The order matters: entry k here is library group k + 1. D2h stands eighth, and igroup for it
// must be 8. A new group has to go into the same place in both lists.
const std::vector<Required> required = {
    {"C1", {}},
    {"Cs", {4}},
    {"Ci", {7}},
    {"C2", {3}},
    {"D2", {1, 2, 3}},
    {"C2v", {3, 5, 6}},
    {"C2h", {3, 4, 7}},
    {"D2h", {1, 2, 3, 4, 5, 6, 7}},
    {"C3", {8}},
    {"C4", {3, 9}},
    {"S4", {3, 14}},
    {"D3", {1, 8}},
    {"C3v", {5, 8}},
    {"C3h", {4, 8}},
    {"C5", {10}},
    {"C6", {3, 8, 11}},
    {"S6", {7, 8, 15}},
    {"C7", {12}},
    {"C8", {3, 9, 13}},
    {"S8", {3, 9, 16}},
    {"C4v", {3, 5, 6, 9}},
    {"D4", {1, 2, 3, 9}},
    {"D2d", {3, 5, 6, 14}},
    {"C5v", {5, 10}},
    {"C6v", {3, 5, 6, 8, 11}},
    {"D6", {1, 2, 3, 8, 11}},
    {"C4h", {3, 4, 7, 9, 14}},
    {"D3h", {1, 4, 5, 8}},
    {"D3d", {2, 5, 7, 8, 15}},
    {"C7v", {5, 12}},
    {"C7h", {4, 12}},
    {"C8v", {3, 5, 6, 9, 13}},
    {"D8", {1, 2, 3, 9, 13}},
    {"D4d", {3, 5, 6, 9, 16}},
    {"D4h", {1, 2, 3, 4, 5, 6, 7, 9, 14}},
    {"C5h", {4, 10}},
    {"D5", {1, 10}},
    {"D5h", {1, 4, 5, 10}},
    {"D5d", {2, 5, 7, 10, 17}},
    {"C6h", {3, 4, 7, 8, 11, 15}},
    {"D6h", {1, 2, 3, 4, 5, 6, 7, 8, 11, 15}},
    {"D6d", {3, 5, 6, 8, 11, 14, 18}},
    {"D7", {1, 12}},
    {"D7h", {1, 4, 5, 12}},
    {"D7d", {2, 5, 7, 12}},
    {"C8h", {3, 4, 7, 9, 13, 14, 16}},
    {"D8h", {1, 2, 3, 4, 5, 6, 7, 9, 13, 14, 16}},
    {"T", {3, 8, 19}},
    {"Td", {3, 5, 6, 8, 14, 19}},
    {"O", {1, 8, 19}},
    {"Th", {3, 4, 7, 8, 15, 19}},
    {"Oh", {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 19}},
    {"I", {1, 10, 19}},
    {"Ih", {2, 5, 7, 8, 10, 15, 17, 19}},
    {"C*v", {3, 5, 6, 20}},
    {"D*h", {1, 2, 3, 4, 5, 6, 7, 20}},
    {"R3", {7, 8, 10, 20}},
};

void flag(const std::vector<int>& ops) {
  // Clears all flags first. An operation left over from the previous group would make cartab see a
  // different set.
  sc::ielem.fill(0);
  for (int e : ops) sc::ielem(e) = 1;
}

}  // namespace

TEST_F(PointGroup, EveryGroupIsFoundFromExactlyItsOperations) {
  for (std::size_t k = 0; k < required.size(); ++k) {
    flag(required[k].ops);
    cartab();
    EXPECT_EQ(sc::igroup, static_cast<int>(k + 1)) << required[k].name;
    EXPECT_EQ(trim(sc::name), required[k].name);
  }
}

TEST_F(PointGroup, AllOfD2hIsD2hNotASubgroup) {
  flag({1, 2, 3, 4, 5, 6, 7});
  cartab();
  EXPECT_EQ(trim(sc::name), "D2h");
  // All seven flags also cover the needs of smaller groups, for example C2v with 3, 5 and 6.
  // Taking the first group that fits would stop too early.
  EXPECT_EQ(sc::igroup, 8);
  // Eight representations but four stored classes. The listing test shows these as the identity,
  // C2(z), C2(y) and inversion; the remaining operations of D2h are products of them.
  EXPECT_EQ(sc::nclass, 4);
  EXPECT_EQ(sc::nirred, 8);
  // Td also has the operations of C2v and D2d; the higher number wins.
  flag({3, 5, 6, 8, 14, 19});
  cartab();
  EXPECT_EQ(trim(sc::name), "Td");
}

TEST_F(PointGroup, CharacterTablesDecodeTheirCosines) {
  flag({10});
  cartab();  // C5
  EXPECT_EQ(trim(sc::jx(2)), "E1");
  // group(i, j) is representation i under class j. For C5 the values are 2 cos(72 degrees) =
  // 0.6180 for E1 and 2 cos(144 degrees) = -1.6180 for E2.
  EXPECT_NEAR(sc::group(2, 2), 0.6180, 1e-4);
  EXPECT_NEAR(sc::group(3, 2), -1.6180, 1e-4);
  flag({3, 5, 6, 20});
  cartab();  // C*v: classes E, C7, C6, sigma(xz)
  // jy holds operation numbers: 12 is the one that group C7 requires in the table above.
  EXPECT_EQ(sc::jy(2), 12);
  EXPECT_EQ(trim(sc::jx(3)), "Pi");
  // Pi under a seventh of a turn gives 2 cos(360 / 7 degrees) = 1.2470.
  EXPECT_NEAR(sc::group(3, 2), 1.2470, 1e-4);
  EXPECT_NEAR(sc::group(3, 3), 1.0, 1e-12);
  flag({1, 8, 19});
  cartab();  // O lists T2 before T1
  EXPECT_EQ(trim(sc::jx(4)), "T2");
  // The signs fix the order of the two T rows. Swapping the rows would still give a valid-looking
  // table, but with the wrong names on the modes.
  EXPECT_EQ(sc::group(4, 2), 1.0);
  EXPECT_EQ(sc::group(5, 2), -1.0);
  flag({7, 8, 10, 20});
  cartab();  // R3: dimensions and inversion characters are plain numbers
  EXPECT_EQ(sc::nirred, 20);
  // Each angular momentum L takes two rows, so the 20 rows run from L = 0 to 9 and the last has
  // the dimension 2 * 9 + 1 = 19.
  EXPECT_EQ(sc::group(20, 1), 19.0);
  EXPECT_EQ(sc::group(19, 4), 19.0);
  // Row 17 belongs to L = 8. Its character for a fifth of a turn is sin(8.5 * 72 degrees) / sin(36
  // degrees) = -1.6180.
  EXPECT_NEAR(sc::group(17, 2), -1.6180, 1e-4);
  EXPECT_EQ(trim(sc::jx(20)), "M(u)");
  flag({4});
  cartab();  // a double prime is one double-quote character
  // Compared without trim, so this also fixes the width of a name at four characters, padded with
  // blanks.
  EXPECT_EQ(sc::jx(2), "A\"  ");
}

TEST_F(PointGroup, PrintsTheCharacterTableWithCartab) {
  Output out("cartab");
  set_keywords("CARTAB");
  molkst_c::numcal = 2;
  flag({3, 5, 6});
  cartab();
  auto lines = out.lines();
  // A title, a heading with the classes, and one line for each of the four representations of C2v.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], " Character Table for Group  C2v ");
  EXPECT_EQ(lines[1], "            E     C2(z)     Sigma(v) ");
  EXPECT_EQ(lines[2], "A1      1.0000    1.0000    1.0000");
  EXPECT_EQ(lines[5], "B2      1.0000   -1.0000   -1.0000");
}

TEST_F(PointGroup, ListsTheLibraryOncePerRun) {
  Output out("library");
  set_keywords("CARTAB LARGE");
  molkst_c::numcal = 3;
  // No flags select C1, the first entry. The listing must cover the whole library whichever group
  // is chosen.
  flag({});
  cartab();
  // The second call in the same run must add nothing: 57 headings are expected below, where a
  // repeated listing would give 114.
  cartab();
  auto lines = out.lines();
  int heads = 0;
  for (auto& l : lines)
    if (l.find("Point Group:") != std::string::npos) ++heads;
  EXPECT_EQ(heads, 57);
  // The table numbers of the listing: isomorphic groups share one, 38 in all.
  int tables = 0;
  // The table number is read from a fixed place, four characters from index 34, so a change in the
  // widths of this line breaks the test.
  for (auto& l : lines)
    if (l.rfind(" No. Ops:", 0) == 0) tables = std::max(tables, std::stoi(l.substr(34, 4)));
  EXPECT_EQ(tables, 38);
  const std::string d2h = " No. Ops:   4 No. Reps:   8 Table:   4 \"Magic\" No.:      127";
  EXPECT_NE(std::find(lines.begin(), lines.end(), d2h), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "          Point Group: D2h "), lines.end());
  const std::string heading = std::string(10, ' ') + "   Identity   C2(z)     C2(y)     Inversion ";
  EXPECT_NE(std::find(lines.begin(), lines.end(), heading), lines.end());
}

// ---- Molecules built from the operations of each group ----

namespace {

const Mat3 identity = matrix({1, 0, 0, 0, 1, 0, 0, 0, 1});
Mat3 diag(double a, double b, double c) { return matrix({a, 0, 0, 0, b, 0, 0, 0, c}); }
// These are constants at namespace scope built by diag() and matrix(), so they are ready before
// the tests use them. The signs give the operation: c2z, for example, turns (x, y, z) into (-x,
// -y, z).
const Mat3 c2x = diag(1, -1, -1), c2y = diag(-1, 1, -1), c2z = diag(-1, -1, 1), sxy = diag(1, 1, -1),
           sxz = diag(1, -1, 1), inv = diag(-1, -1, -1);
Mat3 cn(int n) { return about_z(2.0 * std::numbers::pi / n); }
// The second argument -1 reverses z during the turn, which makes an improper rotation: a turn by
// 360 / n degrees with a reflection in the xy plane.
Mat3 sn(int n) { return about_z(2.0 * std::numbers::pi / n, -1.0); }

// Compares the sum of the nine differences with a small limit, since products of turns are not
// exact. Plain equality would let closure() take rounded copies for new operations and grow
// without end.
bool same(const Mat3& a, const Mat3& b) {
  double d = 0.0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) d += std::fabs(a(i, j) - b(i, j));
  return d < 1e-8;
}

// Multiplies pairs until no new matrix appears. For cn(4) the list goes from the identity and C4
// to C4 * C4 and C4 * C4 * C4, then stops at four. The generators must belong to a finite group,
// or the loops would not end.
std::vector<Mat3> closure(const std::vector<Mat3>& generators) {
  std::vector<Mat3> g{identity};
  for (const Mat3& m : generators)
    if (!same(m, identity)) g.push_back(m);
  // Both loops read g.size() afresh because the list grows while they run. Indices are used
  // because push_back may move the elements. Generators stand near the front, so each new element
  // is also multiplied by all of them, which is enough to reach the whole group.
  for (std::size_t i = 0; i < g.size(); ++i)
    for (std::size_t j = 0; j < g.size(); ++j) {
      Mat3 p = product(g[i], g[j]);
      bool known = false;
      for (const Mat3& h : g) known = known || same(h, p);
      if (!known) g.push_back(p);
    }
  return g;
}

// The images of a point under the group, without repeats.
Molecule orbit(const std::vector<Mat3>& g, const Atom& seed) {
  Molecule m;
  for (const Mat3& q : g) {
    Atom a = apply(q, seed);
    bool known = false;
    // A point on an axis or plane is sent to the same place by several operations. Keeping both
    // copies would put two atoms on top of each other.
    for (const Atom& b : m) known = known || std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z) < 1e-6;
    if (!known) m.push_back(a);
  }
  return m;
}

// t is in degrees, unlike the angles of cn, sn and about_axis, which are in radians.
Atom polar(int el, double r, double t, double z) { return {el, r * std::cos(t * deg), r * std::sin(t * deg), z}; }

struct Built {
  const char* group;
  // For groups built on an improper axis this is the order of the proper turn inside it: 2 for S4
  // and D2d, 4 for S8, 6 for D6d with its sn(12).
  int n;  // order of the main proper axis
  std::vector<Mat3> generators;
};

// A point on the xz plane, a point half-way between the vertical planes of
// the group, and a point on the axis.
Molecule axial(const Built& b) {
  auto g = closure(b.generators);
  // Neighbouring vertical planes of a group with n of them are 180 / n degrees apart, so 90 / n
  // lies midway. For C4v the three orbits have 4, 8 and 1 atoms. The different elements and
  // heights keep extra symmetry out.
  return orbit(g, polar(6, 1.5, 0.0, 0.35)) + orbit(g, polar(1, 2.1, 90.0 / b.n, -0.6)) + orbit(g, {8, 0, 0, 0.9});
}

// The usual formula for a turn by t radians about a given direction. The direction is brought to
// unit length first, so it may have any length except zero. For the z axis it reduces to the
// matrix of a plain turn in the xy plane.
Mat3 about_axis(double x, double y, double z, double t) {
  double n = std::sqrt(x * x + y * y + z * z);
  x /= n;
  y /= n;
  z /= n;
  double c = std::cos(t), s = std::sin(t), v = 1.0 - c;
  return matrix({c + x * x * v, x * y * v - z * s, x * z * v + y * s, y * x * v + z * s, c + y * y * v,
                 y * z * v - x * s, z * x * v - y * s, z * y * v + x * s, c + z * z * v});
}

// A polyhedron for the orientation and a generic orbit that leaves only
// the group's own symmetry.
Molecule cubic(const std::vector<Mat3>& generators, const Molecule& shell) {
  // The three coordinates of the seed differ in size and none is zero, so it lies on no mirror
  // plane or axis of the cube. Under T it gives 12 atoms, which take away the mirror planes that
  // the bare tetrahedron has.
  return shell + orbit(closure(generators), {1, 0.9, 0.35, 1.6});
}

}  // namespace

TEST_F(PointGroup, MoleculesBuiltFromEachGroupAreFoundAndTheirModesLabelled) {
  // Sends (x, y, z) to (z, x, y), a third of a turn about the diagonal (1, 1, 1).
  const Mat3 c3_111 = matrix({0, 0, 1, 1, 0, 0, 0, 1, 0});
  const double phi = (1.0 + std::sqrt(5.0)) / 2.0, a = 0.7;
  const Molecule tetrahedron{{6, a, a, a}, {6, a, -a, -a}, {6, -a, a, -a}, {6, -a, -a, a}};
  const Molecule octahedron{{6, 1.3, 0, 0},  {6, -1.3, 0, 0}, {6, 0, 1.3, 0},
                            {6, 0, -1.3, 0}, {6, 0, 0, 1.3},  {6, 0, 0, -1.3}};
  Molecule icosahedron;
  // Four pairs of signs times three cyclic orders give the 12 corners, such as (0, 0.74, 1.197).
  for (double s1 : {-0.74, 0.74})
    for (double s2 : {-0.74, 0.74}) {
      icosahedron.push_back({6, 0, s1, s2 * phi});
      icosahedron.push_back({6, s1, s2 * phi, 0});
      icosahedron.push_back({6, s2 * phi, 0, s1});
    }
  // The axis (0, 1, phi) runs through one of these corners, as a fivefold axis of an icosahedron
  // must. It has to fit the orientation of the shell, or shell and orbit would not share one
  // group.
  const Mat3 c5 = about_axis(0, 1, phi, 2.0 * std::numbers::pi / 5.0);

  // clang-format off
  const std::vector<Built> axial_groups = {
      {"Cs", 2, {sxy}}, {"Ci", 2, {inv}}, {"C2", 2, {c2z}}, {"D2", 2, {c2z, c2y}}, {"C2v", 2, {c2z, sxz}},
      {"C2h", 2, {c2z, sxy}}, {"D2h", 2, {c2z, c2y, sxy}}, {"C3", 3, {cn(3)}}, {"C4", 4, {cn(4)}},
      {"S4", 2, {sn(4)}}, {"D3", 3, {cn(3), c2x}}, {"C3v", 3, {cn(3), sxz}}, {"C3h", 3, {cn(3), sxy}},
      {"C5", 5, {cn(5)}}, {"C6", 6, {cn(6)}}, {"S6", 3, {sn(6)}}, {"C7", 7, {cn(7)}}, {"C8", 8, {cn(8)}},
      {"S8", 4, {sn(8)}}, {"C4v", 4, {cn(4), sxz}}, {"D4", 4, {cn(4), c2x}}, {"D2d", 2, {sn(4), sxz}},
      {"C5v", 5, {cn(5), sxz}}, {"C6v", 6, {cn(6), sxz}}, {"D6", 6, {cn(6), c2x}}, {"C4h", 4, {cn(4), sxy}},
      {"D3h", 3, {cn(3), c2x, sxy}}, {"D3d", 3, {cn(3), c2y, inv}}, {"C7v", 7, {cn(7), sxz}},
      {"C7h", 7, {cn(7), sxy}}, {"C8v", 8, {cn(8), sxz}}, {"D8", 8, {cn(8), c2x}}, {"D4d", 4, {sn(8), sxz}},
      {"D4h", 4, {cn(4), c2x, sxy}}, {"C5h", 5, {cn(5), sxy}}, {"D5", 5, {cn(5), c2x}},
      {"D5h", 5, {cn(5), c2x, sxy}}, {"D5d", 5, {cn(5), c2y, inv}}, {"C6h", 6, {cn(6), sxy}},
      {"D6h", 6, {cn(6), c2x, sxy}}, {"D6d", 6, {sn(12), sxz}}, {"D7", 7, {cn(7), c2x}},
      {"D7h", 7, {cn(7), c2x, sxy}}, {"D7d", 7, {cn(7), c2y, inv}}, {"C8h", 8, {cn(8), sxy}},
      {"D8h", 8, {cn(8), c2x, sxy}},
  };
  // clang-format on
  std::vector<Case> cases;
  for (const Built& b : axial_groups) cases.push_back({b.group, axial(b), b.group});
  cases.push_back({"T", cubic({c2z, c3_111}, tetrahedron), "T"});
  cases.push_back({"Th", cubic({c2z, c3_111, inv}, octahedron), "Th"});
  cases.push_back({"O", cubic({c2z, c3_111, about_z(std::numbers::pi / 2)}, octahedron), "O"});
  cases.push_back({"I", cubic({c2z, c3_111, c5}, icosahedron), "I"});
  for (Case& c : molecule_table()) cases.push_back(c);

  for (const Case& c : cases) {
    // Distorted molecules have no exact symmetry, so their degenerate modes would split and could
    // not be labelled as whole sets.
    if (!c.exact) continue;
    Molecule m = moved(c.molecule, tumble());
    // This also loads the molecule and its operations into the global state that the force matrix
    // and the second symtrz call work from, so it has to come first.
    ASSERT_EQ(group_of(m), c.group) << c.what << " (" << m.size() << " atoms)";
    // Normal modes of a force field with the molecule's symmetry: every
    // mode is named, and degenerate sets come whole.
    const int n3 = 3 * molkst_c::numat;
    Array2<double> vec;
    Array1<double> eig;
    modes(invariant_force_matrix(), n3, vec, eig);
    // The third argument is 2 here, with eigenvectors and eigenvalues passed in, where the
    // detection calls pass 1 and empty views.
    symtrz(vec, eig, 2, true);
    expect_complete_labels(n3, c.what);
  }
}

namespace {

// Images under operation io as the search over all atoms finds them: the
// first atom of the same element within toler of the transform on every
// axis.  Atoms without an image keep `none`.
struct Images {
  bool all = true;
  int fixed = 0;
  std::vector<int> image;
};
Images images_over_all_atoms(double toler, int io, int none) {
  namespace ca = common_arrays_c;
  const int n = molkst_c::numat;
  Images r;
  // One element more than there are atoms, so that atom numbers from 1 can be used directly;
  // element 0 is unused.
  r.image.assign(n + 1, none);
  for (int a = 1; a <= n; ++a) {
    double y[3];
    for (int i = 1; i <= 3; ++i)
      y[i - 1] = sc::elem(i, 1, io) * ca::coord(1, a) + sc::elem(i, 2, io) * ca::coord(2, a) +
                 sc::elem(i, 3, io) * ca::coord(3, a);
    int b = 1;
    // b <= n is tested first, so the arrays are not read past the last atom. The search stops at
    // the lowest-numbered match. When two atoms are within the tolerance, chi has to choose that
    // same one.
    while (b <= n && !(ca::nat(b) == ca::nat(a) && std::fabs(ca::coord(1, b) - y[0]) <= toler &&
                       std::fabs(ca::coord(2, b) - y[1]) <= toler && std::fabs(ca::coord(3, b) - y[2]) <= toler))
      ++b;
    if (b > n) {
      // One missing image is enough to reject the operation, but the loop goes on, because the
      // images and the fixed count of the other atoms are compared too.
      r.all = false;
      continue;
    }
    r.image[a] = b;
    // Adds 1 when the atom is its own image, as for an atom lying on the axis of a turn.
    r.fixed += b == a;
  }
  return r;
}

}  // namespace

TEST_F(PointGroup, ImagesAreThoseOfTheSearchOverAllAtoms) {
  // Water molecules on a 5 x 5 x 4 grid about the origin (C2v), the same
  // with atoms moved by about the tolerance, and a protein.
  Molecule grid;
  // 100 waters, or 300 atoms. The offsets are balanced about zero, -6.2 to 6.2 in x and y, so the
  // C2 axis and the two mirror planes of one water also hold for the grid.
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
      for (int k = 0; k < 4; ++k)
        for (const Atom& a : water()) grid.push_back({a.el, a.x + 3.1 * (i - 2), a.y + 3.1 * (j - 2), a.z + 3.1 * (k - 1.5)});
  Molecule shaken = grid;
  for (std::size_t a = 0; a < shaken.size(); ++a) {
    // The remainder less 1 gives shifts of -0.1, 0 and 0.1 in x, and the next line gives -0.1 to
    // 0.1 in z in steps of 0.05. These are close to the tolerances tried below, so some pairs just
    // match and some just miss.
    shaken[a].x += 0.1 * static_cast<double>(static_cast<int>(a % 3) - 1);
    shaken[a].z += 0.05 * static_cast<double>(static_cast<int>(a % 5) - 2);
  }
  Molecule protein;
  // The operations act about the origin, so the protein is moved towards it; far away, hardly any
  // atom would come near another after a turn.
  for (const auto& a : test_support::interleukin2()) protein.push_back({a.el, a.x - 30.0, a.y - 20.0, a.z - 10.0});
  // The reference search takes time with the square of the number of atoms and runs 60 times per
  // molecule, so the protein is cut to 700 atoms.
  protein.resize(700);
  const struct {
    const char* what;
    Molecule atoms;
  } cases[] = {{"water grid", grid}, {"shaken water grid", shaken}, {"protein", protein}};
  for (const auto& c : cases) {
    set_molecule(c.atoms);
    // Sets up the matrices of all 20 operations in elem, which both searches use. It has to come
    // after set_molecule and before the comparison.
    for (int io = 1; io <= 20; ++io) bldsym(io, io);
    int mapped = 0;
    for (double toler : {0.05, 0.1, 0.2}) {
      for (int io = 1; io <= 20; ++io) {
        const int none = -7;
        const Images want = images_over_all_atoms(toler, io, none);
        // -7 cannot be an atom number. Filling the row with it shows that chi leaves the entry of
        // an atom without an image untouched, and that nothing remains from the previous
        // tolerance.
        for (int a = 1; a <= molkst_c::numat; ++a) sc::jelem(io, a) = none;
        // A count that chi failed to write would stay at -1 and differ from every possible result.
        int nfix = -1;
        chi(toler, common_arrays_c::coord, io, nfix);
        ASSERT_EQ(sc::ielem(io), want.all ? 1 : 0) << c.what << ", operation " << io << ", tolerance " << toler;
        ASSERT_EQ(nfix, want.fixed) << c.what << ", operation " << io;
        for (int a = 1; a <= molkst_c::numat; ++a)
          ASSERT_EQ(sc::jelem(io, a), want.image[a]) << c.what << ", operation " << io << ", atom " << a;
        mapped += want.all;
      }
    }
    // Guards against agreement on nothing. Three operations of C2v at three tolerances should map
    // the plain grid at least nine times, so 3 is a low limit. The other two inputs need not have
    // any symmetry.
    if (&c == &cases[0]) {
      EXPECT_GT(mapped, 3) << "the grid has its operations";
    }
  }
}
