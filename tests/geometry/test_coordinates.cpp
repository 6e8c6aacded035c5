// Internal to Cartesian coordinates and back, and the geometric measures.
#include <cmath>
#include <vector>

#include "geometry/run_state.h"
#include "interleukin2.h"

using namespace karvo;
using namespace karvo::common_arrays_c;

namespace {

constexpr double deg = 0.017453292519943;
constexpr double pi = 3.14159265358979323846;

class Coordinates : public test_support::RunState {
 protected:
  // Line i: element, the three values (angles in degrees) and NA NB NC.
  void line(int i, int label, double r, double theta, double phi, int a, int b, int c) {
    labels(i) = label;
    na(i) = a;
    nb(i) = b;
    nc(i) = c;
    geo(1, i) = r;
    geo(2, i) = a > 0 ? theta * deg : theta;
    geo(3, i) = a > 0 ? phi * deg : phi;
  }
  void expect_atom(int i, double x, double y, double z, double tol = 1e-9) {
    EXPECT_NEAR(coord(1, i), x, tol) << "atom " << i;
    EXPECT_NEAR(coord(2, i), y, tol) << "atom " << i;
    EXPECT_NEAR(coord(3, i), z, tol) << "atom " << i;
  }
  // Atoms 1 (0,0,0), 2 (1,0,0), 3 (1,1,0) and a fourth atom at 1 Angstrom
  // from 3, angle 90 degrees at 3, with the given dihedral.
  void square_frame(double phi) {
    molkst_c::natoms = 4;
    line(1, 1, 0, 0, 0, 0, 0, 0);
    line(2, 1, 1.0, 0, 0, 1, 0, 0);
    line(3, 1, 1.0, 90, 0, 2, 1, 0);
    line(4, 1, 1.0, 90, phi, 3, 2, 1);
  }
};

TEST_F(Coordinates, WaterFromItsZMatrix) {
  molkst_c::natoms = 3;
  line(1, 8, 0, 0, 0, 0, 0, 0);
  line(2, 1, 0.96, 0, 0, 1, 0, 0);
  line(3, 1, 0.96, 104.5, 0, 1, 2, 0);
  gmetry(geo, coord);
  ASSERT_FALSE(molkst_c::karerr);
  expect_atom(1, 0, 0, 0);
  expect_atom(2, 0.96, 0, 0);
  expect_atom(3, -0.2403648, 0.9294217, 0, 1e-7);
  EXPECT_EQ(molkst_c::id, 0);
}

TEST_F(Coordinates, ThirdLineBuiltFromEitherFirstAtom) {
  molkst_c::natoms = 3;
  line(1, 1, 0, 0, 0, 0, 0, 0);
  line(2, 1, 1.0, 0, 0, 1, 0, 0);
  line(3, 1, 1.0, 90, 0, 2, 1, 0);
  gmetry(geo, coord);
  expect_atom(3, 1, 1, 0);
  line(3, 1, 1.0, 60, 0, 1, 2, 0);
  gmetry(geo, coord);
  expect_atom(3, std::cos(60 * deg), std::sin(60 * deg), 0);
}

TEST_F(Coordinates, DihedralConventionBothWays) {
  const struct {
    double phi, x, y, z;
  } cases[] = {{0, 0, 1, 0}, {90, 1, 1, 1}, {180, 2, 1, 0}, {270, 1, 1, -1}};
  for (const auto& c : cases) {
    square_frame(c.phi);
    gmetry(geo, coord);
    ASSERT_FALSE(molkst_c::karerr);
    expect_atom(4, c.x, c.y, c.z);
    double angle;
    dihed(coord, 4, 3, 2, 1, angle);
    EXPECT_NEAR(angle, c.phi * pi / 180, 1e-9) << c.phi;
  }
}

TEST_F(Coordinates, ReferenceBondAlongZGivesTheSameGeometry) {
  // Atoms 1 and 2 on the z axis: the frame is turned by 90 degrees.  The
  // fourth atom measures back to its values, as in a frame tilted by one
  // degree that needs no turn.
  for (double tilt : {0.0, 1.0}) {
    molkst_c::natoms = 4;
    line(1, 6, 0, 0, 0, 0, 0, 0);
    line(2, 6, 0, std::sin(tilt * deg), std::cos(tilt * deg), 0, 0, 0);
    line(3, 6, 0.8, 1.1, 1.5, 0, 0, 0);
    line(4, 1, 1.1, 109.5, 60, 2, 1, 3);
    gmetry(geo, coord);
    ASSERT_FALSE(molkst_c::karerr);
    double a, d;
    bangle(coord, 4, 2, 1, a);
    dihed(coord, 4, 2, 1, 3, d);
    const double r = std::sqrt(std::pow(coord(1, 4) - coord(1, 2), 2) + std::pow(coord(2, 4) - coord(2, 2), 2) +
                               std::pow(coord(3, 4) - coord(3, 2), 2));
    EXPECT_NEAR(r, 1.1, 1e-12) << tilt;
    EXPECT_NEAR(a, 109.5 * deg, 1e-9) << tilt;
    EXPECT_NEAR(d, 60 * deg, 1e-9) << tilt;
  }
}

TEST_F(Coordinates, CoincidentReferencesEndTheJob) {
  square_frame(90);
  line(3, 1, 0, 0, 0, 0, 0, 0);  // atom 3 on top of atom 1
  line(4, 1, 1.0, 90, 90, 1, 3, 2);
  gmetry(geo, coord);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" ATOMS   3 AND   1 ARE COINCIDENT"));
  EXPECT_FALSE(printed("Geometry at point of failure"));

  // 0.005 Angstrom apart along z: the turned frame fails too, with the geometry printed.
  molkst_c::karerr = false;
  line(3, 1, 0, 0, 0.005, 0, 0, 0);
  gmetry(geo, coord);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" Geometry at point of failure"));
}

TEST_F(Coordinates, TranslationVectorsAndPacking) {
  molkst_c::natoms = 5;
  line(1, 6, 0, 0, 0, 0, 0, 0);
  line(2, 99, 0, 0, 1, 0, 0, 0);  // dummy atom: dropped from coord
  line(3, 6, 1.5, 0, 0, 0, 0, 0);
  line(4, 107, 2.5, 0, 0, 0, 0, 0);
  line(5, 107, 0, 3.0, 0, 0, 0, 0);
  gmetry(geo, coord);
  ASSERT_FALSE(molkst_c::karerr);
  EXPECT_EQ(molkst_c::id, 2);
  EXPECT_DOUBLE_EQ(tvec(1, 1), 2.5);
  EXPECT_DOUBLE_EQ(tvec(2, 2), 3.0);
  expect_atom(2, 1.5, 0, 0);  // packed over the dummy atom

  molkst_c::natoms = 2;
  line(1, 107, 1, 0, 0, 0, 0, 0);
  line(2, 107, 0, 1, 0, 0, 0, 0);
  gmetry(geo, coord);
  EXPECT_TRUE(molkst_c::karerr);

  // A single atom is a molecule whatever an earlier job left behind.
  molkst_c::karerr = false;
  molkst_c::id = 2;
  molkst_c::natoms = 1;
  line(1, 6, 0, 0, 0, 0, 0, 0);
  gmetry(geo, coord);
  EXPECT_EQ(molkst_c::id, 0);
}

TEST_F(Coordinates, StepScalingKeepsTheDistanceToTheReference) {
  square_frame(90);
  geoa.allocate(3, capacity);
  geoa.fill(0.0);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) geoa(j, i) = geo(j, i);
  molkst_c::step = 0.25;
  // On the reference: nothing to scale along, nothing changes.
  gmetry(geo, coord);
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_DOUBLE_EQ(geo(1, 4), 1.0);
  geo(1, 4) = 2.0;
  geo(3, 4) += 0.3;
  gmetry(geo, coord);
  double s = 0.0;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) s += (geo(j, i) - geoa(j, i)) * (geo(j, i) - geoa(j, i));
  EXPECT_NEAR(std::sqrt(s), 0.25, 1e-12);
  molkst_c::step = 0.0;
  geoa.deallocate();
}

TEST_F(Coordinates, CollinearReferencesGetANewThirdAtom) {
  // Atoms 1-4 with atom 4 continuing the line 2-3 at 180 degrees; atom 5
  // at 180 degrees to 4-3 with 2 as NC lies on the line 5-4-3-2.
  molkst_c::natoms = 5;
  line(1, 6, 0, 0, 0, 0, 0, 0);
  line(2, 6, 1.0, 0, 0, 1, 0, 0);
  line(3, 6, 1.0, 90, 0, 2, 1, 0);
  line(4, 6, 1.0, 180, 0, 3, 2, 1);
  line(5, 6, 1.0, 180, 0, 4, 3, 2);
  molkst_c::nvar = 1;
  loc(1, 1) = 5;
  loc(2, 1) = 3;
  xparam(1) = 0.0;
  gmetry(geo, coord);
  ASSERT_FALSE(molkst_c::karerr);
  EXPECT_NE(nc(5), 2);
  EXPECT_DOUBLE_EQ(xparam(1), geo(3, 5));
  expect_atom(5, 1, 3, 0);
}

TEST(Measures, AnglesAndPlaneTurns) {
  Array2<double> x(3, 4);
  x.fill(0.0);
  x(1, 1) = 1.0;   // (1,0,0)
  x(2, 3) = 1.0;   // (0,1,0); atom 2 at the origin
  x(1, 4) = -2.0;  // (-2,0,0)
  double a;
  bangle(x, 1, 2, 3, a);
  EXPECT_NEAR(a, pi / 2, 1e-12);
  bangle(x, 1, 2, 4, a);
  EXPECT_NEAR(a, pi, 1e-12);
  bangle(x, 2, 2, 1, a);  // atom j on top of atom i
  EXPECT_EQ(a, 0.0);

  double a1 = 1, a2 = 0, b1 = 0, b2 = 1;
  dang(a1, a2, b1, b2, a);
  EXPECT_NEAR(a, -(6.28318530717959 - pi / 2), 1e-12);
  a1 = 1, a2 = 0, b1 = 0, b2 = -1;
  dang(a1, a2, b1, b2, a);
  EXPECT_NEAR(a, -pi / 2, 1e-12);
  a1 = 2, a2 = 0, b1 = 3, b2 = 0;
  dang(a1, a2, b1, b2, a);
  EXPECT_EQ(a, 0.0);
}

TEST_F(Coordinates, InternalCoordinatesRoundTrip) {
  // A geometry built from given connectivity measures back to its values.
  molkst_c::natoms = 6;
  line(1, 6, 0, 0, 0, 0, 0, 0);
  line(2, 6, 1.54, 0, 0, 1, 0, 0);
  line(3, 1, 1.09, 109.5, 0, 2, 1, 0);
  line(4, 1, 1.09, 109.5, 120, 2, 1, 3);
  line(5, 1, 1.09, 109.5, -120, 2, 1, 3);
  line(6, 8, 1.43, 111.0, 200.0, 1, 2, 3);
  gmetry(geo, coord);
  Array2<double> back(3, capacity);
  Array1<int> a(capacity), b(capacity), c(capacity);
  for (int i = 1; i <= 6; ++i) a(i) = na(i), b(i) = nb(i), c(i) = nc(i);
  xyzint(coord, 6, a, b, c, 1.0, back);
  for (int i = 2; i <= 6; ++i) {
    EXPECT_NEAR(back(1, i), geo(1, i), 1e-10) << i;
    if (i > 2) {
      EXPECT_NEAR(back(2, i), geo(2, i), 1e-10) << i;
    }
    if (i > 3) {
      EXPECT_NEAR(std::remainder(back(3, i) - geo(3, i), 2 * pi), 0.0, 1e-10) << i;
    }
  }
  EXPECT_EQ(a(2), 1);
  EXPECT_EQ(b(2), 0);
  EXPECT_EQ(c(3), 0);
}

TEST_F(Coordinates, ChosenConnectivity) {
  // All NA = 0: atom 2 bonds to 1, atom 3 to the nearer of 1 and 2; a fourth
  // atom whose chosen references lie on a line gets NC at a right angle.
  molkst_c::natoms = 5;
  line(1, 6, 0, 0, 0, 0, 0, 0);
  line(2, 6, 1.2, 0, 0, 0, 0, 0);
  line(3, 1, 2.2, 0, 0, 0, 0, 0);   // on the 1-2 line, nearer to 2
  line(4, 1, -1.0, 0, 0, 0, 0, 0);  // on the line too, nearest to 1
  line(5, 1, 0, 1.0, 0, 0, 0, 0);
  gmetry(geo, coord);
  Array2<double> back(3, capacity);
  Array1<int> a(capacity), b(capacity), c(capacity);
  a.fill(0), b.fill(0), c.fill(0);
  xyzint(coord, 5, a, b, c, 57.29577951308232, back);
  EXPECT_EQ(a(1), 0);
  EXPECT_EQ(a(2), 1);
  EXPECT_EQ(a(3), 2);
  EXPECT_EQ(b(3), 1);
  EXPECT_EQ(c(3), 0);
  EXPECT_EQ(a(4), 1);
  // Atoms 1 to 4 all on the x axis: the new NC is never the angle partner itself.
  EXPECT_NE(c(4), b(4));
  EXPECT_NEAR(back(2, 3), 180.0, 1e-9);
  EXPECT_NEAR(back(1, 5), 1.0, 1e-12);
}

}  // namespace

TEST(InternalCoordinates, ChosenReferencesAreThoseOfTheSearchOverAllAtoms) {
  // The nearest earlier atom (first on a tie) whose own references are not
  // itself: for a protein, for fragments far apart (the search box grows
  // until it holds the nearest, or gives way to the full scan), for
  // coincident atoms, and with a given reference line among chosen ones.
  std::vector<double> protein;
  for (const auto& a : test_support::interleukin2()) protein.insert(protein.end(), {a.x, a.y, a.z});
  protein.resize(3 * 900);
  std::vector<double> far = {0, 0, 0, 1.1, 0, 0, 0, 1.0, 0};
  for (int k = 1; k <= 12; ++k) far.insert(far.end(), {40.0 * k, 0.5 * k, 0.0, -25.0 * k, 3.0, 1.0e3 * (k % 3)});
  far.insert(far.end(), {std::nan(""), 0, 0, 1.1, 0, 0, 1.1, 0, 0, 0.55, 0.5, 0.0});
  // Atom 4 has the nearest earlier atom (3) beyond the cells of the first
  // search box, and a farther one (2) in the box's corner.
  const std::vector<double> corner = {0, 0, 0, 4.9, 4.9, 4.9, 3.0, 3.0, 6.1, 3.0, 3.0, 3.0};
  const struct {
    const char* what;
    std::vector<double> xyz;
    int given;  // an atom whose references are given (0: none)
  } cases[] = {{"protein", protein, 0}, {"fragments far apart", far, 0}, {"beyond the first box", corner, 0}, {"protein, one line given", protein, 40}};
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.xyz.size() / 3);
    const View2<const double> xyz(c.xyz.data(), 3, n);
    Array1<int> a(n), b(n), d(n);
    a.fill(0), b.fill(0), d.fill(0);
    if (c.given) a(c.given) = c.given, b(c.given) = 1, d(c.given) = 2;  // a line that names itself
    // The choices of the search over all earlier atoms.
    std::vector<int> na(n + 1), nb(n + 1);
    for (int i = 1; i <= n; ++i) na[i] = a(i), nb[i] = b(i);
    int k = 1;
    for (int i = 1; i <= n; ++i) {
      if (na[i] != 0) continue;
      nb[i] = 3;
      if (i == 1) {
        na[1] = 2;
        continue;
      }
      double best = 1.0e30;
      for (int m = 1; m < i; ++m) {
        if (na[m] == m || nb[m] == m) continue;
        double r = 0.0;
        for (int q = 1; q <= 3; ++q) r += (xyz(q, i) - xyz(q, m)) * (xyz(q, i) - xyz(q, m));
        if (r < best) best = r, k = m;
      }
      na[i] = k;
      if (i > 2) nb[i] = na[k];
    }
    Array2<double> geo(3, n);
    xyzint(xyz, n, a, b, d, 1.0, geo);
    for (int i = 4; i <= n; ++i) {
      ASSERT_EQ(a(i), na[i]) << c.what << ", atom " << i;
      ASSERT_EQ(b(i), nb[i]) << c.what << ", atom " << i;
    }
  }
}
