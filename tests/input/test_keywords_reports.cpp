// Whole data sets through the reader: the heading and glossary, the
// reports after the geometry (isotopes, the pKa check, the flag check, the
// log file) and the closing steps (archive name of geometry-only jobs, the
// table of Cartesian coordinates).
#include <fstream>
#include <vector>

#include "geometry/run_state.h"
#include "modules/format.h"
#include "modules/parameters_c.h"

using namespace karvo;
using namespace karvo::common_arrays_c;
using namespace karvo::molkst_c;

namespace {

// The ten blanks in front of the table heading and of several messages; lines are compared whole,
// so the width matters.
const std::string pad10(10, ' ');

// Runs complete data sets through readmo and examines what was printed. The output file is read
// afresh for every question, so an answer covers everything written to it up to that moment.
class ReadAndReport : public test_support::RunState {
 protected:
  // A data set is the keyword line, two title lines and the geometry. karerr is cleared just
  // before readmo, so its value afterwards belongs to this set alone.
  void read_set(const std::string& keys, const std::string& geometry) {
    input(keys + "\nwater\ntest\n" + geometry);
    karerr = false;
    readmo();
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> v;
    std::istringstream in(output());
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
  // The whole line has to match, including leading and trailing blanks, so a shifted column counts
  // as a failure.
  bool has_line(const std::string& text) const {
    for (const auto& l : lines())
      if (l == text) return true;
    return false;
  }
  // A fresh output file for the next data set.
  void clear_output() { files::open_unit(chanel_c::iw, (dir / "job.out").string(), "replace"); }

  // Builds one row of the coordinate table: the number in 6 columns, eight blanks, the symbol,
  // four blanks and three numbers in 10 columns with 4 decimals. Symbols are passed with two
  // characters, as in " O", to keep the columns aligned.
  static std::string atom_line(int k, const char* symbol, double x, double y, double z) {
    return fmt::I(k, 6) + std::string(8, ' ') + symbol + "    " + fmt::F(x, 10, 4) + fmt::F(y, 10, 4) + fmt::F(z, 10, 4);
  }
};

// Each coordinate is followed by its optimisation flag, and the blank line ends the geometry. The
// hydrogens lie 0.96 from the oxygen at an angle of 104.5 degrees: 0.96 x cos(104.5) = -0.2404 and
// 0.96 x sin(104.5) = 0.9294.
const char* const water =
    "O 0 1 0 1 0 1\n"
    "H 0.96 1 0 1 0 1\n"
    "H -0.2404 1 0.9294 1 0 1\n"
    "\n";

}  // namespace

TEST_F(ReadAndReport, HeadingGlossaryGeometryAndCoordinates) {
  read_set("PM6 XYZ T=2H", water);
  ASSERT_FALSE(karerr) << output();
  const auto out = lines();
  const std::string stars = " " + std::string(79, '*');
  ASSERT_GE(out.size(), 10u);
  EXPECT_EQ(out[0], stars);
  EXPECT_EQ(out[2], std::string(24, ' ') + "    PM6 CALCULATION RESULTS" + std::string(28, ' '));
  EXPECT_TRUE(has_line(" *  PM6      - The PM6 Hamiltonian to be used"));
  EXPECT_TRUE(has_line(" *  XYZ      - CARTESIAN COORDINATE SYSTEM TO BE USED"));
  EXPECT_TRUE(has_line(" *  T=       - A TIME OF      2.0 HOURS   REQUESTED"));
  // The time is kept in seconds: 2 hours x 3600 = 7200.
  EXPECT_EQ(tleft, 7200.0);
  EXPECT_EQ(readmo_c::idate.size(), 24u);
  // the keyword and title lines follow the heading, the Cartesian table ends the data set
  const std::string gap(9, ' ');
  const std::vector<std::string> tail = {
      "", "", pad10 + "CARTESIAN COORDINATES ", "", "    NO.       ATOM" + gap + "X" + gap + "Y" + gap + "Z", "",
      atom_line(1, " O", 0.0, 0.0, 0.0), atom_line(2, " H", 0.96, 0.0, 0.0), atom_line(3, " H", -0.2404, 0.9294, 0.0)};
  // Needed before the next step, which counts back from the end and would run past the beginning
  // of a shorter output.
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(out.end() - tail.size(), out.end()), tail) << output();
  EXPECT_TRUE(printed("PM6 XYZ T=2H\n"));
  EXPECT_TRUE(has_line(" water"));
}

TEST_F(ReadAndReport, AKeywordErrorEndsTheDataSetAfterTheHeading) {
  read_set("PM6 GNROM=0.5", water);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(has_line(pad10 + "UNRECOGNIZED KEY-WORDS: ( GNROM=0.5)"));
  EXPECT_TRUE(has_line(" *  Errors detected in keywords.  Job stopped here to avoid wasting time."));
  EXPECT_FALSE(printed("CARTESIAN COORDINATES"));
}

TEST_F(ReadAndReport, TableSkipsDummyAtoms) {
  // The hydrogens are given by distance and angle but must appear in the table as Cartesian
  // coordinates. The dummy atom XX is fourth, so no row may carry the number 4.
  read_set("1SCF", "O\nH 0.96 1 0 0 0 0 1\nH 0.96 1 104.5 1 0 0 1 2\nXX 1.0 0 90 0 0 0 1 2 3\n\n");
  ASSERT_FALSE(karerr) << output();
  EXPECT_TRUE(has_line(atom_line(1, " O", 0.0, 0.0, 0.0)));
  EXPECT_TRUE(has_line(atom_line(3, " H", -0.2404, 0.9294, 0.0))) << output();
  EXPECT_FALSE(printed("     4         "));
  // The first set printed a coordinate table, which would still be found if the file were not
  // replaced.
  clear_output();
  read_set("XYZ 0SCF NOXYZ", water);
  EXPECT_FALSE(has_line(pad10 + "CARTESIAN COORDINATES "));
}

TEST_F(ReadAndReport, MiniPrintsItsAtomsWithTheirOwnNumbers) {
  // flag 2 marks an optimised MINI atom, 1 a MINI atom that stays fixed
  read_set("MINI", "O 0 2 0 0 0 0\nH 0.96 0 0 0 0 0\nH -0.2404 1 0.9294 0 0 0\n\n");
  ASSERT_FALSE(karerr) << output();
  // The second atom has no flag and is left out, yet the third keeps its number 3 and is not moved
  // up to 2.
  EXPECT_TRUE(has_line(atom_line(1, " O", 0.0, 0.0, 0.0)));
  EXPECT_FALSE(printed(atom_line(2, " H", 0.96, 0.0, 0.0)));
  EXPECT_TRUE(has_line(atom_line(3, " H", -0.2404, 0.9294, 0.0)));
}

TEST_F(ReadAndReport, IsotopesThatDifferFromTheDefault) {
  // the atom is named by its geometry line, the dummy atom included
  read_set("1SCF", "O\nXX 1.0 0 0 0 0 0 1\nH 0.96 1 90 0 0 0 1 2\nD 0.96 1 90 0 104.5 0 1 2 3\n\n");
  ASSERT_FALSE(karerr) << output();
  EXPECT_TRUE(has_line(std::string(30, ' ') + "  Isotopes Used"));
  EXPECT_TRUE(has_line("              Atom:    4  H  Default mass" + fmt::F(parameters_c::ams(1), 8, 4) +
                       ",  mass used:  2.0140 amu"))
      << output();
  // Only the deuterium may be listed; atoms with their default mass are not.
  int listed = 0;
  for (const auto& l : lines()) listed += l.find("Atom:") != std::string::npos;
  EXPECT_EQ(listed, 1);
  clear_output();
  read_set("XYZ 0SCF", water);
  EXPECT_FALSE(printed("Isotopes Used"));
}

TEST_F(ReadAndReport, PkaNeedsAnOxygenBoundHydrogen) {
  for (double r : {1.25, 1.35}) {
    clear_output();
    // The hydrogen lies at distance r from the oxygen at the origin, so r is the bond length under
    // test. 1.25 is accepted and 1.35 is not; the 1.3 below merely separates the two cases.
    read_set("PKA 0SCF", "XX 5 0 5 0 5 0\nO 0 1 0 1 0 1\nC 3 1 0 1 0 1\nH 0 1 " + std::to_string(r) + " 1 0 1\n\n");
    const bool fails = r > 1.3;
    EXPECT_EQ(karerr, fails) << r << "\n" << output();
    EXPECT_EQ(has_line(pad10 + "A request was made to print the pKa values for this system,"), fails) << r;
    EXPECT_EQ(has_line(pad10 + "so the pKa calculation cannot be completed."), fails) << r;
  }
  // a point charge before the acid is counted like every other real atom
  clear_output();
  read_set("PKA 0SCF", "- 5 0 5 0 5 0\nO 0 1 0 1 0 1\nH 0 1 1.0 1 0 1\n\n");
  EXPECT_FALSE(karerr) << output();
}

TEST_F(ReadAndReport, OptimisationFlagsAgainstTheCoordinateSystem) {
  // INT with fewer variables than the internal coordinates of the molecule
  const std::string two_of_three = "O\nH 0.96 1 0 0 0 0 1\nH 0.96 0 104.5 1 0 0 1 2\n\n";
  read_set("INT", two_of_three);
  EXPECT_TRUE(karerr);
  EXPECT_TRUE(has_line(pad10 + " CARTESIAN COORDINATES READ IN, AND CALCULATION ")) << output();
  // the keyword and title lines come before the complaint
  EXPECT_LT(output().find(" water"), output().find("CARTESIAN COORDINATES READ IN"));
  for (const char* k : {"INT 1SCF", "PM6"}) {
    clear_output();
    read_set(k, two_of_three);
    EXPECT_FALSE(karerr) << k << "\n" << output();
  }
}

TEST_F(ReadAndReport, LogFileReceivesTheKeywordLinesAndStaysOpen) {
  chanel_c::log_fn = fixed(path("job.log"), 241);
  read_set("XYZ LOG 0SCF", water);
  read_set("XYZ LOG 0SCF", water);
  // The log is still open after two data sets, so it is closed here to make sure that everything
  // written has reached the file before it is read back.
  files::close_unit(chanel_c::ilog);
  chanel_c::iw0 = -1;
  std::ifstream in(path("job.log"));
  std::vector<std::string> log;
  for (std::string l; std::getline(in, l);) log.push_back(l);
  EXPECT_EQ(log, (std::vector<std::string>{"XYZ LOG 0SCF", " water", " test", "XYZ LOG 0SCF", " water", " test"}));
}

TEST_F(ReadAndReport, GeometryOnlyJobsWithPdbOutput) {
  chanel_c::archive_fn = fixed(path("job.arc"), 241);
  // The archive is opened first, since otherwise finding it closed after the run would prove
  // nothing.
  ASSERT_EQ(files::open_unit(chanel_c::iarc, path("job.arc"), "replace"), 0);
  read_set("0SCF PDBOUT XYZ", water);
  ASSERT_FALSE(karerr) << output();
  EXPECT_FALSE(files::is_open(chanel_c::iarc));
  EXPECT_EQ(trim(chanel_c::archive_fn), path("job.pdb"));
  // The first set changed the name to job.pdb, so it is restored. The two sets below then show
  // that neither 0SCF nor PDBOUT changes it without the other.
  chanel_c::archive_fn = fixed(path("job.arc"), 241);
  read_set("0SCF XYZ", water);
  EXPECT_EQ(trim(chanel_c::archive_fn), path("job.arc"));
  read_set("PDBOUT XYZ 1SCF", water);
  EXPECT_EQ(trim(chanel_c::archive_fn), path("job.arc"));
}
