// Polymers and crystals: the derivatives of the atoms and of the cell
// against the central difference of the periodic heat of formation, with
// tension or pressure, and the nearest-image rule of the exchange terms.

#include "geometry/geometry.h"
#include "job_fixture.h"

namespace karvo::gradient_test {
namespace {

// Polyethylene, four C2H4 units in a 10.2 Angstrom repeat, slightly distorted.
const char* const polymer =
    "C -0.0210 1 0.4327 1 -0.0078 1\nH -0.0147 1 1.0702 1 0.8639 1\nH -0.0502 1 1.0829 1 -0.9044 1\n"
    "C 1.2537 1 -0.4003 1 -0.0018 1\nH 1.2739 1 -1.0317 1 0.8983 1\nH 1.2328 1 -1.0222 1 -0.8679 1\n"
    "C 2.5519 1 0.4445 1 0.0103 1\nH 2.5257 1 1.0900 1 0.8955 1\nH 2.5399 1 1.0463 1 -0.8681 1\n"
    "C 3.8228 1 -0.4169 1 0.0227 1\nH 3.8357 1 -1.0216 1 0.8837 1\nH 3.8409 1 -1.0502 1 -0.8639 1\n"
    "C 5.1303 1 0.4058 1 -0.0218 1\nH 5.1133 1 1.0638 1 0.8862 1\nH 5.1379 1 1.0239 1 -0.8896 1\n"
    "C 6.3659 1 -0.4389 1 0.0051 1\nH 6.3709 1 -1.0447 1 0.9009 1\nH 6.3916 1 -1.0476 1 -0.8605 1\n"
    "C 7.6637 1 0.4098 1 0.0216 1\nH 7.6916 1 1.0641 1 0.8941 1\nH 7.6765 1 1.0225 1 -0.8701 1\n"
    "C 8.9309 1 -0.4429 1 -0.0262 1\nH 8.9521 1 -1.0435 1 0.8653 1\nH 8.9489 1 -1.0783 1 -0.9110 1\n"
    "Tv 10.2000 1 0.0 0 0.0 0\n";

// Six waters in a 7.4 Angstrom cubic cell; shear: T2 turned 15 degrees
// towards T1.
const char* const waters =
    "O 0.9000 1 1.1000 1 1.0000 1\nH 0.5756 1 1.9586 1 1.3139 1\nH 1.7983 1 1.0673 1 1.3074 1\n"
    "O 4.6000 1 1.3000 1 1.7000 1\nH 4.7412 1 2.2201 1 1.4273 1\nH 5.3965 1 0.8563 1 1.4329 1\n"
    "O 2.5000 1 4.3000 1 0.8000 1\nH 1.5345 1 4.2354 1 0.7328 1\nH 2.6732 1 5.2318 1 0.7342 1\n"
    "O 6.0000 1 5.0000 1 2.2000 1\nH 5.9276 1 4.2314 1 2.7873 1\nH 5.8592 1 5.7428 1 2.7752 1\n"
    "O 1.4000 1 2.4000 1 4.6000 1\nH 1.0263 1 1.7295 1 5.1931 1\nH 1.6403 1 3.1123 1 5.1808 1\n"
    "O 5.0000 1 3.6000 1 5.6000 1\nH 4.6970 1 4.3137 1 6.1829 1\nH 5.5112 1 3.0384 1 6.1709 1\n";
const char* const cubic_cell = "Tv 7.4 1 0.0 1 0.0 1\nTv 0.0 1 7.4 1 0.0 1\nTv 0.0 1 0.0 1 7.4 1\n";
const char* const sheared_cell = "Tv 7.4 1 0.0 1 0.0 1\nTv 1.9153 1 7.1478 1 0.0 1\nTv 0.0 1 0.0 1 7.4 1\n";

// The gradient against the central difference of the heat at 5e-4 and
// 2.5e-4 Angstrom, for the variables listed (all when empty).
void compare(JobTest& t, const std::vector<int>& which, double tolerance) {
  const std::vector<double> g = t.gradient();
  ASSERT_FALSE(karerr);
  std::vector<int> list = which;
  if (list.empty())
    for (int i = 1; i <= nvar; ++i) list.push_back(i);
  for (int i : list) {
    SCOPED_TRACE(i);
    const double d1 = t.difference(i, 5.0e-4), d2 = t.difference(i, 2.5e-4);
    // The periodic heat has small steps of its own (an image pair crossing
    // 14 Angstrom, two images equally near); the variables compared are
    // those where it is smooth, which the two steps confirm.
    EXPECT_NEAR(d1, d2, 1.0e-3) << "the heat is not smooth here";
    EXPECT_NEAR(g[i - 1], d1, tolerance);
  }
}

class Solids : public JobTest {};

// One water in small cells, and a polymer of it: the cell derivatives come
// from the pairs of each atom with its own images alone.
TEST_F(Solids, AtomsWithTheirOwnImages) {
  const char* water = "O 0.9000 1 1.1000 1 1.0000 1\nH 0.5756 1 1.9586 1 1.3139 1\nH 1.7983 1 1.0673 1 1.3074 1\n";
  for (const char* cell : {"Tv 4.4 1 0.0 1 0.0 1\nTv 0.0 1 4.6 1 0.0 1\nTv 0.0 1 0.0 1 4.8 1\n", "Tv 3.0 1 0.0 0 0.0 0\n"}) {
    SCOPED_TRACE(cell);
    ASSERT_TRUE(job("PM6 1SCF PRECISE SCFCRT=1.D-10", std::string(water) + cell));
    compare(*this, {}, 0.003);
  }
}

TEST_F(Solids, PolymerAtomsAndTranslationVector) {
  ASSERT_TRUE(job("PM6 1SCF PRECISE SCFCRT=1.D-10", polymer));
  ASSERT_EQ(id, 1);
  // the atoms of the first and fifth unit and the translation vector (the
  // heat has a step for the x and y of atoms 7 and 10)
  std::vector<int> list;
  for (int i = 1; i <= 9; ++i) list.push_back(i);
  for (int i = 37; i <= 45; ++i) list.push_back(i);
  list.push_back(73);
  ASSERT_EQ(nvar, 73);
  compare(*this, list, 0.003);
}

TEST_F(Solids, CrystalAtomsAndCell) {
  ASSERT_TRUE(job("PM6 1SCF PRECISE SCFCRT=1.D-10", std::string(waters) + cubic_cell));
  ASSERT_EQ(id, 3);
  // atoms of the first water (not its oxygen's x) and the third vector; the
  // other two vectors move pairs across equal distances of two images
  compare(*this, {2, 3, 5, 7, 8, 61, 62, 63}, 0.003);
}

// Tension on a polymer and pressure on a sheared crystal: the heat gains
// -pressure times the length or volume, the atoms' derivatives are
// unchanged, and each cell vector's derivative is -pressure times the
// derivative of the length or volume (for a crystal T_l x T_m, k, l, m
// cyclic, not a multiple of T_k unless the cell is right-angled).
TEST_F(Solids, TensionAndPressureTerms) {
  struct Case {
    const char* what;
    const char* keys;
    std::string geometry;
  };
  const std::vector<Case> cases = {
      {"polymer", "PM6 1SCF P=5.0E13", polymer},
      {"crystal sheared by 15 degrees", "PM6 1SCF P=2.0GPA", std::string(waters) + sheared_cell},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string plain = c.keys;
    plain = plain.substr(0, plain.find(" P="));
    ASSERT_TRUE(job(plain, c.geometry));
    std::vector<double> g0;
    const double e0 = heat(x0, &g0);
    ASSERT_TRUE(job(c.keys, c.geometry));
    ASSERT_GT(std::fabs(pressure), 1.0e-4);
    std::vector<double> g1;
    const double e1 = heat(x0, &g1);
    ASSERT_FALSE(karerr);
    const double size = volume(tvec, id);
    EXPECT_NEAR(e1 - e0, -pressure * size, 1e-6);
    // derivative of the length or volume with respect to each component
    double dv[3][3] = {};
    if (id == 1) {
      for (int k = 0; k < 3; ++k) dv[0][k] = tvec(k + 1, 1) / size;
    } else {
      for (int k = 0; k < 3; ++k) {
        const int l = (k + 1) % 3 + 1, m = (k + 2) % 3 + 1;
        dv[k][0] = tvec(2, l) * tvec(3, m) - tvec(3, l) * tvec(2, m);
        dv[k][1] = tvec(3, l) * tvec(1, m) - tvec(1, l) * tvec(3, m);
        dv[k][2] = tvec(1, l) * tvec(2, m) - tvec(2, l) * tvec(1, m);
      }
    }
    int vectors_seen = 0;
    for (int i = 1; i <= nvar; ++i) {
      SCOPED_TRACE(i);
      const int atom = loc(1, i), k = loc(2, i);
      const double change = g1[i - 1] - g0[i - 1];
      if (labels(atom) != 107) {
        EXPECT_NEAR(change, 0.0, 1e-6);
        continue;
      }
      ++vectors_seen;
      const int t = atom - (natoms - id) - 1;
      EXPECT_NEAR(change, -pressure * dv[t][k - 1], 1e-6);
    }
    EXPECT_EQ(vectors_seen, id == 1 ? 1 : 9);
  }
}

}  // namespace
}  // namespace karvo::gradient_test
