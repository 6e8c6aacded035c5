// Z-matrices with symbolic variables: reading, writing and reading back.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/run_state.h"
#include "geometry/symmetry_c.h"
#include "main/main.h"

using namespace karvo;
using namespace karvo::common_arrays_c;
using molkst_c::natoms;
using molkst_c::ndep;
using molkst_c::nvar;

namespace {

constexpr double deg = 0.017453292519943;

// Real atoms of the geometry just read (no dummies, no translation vectors).
int real_atoms() {
  int n = 0;
  for (int i = 1; i <= natoms; ++i)
    if (labels(i) != 99 && labels(i) != 107) ++n;
  return n;
}

class Zmatrix : public test_support::RunState {
 protected:
  void SetUp() override {
    RunState::SetUp();
    capacity_for(300);
    molkst_c::ltxt = std::string(1, '\0');
  }
  void read(const std::string& text) {
    input(text);
    getgeg(chanel_c::ir, labels, geo, lopt, na, nb, nc);
    files::close_unit(chanel_c::ir);
  }
  std::string written() {
    const std::string name = path("written.gjf");
    files::open_unit(40, name, "replace");
    geoutg(40);
    files::close_unit(40);
    std::ifstream in(name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Positions with the dependences imposed, as every energy evaluation has them.
  std::vector<double> cartesian() {
    if (ndep > 0) symtry();
    gmetry(geo, coord);
    std::vector<double> r;
    for (int i = 1; i <= real_atoms(); ++i)
      for (int j = 1; j <= 3; ++j) r.push_back(coord(j, i));
    return r;
  }
  struct State {
    std::vector<double> xyz, values;
    std::vector<int> loc, deps;
    std::vector<std::string> names;
    std::vector<int> labels;
  };
  State state() {
    State s;
    s.xyz = cartesian();
    for (int v = 1; v <= nvar; ++v) {
      s.loc.push_back(loc(1, v));
      s.loc.push_back(loc(2, v));
      s.values.push_back(xparam(v));
      s.names.push_back(trim(simbol(v)));
    }
    for (int k = 1; k <= ndep; ++k)
      for (int v : {symmetry_c::locpar(k), symmetry_c::idepfn(k), symmetry_c::locdep(k)}) s.deps.push_back(v);
    for (int i = 1; i <= natoms; ++i) s.labels.push_back(labels(i));
    return s;
  }
};

}  // namespace


TEST_F(Zmatrix, TiedBondsGiveOneVariableAndADependence) {
  read("C\nH 1 R1\nH 1 R1 2 A1\n\nR1 1.09\nA1 109.5\n\n");
  ASSERT_FALSE(molkst_c::karerr) << output();
  ASSERT_EQ(natoms, 3);
  ASSERT_EQ(nvar, 2);
  EXPECT_EQ(loc(1, 1), 2);
  EXPECT_EQ(loc(2, 1), 1);
  EXPECT_EQ(loc(1, 2), 3);
  EXPECT_EQ(loc(2, 2), 2);
  EXPECT_NEAR(xparam(2), 109.5 * deg, 1e-12);
  ASSERT_EQ(ndep, 1);
  EXPECT_EQ(symmetry_c::locpar(1), 2);
  EXPECT_EQ(symmetry_c::idepfn(1), 1);
  EXPECT_EQ(symmetry_c::locdep(1), 3);
  EXPECT_DOUBLE_EQ(geo(1, 3), 1.09);
}

TEST_F(Zmatrix, ElementWordsLabelsAndDefinitionForms) {
  // C(1) is carbon with the text (1); X2 a dummy atom; cl chlorine; a
  // connectivity word C1 reads as atom 1; R1=1.09 and R2= 1.5 read like R1 1.09.
  read("C(1)\nX2 C1 1.0\ncl 1 R2 2 A1\nh 1 R1 2 A1 3 D1\n\nR1=1.09\nR2= 1.5\nA1 = 90\nd1 180\n\n");
  ASSERT_FALSE(molkst_c::karerr) << output();
  ASSERT_EQ(natoms, 4);
  EXPECT_EQ(labels(1), 6);
  EXPECT_EQ(trim(txtatm(1)), "(1)");
  EXPECT_EQ(labels(2), 99);
  EXPECT_EQ(na(2), 1);
  EXPECT_EQ(labels(3), 17);
  EXPECT_EQ(labels(4), 1);
  EXPECT_DOUBLE_EQ(geo(1, 4), 1.09);
  EXPECT_DOUBLE_EQ(geo(1, 3), 1.5);
  EXPECT_NEAR(geo(3, 4), M_PI, 1e-12);
  EXPECT_EQ(molkst_c::ltxt[0], 3);
}

TEST_F(Zmatrix, FailuresAreReportedAndEndTheJob) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"C1\nH 1 1.0\n\n", " ELEMENT NOT RECOGNIZED: C1"},
      {"C\nH 1 1.09\nH 1 1.09 2 109.\nH 1 1.09\n\n", " ATOM   4 HAS TOO FEW WORDS FOR ITS COORDINATES: H 1 1.09"},
      {"C\nH 1 R1\nH 1 -R1 2 90.\n\nR1 1.0\n\n", " ONLY DIHEDRAL SYMBOLICS "},
      {"C\nH 1 R1\n\nR1 1.0\nR1 1.1\n\n", " THE FOLLOWING SYMBOL HAS BEEN DEFINED MORE THAN ONCE:R1"},
      {"C\nH 1 R1\n\nR1 1.0\nR9 1.1\n\n", " THE FOLLOWING SYMBOLIC WAS NOT USED:R9"},
      {"C\nH 1 R1\nH 1 R2 2 90.\n\nR1 1.0\n\n", "   1 GEOMETRY VARIABLES WERE NOT DEFINED"},
      // a value is a number as written, not 0 nor the number it begins with
      {"C\nH 1 R1\n\nR1 nan\n\n", " THE FOLLOWING SYMBOL HAS A VALUE THAT IS NOT A NUMBER:R1 = NAN"},
      {"C\nH 1 R1\n\nR1=1.0x\n\n", " THE FOLLOWING SYMBOL HAS A VALUE THAT IS NOT A NUMBER:R1 = 1.0X"},
      {"C\nH 1 R1\n\nR1 =\n\n", " THE FOLLOWING SYMBOL HAS NO VALUE:R1"},
      {"C\nH 1 1.0.0\n\n", " ATOM   2 HAS A COORDINATE THAT IS NOT A NUMBER: 1.0.0"},
  };
  for (const auto& c : cases) {
    molkst_c::karerr = false;
    write_file("job.out", "");
    files::open_unit(chanel_c::iw, path("job.out"), "replace");
    read(c.text);
    EXPECT_TRUE(molkst_c::karerr) << c.text;
    EXPECT_TRUE(printed(c.message)) << c.text << output();
    EXPECT_TRUE(printed(" THE GEOMETRY DATA-SET CONTAINED  1 ERRORS")) << c.text << output();
  }
  // A minus sign on the first use ends reading at once.
  molkst_c::karerr = false;
  read("C\nH 1 1.0\nH 1 1.0 2 90.\nH 1 1.0 2 90. 3 -D1\n\nD1 120\n\n");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" FAULTY SYMBOLIC:  -D1"));
}

TEST_F(Zmatrix, ReadingEndsWhereTheNextDataSetBegins) {
  // Whatever the outcome, the next data set's keyword line is the next line
  // to be read: definitions that are not there are not taken from it.
  const struct {
    const char* text;
    bool fails;
    const char* message;
  } cases[] = {
      // numbers only, so no definitions
      {"O\nH 1 0.96\nH 1 0.96 2 104.5\n\n", false, nullptr},
      // A1 never defined: no second block to read
      {"O\nH 1 R1\nH 1 R1 2 A1\n\nR1 0.96\n\n", true, "   1 GEOMETRY VARIABLES WERE NOT DEFINED"},
      // no definitions at all
      {"O\nH 1 R1\n\n", true, "   1 GEOMETRY VARIABLES WERE NOT DEFINED"},
      // a symbol that is not used, in the second block, is still a definition
      {"O\nH 1 R1\nH 1 R1 2 A1\n\nR1 0.96\n\nA9 104.5\nA1 104.5\n\n", true, " THE FOLLOWING SYMBOLIC WAS NOT USED:A9"},
      // within a block a line that is not a definition is a fault, and the block goes on
      {"O\nH 1 R1\nH 1 R1 2 A1\n\nR1 0.96\nbond and angle\nA1 104.5\n\n", true,
       " THE FOLLOWING SYMBOLIC WAS NOT USED:BOND"},
      // the minus sign on a first use ends reading; the rest of the block is passed over
      {"C\nH 1 1.0\nH 1 1.0 2 90.\nH 1 1.0 2 90. 3 -D1\n\nD1 120\nD2 5\n\n", true, " FAULTY SYMBOLIC:  -D1"},
  };
  for (const char* next : {" 0SCF", " PM6 CHARGE=1 AIGIN", "R2 1.5 is a title"})
    for (const auto& c : cases) {
      molkst_c::karerr = false;
      files::open_unit(chanel_c::iw, path("job.out"), "replace");
      input(std::string(c.text) + next + "\nthe title line\n");
      getgeg(chanel_c::ir, labels, geo, lopt, na, nb, nc);
      std::string line;
      EXPECT_EQ(files::read_line(chanel_c::ir, line), 0) << c.text << next;
      EXPECT_EQ(line, next) << c.text;
      files::close_unit(chanel_c::ir);
      EXPECT_EQ(molkst_c::karerr, c.fails) << c.text << next << output();
      if (c.message) {
        EXPECT_TRUE(printed(c.message)) << c.text << next << output();
      }
    }
}

TEST_F(Zmatrix, SecondBlockHoldsFixedValues) {
  read("O\nH 1 R1\nH 1 R1 2 A1\n\nR1 0.96\n\nA1 104.5\n\n");
  ASSERT_FALSE(molkst_c::karerr) << output();
  EXPECT_EQ(nvar, 1);
  EXPECT_EQ(lopt(2, 3), 0);
  EXPECT_NEAR(geo(2, 3), 104.5 * deg, 1e-12);
}

TEST_F(Zmatrix, WrittenAndReadBackGivesTheSameGeometry) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"water", "O\nH 1 R1\nH 1 R1 2 A1\n\nR1 0.96\nA1 104.5\n\n"},
      {"ethanol",
       "C\nC 1 CC\nO 2 CO 1 CCO\nH 3 OH 2 COH 1 D1\nH 1 CH 2 HCC 3 D2\nH 1 CH 2 HCC 5 D3\nH 1 CH 2 HCC 5 -D3\n"
       "H 2 CH 1 HCC 3 D4\nH 2 CH 1 HCC 3 -D4\n\nCC 1.52\nCO 1.43\nCCO 108.\nOH 0.96\nCOH 109.\nD1 180.\nCH 1.09\n"
       "HCC 110.\nD2 180.\nD3 120.\nD4 120.\n\n"},
      {"ammonia", "X\nN 1 1.0\nH 2 NH 1 XNH\nH 2 NH 1 XNH 3 D1\nH 2 NH 1 XNH 3 -D1\n\nNH 1.01\nXNH 112.\nD1 120.\n\n"},
      {"split", "O\nH 1 R1\nH 1 R1 2 A1\nH 1 R2 2 A2 3 D1\n\nR1 0.96\nD1 200.\n\nA1 100.\nA2 100.\nR2 1.1\n\n"},
  };
  for (const auto& c : cases) {
    molkst_c::karerr = false;
    read(c.text);
    ASSERT_FALSE(molkst_c::karerr) << c.name << output();
    const State before = state();
    const std::string text = written();
    read(text);
    ASSERT_FALSE(molkst_c::karerr) << c.name << "\n" << text << output();
    const State after = state();
    ASSERT_EQ(after.xyz.size(), before.xyz.size()) << c.name;
    for (std::size_t k = 0; k < before.xyz.size(); ++k) EXPECT_NEAR(after.xyz[k], before.xyz[k], 1e-6) << c.name << k;
    EXPECT_EQ(after.loc, before.loc) << c.name;
    EXPECT_EQ(after.names, before.names) << c.name;
    EXPECT_EQ(after.deps, before.deps) << c.name;
    EXPECT_EQ(after.labels, before.labels) << c.name;
    for (std::size_t k = 0; k < before.values.size(); ++k)
      EXPECT_NEAR(std::remainder(after.values[k] - before.values[k], 2 * M_PI), 0.0, 1e-5 * deg) << c.name << k;
  }
}

TEST_F(Zmatrix, AnglesAndDihedralsAreBroughtIntoRange) {
  // 200 degrees is written -160; an angle of 190 becomes 170 with the
  // dihedral turned by 180; -180 is written 180.
  read("C\nC 1 1.5\nC 2 1.5 1 110.\nH 3 1.1 2 110. 1 200.\nH 3 1.1 2 190. 1 30.\nH 3 1.1 2 100. 1 -180.\n\n");
  ASSERT_FALSE(molkst_c::karerr) << output();
  const std::string text = written();
  EXPECT_NE(text.find(" -160.000000"), std::string::npos) << text;
  EXPECT_NE(text.find(" 170.000000     1 -150.000000"), std::string::npos) << text;
  EXPECT_NE(text.find(" 180.000000"), std::string::npos) << text;
  EXPECT_NEAR(geo(3, 4), -160.0 * deg, 1e-9);
}

TEST_F(Zmatrix, GeneratedNames) {
  std::string name(11, ' ');
  xxx('d', 4, 3, 2, 1, name);
  EXPECT_EQ(name, "d4321      ");
  xxx('r', 12, 3, 0, 0, name);
  EXPECT_EQ(trim(name), "r123");
  xxx('r', 105, 7, 0, 0, name);
  EXPECT_EQ(trim(name), "r1057");
}

TEST_F(Zmatrix, NativeGeometryOf120AtomsKeepsDistinctNames) {
  // A zigzag chain in the program's own form, every coordinate optimised:
  // long generated names (d120119118117) and clashes (r123 of atoms 12-3
  // and 1-23) must give distinct names, or reading back would tie them.
  std::string block;
  for (int i = 1; i <= 120; ++i) {
    if (i == 1)
      block += "C 0 0 0 0 0 0\n";
    else if (i == 2)
      block += "C 1.5 1 0 0 0 0 1 0 0\n";
    else if (i == 3)
      block += "C 1.5 1 112 1 0 0 2 1 0\n";
    else
      block += "C 1.5 1 112 1 " + std::to_string(i % 3 == 0 ? 180 : 60) + " 1 " + std::to_string(i - 1) + " " +
               std::to_string(i - 2) + " " + std::to_string(i - 3) + "\n";
  }
  read_geometry(block + "\n");
  ASSERT_EQ(natoms, 120) << output();
  nvar = 0;  // the variables as the data-set reader makes them from the flags
  for (int i = 1; i <= natoms; ++i)
    for (int j = 1; j <= 3; ++j)
      if (lopt(j, i) == 1) {
        ++nvar;
        loc(1, nvar) = i;
        loc(2, nvar) = j;
        xparam(nvar) = geo(j, i);
      }
  ASSERT_EQ(nvar, 3 * 120 - 6);
  const std::vector<double> xyz = cartesian();
  const std::string text = written();
  read(text);
  ASSERT_FALSE(molkst_c::karerr) << output();
  EXPECT_EQ(nvar, 3 * 120 - 6);
  EXPECT_EQ(ndep, 0);
  std::vector<std::string> names;
  for (int v = 1; v <= nvar; ++v) names.push_back(trim(simbol(v)));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  const std::vector<double> back = cartesian();
  ASSERT_EQ(back.size(), xyz.size());
  for (std::size_t k = 0; k < xyz.size(); ++k) ASSERT_NEAR(back[k], xyz[k], 1e-5) << k;
}

TEST_F(Zmatrix, CartesianGeometryBecomesNamedVariables) {
  read_geometry("O 0 1 0 1 0 1\nH 0.96 1 0 1 0 1\nH -0.24 1 0.93 1 0 1\n\n");
  ASSERT_EQ(natoms, 3);
  const std::string text = written();
  EXPECT_NE(text.find("r21"), std::string::npos) << text;
  EXPECT_NE(text.find("a312"), std::string::npos) << text;
  EXPECT_EQ(nvar, 3);
  EXPECT_EQ(na(2), 1);  // a second call sees internal coordinates
  const std::string again = written();
  EXPECT_EQ(again, text);
}

namespace {

std::string data_file(const std::string& name) {
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/geometry/data/" + name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Atoms of an xyz file (count line, title line, then symbol x y z).
std::vector<double> xyz_file(const std::string& text) {
  std::istringstream in(text);
  std::string l;
  std::getline(in, l);
  const int n = std::stoi(l);
  std::getline(in, l);
  std::vector<double> r;
  for (int i = 0; i < n; ++i) {
    std::string sym;
    double x, y, z;
    in >> sym >> x >> y >> z;
    r.insert(r.end(), {x, y, z});
  }
  return r;
}

void same_distances(const std::vector<double>& a, const std::vector<double>& b, double tol) {
  ASSERT_EQ(a.size(), b.size());
  const std::size_t n = a.size() / 3;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const double da = std::hypot(a[3 * i] - a[3 * j], a[3 * i + 1] - a[3 * j + 1], a[3 * i + 2] - a[3 * j + 2]);
      const double db = std::hypot(b[3 * i] - b[3 * j], b[3 * i + 1] - b[3 * j + 1], b[3 * i + 2] - b[3 * j + 2]);
      EXPECT_NEAR(da, db, tol) << i + 1 << "-" << j + 1;
    }
}

}  // namespace

TEST_F(Zmatrix, OpenBabelReadsOurZmatrices) {
  // Our written Z-matrix behind "#", a title and "0 1" lines, converted by
  // Open Babel 3.1.1 (-igzmat -oxyz; see data/make_zmatrix_reference.sh).
  for (const char* m : {"ethanol", "ammonia"}) {
    std::string text = data_file(std::string(m) + ".karvo.gzmat");
    for (int k = 0; k < 5; ++k) text.erase(0, text.find('\n') + 1);
    molkst_c::karerr = false;
    read(text);
    ASSERT_FALSE(molkst_c::karerr) << m << output();
    same_distances(cartesian(), xyz_file(data_file(std::string(m) + ".karvo.xyz")), 1e-4);
  }
}

TEST_F(Zmatrix, WeReadOpenBabelZmatrices) {
  // Open Babel's -ogzmat of ethanol.xyz: its first lines up to "0  1" go and
  // its "Variables:" line becomes a blank line; "r2= 1.5157" is a definition.
  std::string text = data_file("ethanol.obabel.gzmat");
  text.erase(0, text.find("0  1\n") + 5);
  text.replace(text.find("Variables:"), 10, "");
  read(text);
  ASSERT_FALSE(molkst_c::karerr) << output();
  EXPECT_EQ(nvar, 21);
  same_distances(cartesian(), xyz_file(data_file("ethanol.xyz")), 2e-3);
}

TEST_F(Zmatrix, DefinitionsStopAtTheCapacityOfTheLists) {
  // Each repeated definition adds a variable before the fault is counted:
  // past the capacity of the variable list the rest are not stored.
  std::string text = "C\nH 1 R1\n\n";
  for (int k = 0; k < 1000; ++k) text += "R1 1.0\n";
  read(text + "\n");
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(printed(" TOO MANY VARIABLES IN THE DEFINITIONS: THE REST ARE NOT STORED"));
  EXPECT_LE(nvar, static_cast<int>(xparam.size()));
}

TEST_F(Zmatrix, LongAtomTextsAreWrittenWhole) {
  // A PDB-style label carries record columns after its ")": the text up to
  // ")" is written, in a field wide enough for it, and read back.
  read_geometry("N(     1 ASP   1) 0 0 0\nC(     2 ASP   1) 1.46 1 0 0 0 0 1\nC(     3 ASP   1) 1.52 1 110 1 0 0 2 1\n\n");
  ASSERT_EQ(natoms, 3) << output();
  txtatm(1) = fixed("(     1 ASP   1)N  ATOM      1  N   ASP", 41);
  nvar = 0;
  const std::string text = written();
  EXPECT_NE(text.find("  N(     1 ASP   1)\n"), std::string::npos) << text;
  read(text);
  ASSERT_FALSE(molkst_c::karerr) << output();
  EXPECT_EQ(trim(txtatm(3)), "(     3 ASP   1)");
  EXPECT_EQ(molkst_c::ltxt[0], 16);
}
