// Hostile data sets: each file of tests/input/hostile is run by the program;
// each must print the message named for it, end normally, and, where the
// input holds a data set after the hostile one, still run that one.  Most
// files are a good data set, the hostile one, and a last good data set
// titled "still runs after the hostile one".
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace fs = std::filesystem;
using namespace karvo::test_support;

namespace {

struct Hostile {
  const char* file;
  std::vector<std::string> out;  // lines of the output file that must contain these texts, in this order
  std::vector<std::string> err;  // texts of the standard error stream
  int done;                      // number of jobs that end with " == KARVO DONE =="
  bool last_runs;                // the data set after the hostile one runs
};

const std::string T240(240, 'T');

const Hostile cases[] = {
    // (an input that cannot be read is said on the standard error stream, and no output is made)
    {"empty.kar", {}, {" INPUT FILE MISSING OR EMPTY", "    (The data file 'job.kar' holds no data set.)"}, 0, false},
    // A file of one line is a DATA= line; without a path there is nothing to read.
    {"one_keyword_line.kar", {},
     {" The data file 'job.kar' holds one line: a data set is a keyword line, two title lines and a geometry."}, 0, false},
    {"binary_bytes.kar", {"  UNRECOGNIZED ELEMENT NAME: (", " DATA CURRENTLY READ IN ARE", "NO ATOMS IN SYSTEM"}, {}, 2, true},
    {"crlf.kar", {" CRLF line endings throughout", "  H     0.75000000 +1"}, {}, 3, true},
    // A title line that would lose characters is refused as a long keyword line is (it was cut at 240).
    {"long_line.kar",
     {" *  The title line is 10000 characters long; only 240 are read, and " + T240.substr(0, 40) +
      "... would be cut; shorten it"},
     {},
     2,
     true},
    {"three_words.kar", {" a geometry line of three words", "  H     0.75000000 +1"}, {}, 3, true},
    {"forty_words.kar", {" a geometry line of forty words", "  H     0.75000000 +1"}, {}, 3, true},
    {"huge_number.kar",
     {" Atom    2 has a coordinate out of range: '1E400'", " Line :'H 1e400 0 0'", " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"},
     {}, 2, true},
    {"minus_huge_number.kar",
     {" Atom    2 has a coordinate out of range: '-1E400'", " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"}, {}, 2, true},
    {"nan.kar", {" Atom    2 has a coordinate that is not a number: 'NAN'", " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"}, {}, 2,
     true},
    {"mass_out_of_range.kar", {" Atom    1 has a mass out of range: 'C1E400'", " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"}, {}, 2,
     true},
    {"velocity_out_of_range.kar", {"  VELOCITY OUT OF RANGE ON LINE     1"}, {}, 2, true},
    // the blank line that closes the velocities is passed over with them
    {"velocity_out_of_range_closed.kar", {"  VELOCITY OUT OF RANGE ON LINE     1"}, {}, 2, true},
    // a line of numbers, but not three: the rest of the block goes with it
    {"velocity_two_numbers.kar", {"  THERE MUST BE EXACTLY THREE VELOCITY DATA PER LINE"}, {}, 2, true},
    // too few velocity lines: the line that is not one is the next data set's
    {"velocity_block_short.kar", {"  THERE MUST BE EXACTLY THREE VELOCITY DATA PER LINE"}, {}, 2, true},
    {"path_point_out_of_range.kar", {" POINT     2 ON THE REACTION COORDINATE IS OUT OF RANGE"}, {}, 2, true},
    {"path_point_not_a_number.kar", {" POINT     2 ON THE REACTION COORDINATE IS NOT A NUMBER: '1L0'"}, {}, 2, true},
    {"velocity_not_a_number.kar", {"  VELOCITY ON LINE     1 IS NOT A NUMBER: 'ABC'"}, {}, 2, true},
    // A coordinate is a number as written, in every form of geometry: more
    // than a number, no value, or a field that is not one ends the job.
    {"two_points.kar", {" Atom    2 has a coordinate that is not a number: '1.2.3'", " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"}, {}, 2,
     true},
    {"number_and_letters.kar", {" Atom    2 has a coordinate that is not a number: '0.74X'"}, {}, 2, true},
    {"first_data_set_not_a_number.kar", {" Atom    2 has a coordinate that is not a number: '0.74X'"}, {}, 1, true},
    {"zmatrix_not_a_number.kar",
     {" THE FOLLOWING SYMBOL HAS A VALUE THAT IS NOT A NUMBER:D1 = NAN", " THE GEOMETRY DATA-SET CONTAINED  1 ERRORS"}, {}, 2,
     true},
    {"zmatrix_no_value.kar", {" THE FOLLOWING SYMBOL HAS NO VALUE:D1", " THE GEOMETRY DATA-SET CONTAINED  1 ERRORS"}, {}, 2, true},
    {"zmatrix_value_word.kar",
     {" THE FOLLOWING SYMBOL HAS A VALUE THAT IS NOT A NUMBER:A1 = -INF",
      " THE FOLLOWING SYMBOL HAS A VALUE THAT IS NOT A NUMBER:D1 = XYZ", " THE GEOMETRY DATA-SET CONTAINED  2 ERRORS"},
     {}, 2, true},
    {"zmatrix_atom_value.kar", {" ATOM   2 HAS A COORDINATE THAT IS NOT A NUMBER: 0.96X"}, {}, 2, true},
    {"zmatrix_first_data_set.kar", {" THE FOLLOWING SYMBOL HAS A VALUE THAT IS NOT A NUMBER:D1 = ABC"}, {}, 1, true},
    {"pdb_not_a_number.kar", {" Atom    2 has a coordinate that is not a number: 'NAN'"}, {}, 2, true},
    {"pdb_blank_coordinate.kar", {" Atom    2 has a coordinate that is not a number: ''"}, {}, 2, true},
    {"connectivity_not_a_number.kar", {" Atom    3 has a connectivity that is not an atom number: '1A'"}, {}, 2, true},
    {"flag_not_a_number.kar", {" Atom    3 has an optimisation flag that is not a number: '1E'"}, {}, 2, true},
    {"flag_cartesian_not_a_number.kar", {" Atom    3 has an optimisation flag that is not a number: '0X'"}, {}, 2, true},
    // A flag that ends the geometry is named with its atom and line.
    {"flag_letter.kar",
     {" Atom    3 has an optimisation flag that is not a number: 'X'", " Line :'H 0.96 1 104.5 x 0.0 0 1 2'",
      " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"},
     {}, 2, true},
    {"flag_two.kar", {" Atom    3 has an optimisation flag that is not 1, 0 or -1: '2'", " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"},
     {}, 2, true},
    {"flag_fraction.kar",
     {" Atom    3 has an optimisation flag that is not 1, 0 or -1: '1.5'", " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"}, {}, 2,
     true},
    {"flag_cartesian_letter.kar",
     {" Atom    3 has an optimisation flag that is not a number: 'X'", " Line :'H -0.24 1 0.93 x 0 1'"}, {}, 2, true},
    // (on the first line a letter was taken for the next number)
    {"flag_first_line_letter.kar",
     {" Atom    1 has an optimisation flag that is not a number: 'X'", " GEOMETRY IS FAULTY.  GEOMETRY READ IN IS"}, {}, 2,
     true},
    // A path coordinate without its points: the next data set is not taken
    // for them.
    {"path_points_missing.kar",
     {" NO POINTS SUPPLIED FOR REACTION PATH", " (The line after the geometry is not a line of points: '0SCF')"}, {}, 2,
     true},
    {"path_points_missing_0scf.kar", {" a path coordinate without its points, geometry only"}, {}, 3, true},
    {"path_points_missing_after_a_refusal.kar",
     {" *  Keyword T=-1: the value must be above 0; write it as T=n.nn[S,M,H,D,W]"}, {}, 2, true},
    {"connectivity_forward.kar",
     {" ATOM NUMBER  3 IS ILL-DEFINED", " Connectivity of atom  3: NA= 4, NB= 1, NC= 0",
      " NA is defined using internal coordinates", "  GEOMETRY READ IN"},
     {}, 2, true},
    {"connectivity_backward.kar",
     {" ATOM NUMBER  4 IS ILL-DEFINED", " Connectivity of atom  4: NA=-3, NB= 0, NC= 0", "  GEOMETRY READ IN"}, {}, 2, true},
    {"connectivity_self.kar",
     {" ATOM NUMBER  4 IS ILL-DEFINED", " Connectivity of atom  4: NA= 4, NB= 2, NC= 1", "  GEOMETRY READ IN"}, {}, 2, true},
    {"charge.kar",
     {"  CHARGE ON SYSTEM =999999", "IMPOSSIBLE CHARGE ON SYSTEM", "CHARGE ON SYSTEM:             999999",
      "ELECTRONS OF ITS ATOMS:            2"},
     {}, 3, true},
    {"time_negative.kar", {" *  Keyword T=-1: the value must be above 0; write it as T=n.nn[S,M,H,D,W]"}, {}, 2, true},
    {"dump_zero.kar", {" *  Keyword DUMP=0: the value must be above 0; write it as DUMP=n.nn[S,M,H,D,W]"}, {}, 2, true},
    // A geometry whose reading failed is half-read: OLDGEO may not take it up.
    {"oldgeo_after_faulty_geometry.kar",
     {" GEOMETRY IS FAULTY.  GEOMETRY READ IN IS", " Keyword OLDGEO cannot be used here - the previous geometry was faulty"},
     {}, 2, true},
    {"no_final_blank_line.kar", {" still runs after the hostile one", "  H     0.76000000 +1"}, {}, 2, false},
    {"data_missing.kar", {}, {" Data file: '/no/such/folder/set.kar', named by DATA=, does not exist."}, 0, false},
    {"data_directory.kar", {}, {" Data file: '/' exists, but it cannot be opened.", " ('/' is a folder, not a data set.)"}, 0, false},
};

// The exit status: 2 where the input cannot be read at all, 1 where a job
// ends with an error message, 0 where every job completes.
int exit_status_of(const std::string& file) {
  for (const char* f : {"empty.kar", "one_keyword_line.kar", "data_missing.kar", "data_directory.kar"})
    if (file == f) return 2;
  for (const char* f : {"binary_bytes.kar", "charge.kar", "connectivity_backward.kar", "connectivity_forward.kar",
                        "connectivity_self.kar", "dump_zero.kar", "huge_number.kar", "mass_out_of_range.kar", "minus_huge_number.kar",
                        "nan.kar", "oldgeo_after_faulty_geometry.kar", "path_point_out_of_range.kar", "time_negative.kar",
                        "velocity_block_short.kar", "velocity_out_of_range.kar", "velocity_out_of_range_closed.kar",
                        "velocity_two_numbers.kar", "two_points.kar", "number_and_letters.kar",
                        "first_data_set_not_a_number.kar", "zmatrix_not_a_number.kar", "zmatrix_no_value.kar",
                        "zmatrix_value_word.kar", "zmatrix_atom_value.kar", "zmatrix_first_data_set.kar",
                        "pdb_not_a_number.kar", "pdb_blank_coordinate.kar", "path_point_not_a_number.kar",
                        "velocity_not_a_number.kar", "connectivity_not_a_number.kar", "flag_not_a_number.kar",
                        "flag_cartesian_not_a_number.kar", "flag_letter.kar", "flag_two.kar", "flag_fraction.kar",
                        "flag_cartesian_letter.kar", "flag_first_line_letter.kar", "path_points_missing.kar",
                        "path_points_missing_after_a_refusal.kar", "long_line.kar"})
    if (file == f) return 1;
  return 0;
}

class HostileDataSet : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileDataSet, PrintsItsMessageAndTheNextDataSetRuns) {
  const Hostile& h = GetParam();
  const fs::path work = fs::temp_directory_path() / ("karvo_hostile_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  fs::copy_file(fs::path(KARVO_SOURCE_DIR) / "tests" / "input" / "hostile" / h.file, work / "job.kar");
  const std::string cmd = "cd '" + work.string() + "' && '" + KARVO_BINARY +
                          "' job.kar < /dev/null > stdout.txt 2> stderr.txt";
  const int rc = run_bounded(cmd, 30);
  const std::string out = slurp(work / "job.out"), err = slurp(work / "stderr.txt");
  expect_clean_end(rc, err, exit_status_of(h.file));

  const std::vector<std::string> lines = lines_of(out);
  expect_in_order(lines, h.out, out);
  for (const std::string& want : h.err) EXPECT_NE(err.find(want), std::string::npos) << "stderr lacks [" << want << "]\n" << err;
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l == " == KARVO DONE =="; }),
            h.done);
  if (h.last_runs) expect_last_data_set_runs(lines, out);
  EXPECT_EQ(out.find('\r'), std::string::npos) << "a carriage return reached the output";
  EXPECT_FALSE(fs::exists(work / "job.temp"));
  EXPECT_FALSE(fs::exists(work / "job.end"));
  fs::remove_all(work);
}

std::string name_of(const ::testing::TestParamInfo<Hostile>& info) {
  std::string n = fs::path(info.param.file).stem().string();
  std::replace(n.begin(), n.end(), '-', '_');
  return n;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileDataSet, ::testing::ValuesIn(cases), name_of);

// Every file of the folder is in the table.
TEST(HostileDataSet, EveryFileHasItsCase) {
  for (auto& e : fs::directory_iterator(fs::path(KARVO_SOURCE_DIR) / "tests" / "input" / "hostile")) {
    if (e.path().extension() != ".kar") continue;
    const std::string f = e.path().filename().string();
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const Hostile& h) { return f == h.file; })) << f;
  }
}

}  // namespace
