// Geometry output: the table, and the data-set form that reads back.
#include <cmath>
#include <vector>

#include "geometry/run_state.h"
#include "geometry/symmetry_c.h"
#include "modules/parameters_c.h"

using namespace karvo;
using namespace karvo::common_arrays_c;
using molkst_c::natoms;

namespace {

constexpr double todeg = 57.29577951308232;

class Geout : public test_support::RunState {
 protected:
  struct Line {
    int label, na, nb, nc;
    double v[3];
  };
  std::vector<Line> snapshot() const {
    std::vector<Line> s;
    for (int i = 1; i <= natoms; ++i) s.push_back({labels(i), na(i), nb(i), nc(i), {geo(1, i), geo(2, i), geo(3, i)}});
    return s;
  }
  // Write the geometry in data-set form, read it back, and compare.
  void round_trip(const std::string& block, const std::string& keys = "") {
    read_geometry(block, keys);
    ASSERT_FALSE(molkst_c::karerr) << block;
    ASSERT_GT(natoms, 0) << block;
    const auto before = snapshot();
    const int unit = 40;
    files::open_unit(unit, path("back.dat"), "replace");
    geout(-unit);
    files::close_unit(unit);
    files::close_unit(chanel_c::ir);
    files::open_unit(chanel_c::ir, path("back.dat"), "old");
    bool int_ = false;
    getgeo(chanel_c::ir, labels, geo, coord, lopt, na, nb, nc, int_);
    ASSERT_FALSE(molkst_c::karerr) << block;
    const auto after = snapshot();
    ASSERT_EQ(after.size(), before.size()) << block;
    for (std::size_t i = 0; i < before.size(); ++i) {
      const Line &a = before[i], &b = after[i];
      EXPECT_EQ(b.label, a.label) << block << " line " << i + 1;
      EXPECT_EQ(b.na, a.na) << block << " line " << i + 1;
      if (a.na > 0) {
        EXPECT_EQ(b.nb, a.nb) << block << " line " << i + 1;
        EXPECT_EQ(b.nc, a.nc) << block << " line " << i + 1;
        EXPECT_NEAR(b.v[0], a.v[0], 1e-6) << block << " line " << i + 1;
        // angles within 1e-5 degree, dihedrals modulo a full turn
        EXPECT_NEAR(b.v[1] * todeg, a.v[1] * todeg, 1e-5) << block << " line " << i + 1;
        EXPECT_NEAR(std::remainder((b.v[2] - a.v[2]) * todeg, 360.0), 0.0, 1e-5) << block << " line " << i + 1;
      } else {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(b.v[j], a.v[j], 1e-6) << block << " line " << i + 1;
      }
    }
  }
};

TEST_F(Geout, DataSetFormReadsBack) {
  // internal, with a dummy atom
  round_trip(
      "C\nC 1.54 1 0 0 0 0 1\nX 1.0 0 90 0 0 0 2 1\nH 1.09 1 109.47 1 -60.5 1 1 2 3\nH 1.09 1 109.47 1 190.25 1 1 2 3\n"
      "O 1.43 1 110.0 1 -179.99 1 2 1 4\n\n");
  // Cartesian, with a large negative coordinate and a translation vector
  round_trip("C 0.0 1 0.0 1 0.0 1\nH -150.123456 1 0.75 0 1.2 1\nTv 2.5 0 0.0 0 0.0 0\n\n");
  // Values of 1,000 Angstrom and more, to the largest the readers take: the
  // fields widen, each value keeps a blank before it (they were printed as
  // asterisks, or joined the flag before them)
  round_trip("He 10000 0 0\nH 0 1 0\n\n");
  round_trip("He 0 1000.5 0\nH 0 -1000.25 1\nH 0 0 -999999.5\nH 999999.875 0 0\n\n");
  round_trip("C\nC 1.54 1 0 0 0 0 1\nHe 12345.678 1 100 1 0 0 1 2\nH 999999.5 1 100 1 50 1 1 2 3\n\n");
  // mixed, with labels, a Cartesian line referred to by a later internal one, and two vectors
  round_trip(
      "C(ring) 0 0 0\nC 1.4 0 0\nN(amide) 0.7 1.2 0\nH 1.0 1 120 1 180 1 3 2 1\nTv 0 0 4.1\nTv 3.0 0.2 0\n\n");
}

TEST_F(Geout, DataSetLinesOfASetUpMolecule) {
  read_geometry("C 0.0 1 0.0 1 0.0 1\nD 1.1 1 0 1 0 1\nC13(C1) 0 1 1.5 1 0 1\nH(x) 1.0 1 120 1 10 1 3 1 2\n\n");
  ASSERT_EQ(natoms, 4);
  for (int i = 1; i <= 4; ++i) nat(i) = labels(i);  // as the molecular set-up leaves it
  molkst_c::numat = 4;
  const int unit = 41;
  files::open_unit(unit, path("form.dat"), "replace");
  geout(-unit);
  files::close_unit(unit);
  std::ifstream in(path("form.dat"));
  std::string l1, l2, l3, l4;
  std::getline(in, l1), std::getline(in, l2), std::getline(in, l3), std::getline(in, l4);
  // Masses that differ from the defaults are glued to the symbol, before any label.
  EXPECT_EQ(l2.substr(0, 7), "  D2.01");
  EXPECT_NE(l3.find(" C13.(C1)"), std::string::npos) << l3;
  // Cartesian lines: flags, then the charge column with its decimal point.
  // (In a geometry with internal lines a Cartesian line has the angle format for y and z.)
  EXPECT_NE(l1.find("0.00000000 +0    0.0000000 +0    0.0000000 +0"), std::string::npos) << l1;
  EXPECT_NE(l1.find("0.0000"), std::string::npos) << l1;
  // Internal lines: NA NB NC in 6-wide fields after the flags.
  EXPECT_NE(l4.find(" +0     3     1     2"), std::string::npos) << l4;
}

TEST_F(Geout, TableFlagsAndAngleFolding) {
  read_geometry("C\nC 1.5 1 0 0 0 0 1\nH 1.1 1 190 1 0 0 2 1\nH 1.1 1 100 1 200 1 2 1 3\nH 1.1 1 100 1 -180 1 2 1 3\n\n");
  ASSERT_EQ(natoms, 5);
  molkst_c::nvar = 1;
  loc(1, 1) = 3;
  loc(2, 1) = 2;
  maps_c::latom = 4;
  maps_c::lparam = 3;
  geo(3, 5) = -std::acos(-1.0);  // exactly -180 degrees
  geout(1);
  const std::string out = output();
  EXPECT_NE(out.find("  ATOM    CHEMICAL      BOND LENGTH      BOND ANGLE     TWIST ANGLE"), std::string::npos) << out;
  // 190 degrees is written 170 (the dihedral turned by 180); the angle is a variable.
  EXPECT_NE(out.find(" 170.0000000  *"), std::string::npos) << out;
  EXPECT_NE(out.find(" 180.0000000   "), std::string::npos) << out;
  // 200 is written -160, and it is the path coordinate; -180 is written 180.
  EXPECT_NE(out.find("-160.0000000  +"), std::string::npos) << out;
  EXPECT_EQ(out.find("-180.0000000"), std::string::npos) << out;
}

TEST_F(Geout, DependencesAndPiBondsFollowTheGeometry) {
  using namespace symmetry_c;
  read_geometry("C 0 0 0\nH 1 0 0\n\n");
  molkst_c::ndep = 14;
  for (int k = 1; k <= 12; ++k) locpar(k) = 1, idepfn(k) = 1, locdep(k) = k + 1;
  locpar(13) = locpar(14) = 2, idepfn(13) = idepfn(14) = 19, locdep(13) = 3, locdep(14) = 4;
  depmul(1) = std::sqrt(2.0);
  depmul(2) = 2.0;
  keywords("SETPI");
  molkst_c::numat = 2;
  pibonds.allocate(2, 2);
  pibonds.fill(0);
  pibonds(1, 1) = 1, pibonds(2, 1) = 2;
  const int unit = 42;
  files::open_unit(unit, path("deps.dat"), "replace");
  geout(-unit);
  files::close_unit(unit);
  std::ifstream in(path("deps.dat"));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 2u + 1 + 4 + 1 + 1);
  EXPECT_EQ(lines[3], "   1  1    2    3    4    5    6    7    8    9   10   11");
  EXPECT_EQ(lines[4], "   1  1   12   13");
  EXPECT_EQ(lines[5], "   2 19  1.414213562    3");  // different multipliers: two lines
  EXPECT_EQ(lines[6], "   2 19  2.000000000    4");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "     1     2  User-supplied pi bonds");
  molkst_c::ndep = 0;
  pibonds.deallocate();
}

}  // namespace
