// Reports of a data set after its geometry: isotopes, the pKa check, the
// flag check, the log file, the archive name of geometry-only jobs and the
// table of Cartesian coordinates.
#include <cmath>

#include "keyword_fixture.h"

#include "geometry/elemts_c.h"
#include "main/main.h"
#include "modules/format.h"
#include "modules/parameters_c.h"

using namespace karvo;
using namespace karvo::testing_keywords;

namespace {

const std::string pad10(10, ' ');

// A geometry of Cartesian lines: element numbers and coordinates.
struct Line {
  int label;
  double x, y, z;
};

class ReportTest : public KeywordTest {
 protected:
  void SetUp() override {
    KeywordTest::SetUp();
    using namespace molkst_c;
    for (int i = 1; i <= 6; ++i) refkey(i) = fixed(i == 1 ? " XYZ" : "    NULL  ", 241);
    koment = fixed(" water", 241);
    title = fixed(" test", 241);
  }

  void set_geometry(const std::vector<Line>& g) {
    using namespace common_arrays_c;
    const int n = static_cast<int>(g.size());
    molkst_c::natoms = n;
    geo.allocate(3, n);
    coord.allocate(3, n);
    coord.fill(0.0);
    labels.allocate(n);
    na.allocate(n);
    na.fill(0);
    atmass.allocate(n);
    l_atom.allocate(n);
    l_atom.fill(true);
    int k = 0;
    for (int i = 1; i <= n; ++i) {
      labels(i) = g[i - 1].label;
      geo(1, i) = g[i - 1].x;
      geo(2, i) = g[i - 1].y;
      geo(3, i) = g[i - 1].z;
      if (labels(i) != 99 && labels(i) != 107) atmass(++k) = parameters_c::ams(labels(i));
    }
    molkst_c::numat = k;
  }

  std::vector<std::string> reports(const std::string& keywords, bool int_ = false) {
    set_keywords(keywords);
    molkst_c::karerr = false;
    open_output();
    geometry_reports(int_);
    if (!molkst_c::karerr) closing_checks();
    return close_output();
  }

  static std::string atom_line(int k, const char* symbol, double x, double y, double z) {
    return fmt::I(k, 6) + std::string(8, ' ') + symbol + "    " + fmt::F(x, 10, 4) + fmt::F(y, 10, 4) + fmt::F(z, 10, 4);
  }
};

const std::vector<Line> water_with_dummy = {
    {99, 0.0, 0.0, 1.0}, {8, 0.0, 0.0, 0.0}, {1, 0.96, 0.0, 0.0}, {1, -0.2404, 0.9294, 0.0}};

}  // namespace

TEST_F(ReportTest, CartesianTableNumbersTheRealAtoms) {
  auto g = water_with_dummy;
  g.push_back({107, 5.0, 0.0, 0.0});
  set_geometry(g);
  auto lines = reports("XYZ");
  EXPECT_FALSE(molkst_c::karerr);
  const std::string gap(9, ' ');
  const std::vector<std::string> want = {
      "", "", pad10 + "CARTESIAN COORDINATES ", "", "    NO.       ATOM" + gap + "X" + gap + "Y" + gap + "Z", "",
      atom_line(1, " O", 0.0, 0.0, 0.0), atom_line(2, " H", 0.96, 0.0, 0.0), atom_line(3, " H", -0.2404, 0.9294, 0.0)};
  ASSERT_GE(lines.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - want.size(), lines.end()), want) << dump(lines);
  // the keyword and title lines come first, then a line with one blank
  EXPECT_EQ(lines[0], " XYZ");
  EXPECT_EQ(lines[1], " water");
  EXPECT_EQ(lines[2], " test");
  EXPECT_EQ(lines[3], " ");
}

TEST_F(ReportTest, MiniPrintsOnlyItsAtomsWithTheirOwnNumbers) {
  set_geometry(water_with_dummy);
  common_arrays_c::l_atom(3) = false;
  auto lines = reports("XYZ");
  EXPECT_TRUE(has_line(lines, atom_line(1, " O", 0.0, 0.0, 0.0)));
  EXPECT_FALSE(any_contains(lines, "     2         H"));
  EXPECT_TRUE(has_line(lines, atom_line(3, " H", -0.2404, 0.9294, 0.0)));
  lines = reports("XYZ NOXYZ");
  EXPECT_FALSE(any_contains(lines, "CARTESIAN COORDINATES"));
}

TEST_F(ReportTest, IsotopesThatDifferFromTheDefault) {
  set_geometry(water_with_dummy);
  const double h = parameters_c::ams(1);
  common_arrays_c::atmass(3) = 2.014;     // the second hydrogen, geometry line 4
  common_arrays_c::atmass(2) = h + 0.001;  // within the tolerance
  auto lines = reports("XYZ NOXYZ");
  const std::string head = std::string(30, ' ') + "  Isotopes Used";
  EXPECT_TRUE(has_line(lines, head));
  EXPECT_TRUE(has_line(lines, "              Atom:    4  H  Default mass" + fmt::F(h, 8, 4) + ",  mass used:  2.0140 amu"))
      << dump(lines);
  int listed = 0;
  for (auto& l : lines) listed += l.find("Atom:") != std::string::npos;
  EXPECT_EQ(listed, 1);
  common_arrays_c::atmass(3) = h;
  EXPECT_FALSE(has_line(reports("XYZ NOXYZ"), head));
}

TEST_F(ReportTest, PkaNeedsAnOxygenBoundHydrogen) {
  for (double r : {1.25, 1.35}) {
    set_geometry({{99, 9.0, 9.0, 9.0}, {8, 0.0, 0.0, 0.0}, {6, 3.0, 0.0, 0.0}, {1, 0.0, r, 0.0}});
    auto lines = reports("PKA NOXYZ");
    const bool fails = r > 1.3;
    EXPECT_EQ(molkst_c::karerr, fails) << r;
    EXPECT_EQ(has_line(lines, pad10 + "A request was made to print the pKa values for this system,"), fails) << r;
    EXPECT_EQ(has_line(lines, pad10 + "so the pKa calculation cannot be completed."), fails) << r;
  }
  // point charges before the acid are counted like every other real atom
  set_geometry({{106, 5.0, 5.0, 5.0}, {8, 0.0, 0.0, 0.0}, {1, 0.0, 1.0, 0.0}});
  reports("PKA NOXYZ");
  EXPECT_FALSE(molkst_c::karerr);
}

TEST_F(ReportTest, OptimisationFlagsAgainstTheCoordinateSystem) {
  set_geometry(water_with_dummy);  // three real atoms: the check compares with 3
  molkst_c::nvar = 2;
  auto lines = reports("NOXYZ", true);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, pad10 + " CARTESIAN COORDINATES READ IN, AND CALCULATION "));
  EXPECT_TRUE(has_line(lines, pad10 + "ABSURD CHOICE SO THE CALCULATION IS TERMINATED AT THIS POINT"));
  lines = reports("XYZ NOXYZ", true);
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_TRUE(has_line(lines, pad10 + " INTERNAL COORDINATES READ IN, AND CALCULATION "));
  EXPECT_TRUE(has_line(lines, pad10 + " SO THE CALCULATION IS TERMINATED AT THIS POINT"));
  struct Case {
    const char* keywords;
    bool int_;
    int nvar;
  } pass[] = {{"NOXYZ", false, 2}, {"0SCF NOXYZ", true, 2}, {"NOXYZ", true, 3}, {"NOXYZ", true, 0},
              {"1SCF NOXYZ", true, 2},  {"XYZ IRC NOXYZ", true, 2}};
  for (const Case& c : pass) {
    molkst_c::nvar = c.nvar;
    lines = reports(c.keywords, c.int_);
    EXPECT_FALSE(molkst_c::karerr) << c.keywords << "\n" << dump(lines);
  }
  molkst_c::nvar = 2;
  EXPECT_TRUE((reports("1SCF GRAD NOXYZ", true), molkst_c::karerr));
}

TEST_F(ReportTest, LogFileReceivesTheKeywordLinesAndStaysOpen) {
  set_geometry(water_with_dummy);
  chanel_c::log_fn = fixed(dir + "/job.log", 241);
  reports("XYZ LOG NOXYZ");
  reports("XYZ LOG NOXYZ");
  files::close_unit(chanel_c::ilog);
  std::ifstream in(dir + "/job.log");
  std::vector<std::string> log;
  for (std::string l; std::getline(in, l);) log.push_back(l);
  EXPECT_EQ(log, (std::vector<std::string>{" XYZ", " water", " test", " XYZ", " water", " test"}));
}

TEST_F(ReportTest, GeometryOnlyJobsWithPdbOutput) {
  set_geometry(water_with_dummy);
  chanel_c::archive_fn = fixed(dir + "/job.arc", 241);
  ASSERT_EQ(files::open_unit(chanel_c::iarc, trim(chanel_c::archive_fn), "replace"), 0);
  reports("0SCF PDBOUT NOXYZ");
  EXPECT_FALSE(files::is_open(chanel_c::iarc));
  EXPECT_EQ(trim(chanel_c::archive_fn), dir + "/job.pdb");
  std::remove((dir + "/job.arc").c_str());
  chanel_c::archive_fn = fixed(dir + "/job.arc", 241);
  reports("0SCF NOXYZ");
  EXPECT_EQ(trim(chanel_c::archive_fn), dir + "/job.arc");
  reports("PDBOUT NOXYZ");
  EXPECT_EQ(trim(chanel_c::archive_fn), dir + "/job.arc");
}
