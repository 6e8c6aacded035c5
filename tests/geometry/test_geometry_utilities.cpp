// SNAP, the distance between two geometries, docking, and NEWGEO.
#include <cmath>

#include "geometry/run_state.h"

using namespace karvo;
using namespace karvo::common_arrays_c;
using molkst_c::natoms;
using molkst_c::numat;

namespace {

constexpr double deg = 0.017453292519943;

class Utilities : public test_support::RunState {};

}  // namespace

// Angles close to a special value are replaced by it, with the sign kept, and also beyond 180
// degrees: 250.53 becomes 360 - 109.4712 = 250.5288. An offset of 0.01 degree (119.99) still
// snaps, while 109.5, about 0.029 from the tetrahedral angle, does not.
TEST_F(Utilities, SnapTable) {
  const struct {
    double in, out;  // degrees
  } cases[] = {
      {109.47, 109.4712206344907},  {54.74, 54.73561031724535},  {119.99, 120.0},
      {35.26, 35.26438968275465},   {109.5, 109.5},              {90.003, 90.0},
      {-109.47, -109.4712206344907}, {250.53, 250.5287793655093}, {180.0, 180.0},
  };
  for (const auto& c : cases) {
    const double r = snapth(c.in * deg);
    // An angle that does not snap must come back unchanged to the last bit, so it is compared
    // exactly.
    if (c.in == 109.5)
      EXPECT_EQ(r, c.in * deg);
    else
      EXPECT_NEAR(r / (M_PI / 180.0), c.out, 1e-7) << c.in;
  }
  // The comparison allows only a few units in the last place. Multiplying 90 by the shortened deg
  // would miss that, so the result has to come from a full-precision pi.
  EXPECT_DOUBLE_EQ(snapth(90.003 * deg), M_PI / 2);
}

TEST_F(Utilities, GeoDiffListsAtomsThatMoveALot) {
  numat = natoms = 3;
  geoa.allocate(3, 10);
  for (int i = 1; i <= 3; ++i) {
    nat(i) = 6;
    for (int j = 1; j <= 3; ++j) geo(j, i) = geoa(j, i) = i + 0.5 * j;
  }
  double t, q;
  int n;
  geo_diff(t, q, n);
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(q, 0.0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(output(), "");
  geo(2, 2) += 1.5;
  geo(1, 3) += 0.5;
  geo_diff(t, q, n);
  // Atom 2 moves 1.5 and atom 3 moves 0.5: t is the sum of the distances, 2.0, and q the sum of
  // their squares, 2.25 + 0.25 = 2.5. Only atom 2 is listed.
  EXPECT_DOUBLE_EQ(t, 2.0);
  EXPECT_DOUBLE_EQ(q, 2.5);
  EXPECT_EQ(output(), "\n        Atoms that move a lot\n\n          Atom      Movement\n          2  C        1.50\n");
}

TEST_F(Utilities, DockTurnedCopy) {
  // Ethane-like set of 8 atoms, turned 30 degrees about z and moved.
  const double p[8][3] = {{0.76, 0, 0},    {-0.76, 0, 0},     {1.16, 1.03, 0},  {1.16, -0.51, 0.89},
                          {1.16, -0.51, -0.89}, {-1.16, -1.03, 0}, {-1.16, 0.51, 0.89}, {-1.16, 0.51, -0.89}};
  numat = natoms = 8;
  Array2<double> a(3, 8), b(3, 8);
  const double c = std::cos(30 * deg), s = std::sin(30 * deg);
  for (int i = 1; i <= 8; ++i) {
    b(1, i) = p[i - 1][0], b(2, i) = p[i - 1][1], b(3, i) = p[i - 1][2];
    a(1, i) = c * p[i - 1][0] - s * p[i - 1][1] + 3.0;
    a(2, i) = s * p[i - 1][0] + c * p[i - 1][1] - 1.0;
    a(3, i) = p[i - 1][2] + 2.0;
  }
  double r;
  // dock changes a in place. Dividing r by sqrt(8) turns the bound into one per atom.
  dock(a, b, r);
  EXPECT_LT(r / std::sqrt(8.0), 0.002);
  double centre = 0.0;
  // The points of p sum to zero on each axis, so before docking this sum is 8 * (3 - 1 + 2) = 32;
  // afterwards the set must be centred on the origin.
  for (int i = 1; i <= 8; ++i) centre += a(1, i) + a(2, i) + a(3, i);
  EXPECT_NEAR(centre, 0.0, 1e-9);
}

TEST_F(Utilities, NewgeoTurnsMarkedBackboneAtomsCartesian) {
  // A small peptide fragment in internal coordinates: N, CA, C marked.
  read_geometry(
      "N(*         *) \n"
      "C(    CA    *) 1.46 1\n"
      "C(          *) 1.52 1 110 1 0 0 2 1\n"
      "O             1.23 1 120 1 180 1 3 2 1\n"
      "H             1.01 1 119 1 0 1 1 2 3\n"
      "C(       CB  ) 1.53 1 110 1 120 1 2 1 3\n\n");
  ASSERT_EQ(natoms, 6) << output();
  numat = natoms;
  for (int i = 1; i <= natoms; ++i) {
    nat(i) = labels(i);
    // The length is set to 41 first because the next step writes to index 11 of the text, where
    // the '*' marks a backbone atom.
    txtatm(i) = fixed(txtatm(i), 41);
  }
  txtatm(1)[11] = txtatm(2)[11] = txtatm(3)[11] = '*';
  gmetry(geo, coord);
  Array2<double> before(3, 6);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 3; ++j) before(j, i) = coord(j, i);
  newflg();
  ASSERT_FALSE(molkst_c::karerr);
  EXPECT_EQ(na(1) + na(2) + na(3), 0);
  EXPECT_EQ(na(4), 3);
  EXPECT_EQ(na(6), 2);
  // Cartesians are rebuilt from the now mixed geometry: changing how atoms 1 to 3 are described
  // must not move any atom, including 4 to 6, which stay internal.
  gmetry(geo, coord);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(coord(j, i), before(j, i), 1e-8) << i << j;

  // A dummy atom, and a geometry already Cartesian, are refused.
  numat = natoms - 1;
  // One atom fewer than there are geometry lines stands for a dummy atom.
  newflg();
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" NEWGEO CAN ONLY BE USED IF THERE ARE NO DUMMY ATOMS, OR IF 'RESEQ' IS USED"));
  molkst_c::karerr = false;
  // Restored so that the dummy-atom refusal does not come before the one for an all-Cartesian
  // geometry, which the zeroed na sets up.
  numat = natoms;
  for (int i = 1; i <= natoms; ++i) na(i) = 0;
  newflg();
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed("NEWGEO cannot be used here. (All the coordinates are Cartesian already!"));
}
