// Files of a job that cannot be written because a folder has the name:
// every file the run writes is opened through one check, which says which
// file and why in the output file and on the standard error stream, lets
// the job go on without it and makes the run's exit status 1.  (Each file
// was left unwritten with status 0 and no word, or a word in the output
// file alone.)  And a map of the potential that is not asked for leaves
// no empty file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace fs = std::filesystem;
using namespace karvo::test_support;

namespace {

const std::string water_atoms = "O 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n";
const std::string last = "PM6 1SCF\nlast\n still runs after the hostile one\nH 0 0 0\nH 0.76 0 0\n\n";

std::string water(const std::string& keys) { return keys + "\nwater\n\n" + water_atoms + "\n"; }

struct InTheWay {
  const char* name;
  std::string input;  // the data set that writes the file
  const char* file;   // the job's file that a folder stands in place of
  int said = 1;       // times said: once a job (an IRC opens its trajectory again for its second leg)
};

const std::vector<InTheWay>& rows() {
  static const std::vector<InTheWay> all = {
      {"esp_restart", water("PM6 1SCF ESP"), "job.esr"},
      {"esp_points", water("PM6 1SCF ESP POTWRT"), "job.esp"},
      {"esp_cube", water("PM6 1SCF ESP CUBE"), "job.grd"},
      {"mep_map", water("AM1 1SCF PMEP PRTMEP"), "job.mep"},
      {"cosmo", water("PM6 1SCF EPS=78.4 COSWRT"), "job.cos"},
      {"pdb", water("PM6 1SCF PDBOUT"), "job.pdb"},
      {"aux", water("PM6 1SCF AUX"), "job.aux"},
      {"sybyl", water("PM6 1SCF SYBYL"), "job.syb"},
      {"log", water("PM6 1SCF LOG"), "job.log"},
      {"irc_trajectory",
       "AM1 FORCE IRC=1* XYZ\nHCN/HNC transition state, both directions\n\n"
       "C    -0.00769314 1  -0.00247614 1  -0.00000000 1\nN     1.20865366 1  -0.02158976 1   0.00000000 1\n"
       "H     0.50701840 1   1.18903220 1   0.00000000 1\n\n",
       "job.xyz"},
      {"grid_map",
       "AM1 STEP1=0.05 STEP2=0.05 POINT1=2 POINT2=2\nwater, a grid of two by two\n\nO\nH  0.95 -1\n"
       "H  0.95 -1  104.5 0  1 2\n\n",
       "job.ump"},
      {"brillouin_zone",
       " 1SCF PM6 MERS=1,1,1\nrock salt, the conventional cell\n\nNa  0.00 0  0.00 0  0.00 0\n"
       "Na  2.82 0  2.82 0  0.00 0\nNa  2.82 0  0.00 0  2.82 0\nNa  0.00 0  2.82 0  2.82 0\n"
       "Cl  2.82 0  0.00 0  0.00 0\nCl  0.00 0  2.82 0  0.00 0\nCl  0.00 0  0.00 0  2.82 0\n"
       "Cl  2.82 0  2.82 0  2.82 0\nTv  5.64 0  0.00 0  0.00 0\nTv  0.00 0  5.64 0  0.00 0\n"
       "Tv  0.00 0  0.00 0  5.64 0\n\n",
       "job.brz"},
  };
  return all;
}

// The input and then the last data set, run with a folder in place of the
// file; the run's output file and standard error stream.
struct Ran {
  fs::path dir;
  std::string out, err;
};
Ran run_in_the_way(const char* name, const std::string& input, const char* file) {
  const fs::path dir = scratch_folder("karvo_in_the_way_", name, "run");
  std::ofstream(dir / "job.kar") << input << last;
  fs::create_directory(dir / file);
  const int rc = run_bounded("cd '" + dir.string() + "' && '" + KARVO_BINARY +
                                 "' job.kar < /dev/null > stdout.txt 2> stderr.txt",
                             300);
  Ran ran{dir, slurp(dir / "job.out"), slurp(dir / "stderr.txt")};
  expect_clean_end(rc, ran.err, 1);
  return ran;
}

class FileInTheWay : public ::testing::TestWithParam<InTheWay> {};

TEST_P(FileInTheWay, IsSaidAndTheRunEndsWithStatusOne) {
  const InTheWay& r = GetParam();
  const auto [dir, out, err] = run_in_the_way(r.name, r.input, r.file);
  const std::string said =
      " The file \"" + std::string(r.file) + "\" cannot be written (a folder has that name); the job goes on without it.";
  // Said, the job ended as it does without the file, the next one ran.
  expect_in_order(lines_of(out), {said, " == KARVO DONE ==", " still runs after the hostile one"}, out);
  EXPECT_EQ(OutputText({lines_of(out), out}).count(said), r.said) << out;
  EXPECT_NE(err.find(said), std::string::npos) << err;
  expect_last_data_set_runs(lines_of(out), out);
  EXPECT_TRUE(fs::is_empty(dir / r.file));
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Files, FileInTheWay, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<InTheWay>& i) { return std::string(i.param.name); });

// Files whose failure ends the job (the graphics files, the stop file, the
// restart file of a FORCE that runs out of time or of an optimisation that
// stops at its cycle limit): the output file says so, and the standard
// error stream says it too, with the file and why (the output file alone
// said it).  The stop file, opened as the run starts, ends the run.
struct EndsTheJob {
  const char* name;
  std::string input;
  const char* file;
  std::vector<std::string> said;  // in the output file, in order
  std::string on_stderr;          // the line of them said on the standard error stream
  bool run_goes_on = true;        // the next data set runs
};

const std::vector<EndsTheJob>& ending_rows() {
  static const std::vector<EndsTheJob> all = {
      {"graphics", water("PM6 1SCF GRAPH"), "job.gpt", {"  File 'job.gpt' is unavailable for use"},
       " File 'job.gpt' is unavailable for use"},
      {"graphics_formatted", water("PM6 1SCF GRAPHF"), "job.mgf", {"  File 'job.mgf' is unavailable for use"},
       " File 'job.mgf' is unavailable for use"},
      {"stop_file", water("PM6 1SCF"), "job.end",
       {" File 'job.end' is unavailable for use", " Correct the error and re-submit"},
       " File 'job.end' is unavailable for use", false},
      // (the line that tells how to restart comes before the dump, as in
      // every FORCE that runs out of time)
      {"force_restart",
       water("PM6 FORCE LET T=0.01"),
       "job.res",
       {" RESTART USING KEY-WORD \"RESTART\"", " Fatal error in trying to open RESTART file",
        " The file \"job.res\" cannot be written (a folder has that name)."},
       " Fatal error in trying to open RESTART file"},
      {"optimisation_restart", water("PM6 CYCLES=1"), "job.res",
       {" Cannot write restart file", " The file \"job.res\" cannot be written (a folder has that name)."},
       " Cannot write restart file"},
  };
  return all;
}

// Each optimiser dumping after every cycle (a stretched water, so that each
// takes a few cycles).
struct Dumping {
  const char* name;
  const char* keys;
};
const std::vector<Dumping> dumping = {{"ef", "PM6 DUMP=0.000001"},
                                      {"bfgs", "PM6 BFGS DUMP=0.000001"},
                                      {"lbfgs", "PM6 LBFGS DUMP=0.000001"},
                                      {"nllsq", "PM6 NLLSQ DUMP=0.000001"},
                                      {"sigma", "PM6 SIGMA DUMP=0.000001"}};
std::string stretched_water(const std::string& keys) {
  return keys + "\nwater, stretched\n\nO\nH 1.2 1\nH 1.1 1 120 1 1 2\n\n";
}

// The rows above and, for each optimiser, a periodic dump in the way: the
// job goes on, and no progress line says a file was written.
std::vector<EndsTheJob> ending_and_dump_rows() {
  std::vector<EndsTheJob> all = ending_rows();
  for (const Dumping& d : dumping)
    all.push_back({d.name, stretched_water(d.keys), "job.res",
                   {" Cannot write restart file", " The file \"job.res\" cannot be written (a folder has that name)."},
                   " Cannot write restart file"});
  return all;
}

class FileInTheWayEndsTheJob : public ::testing::TestWithParam<EndsTheJob> {};

TEST_P(FileInTheWayEndsTheJob, IsSaidOnTheStandardErrorStreamToo) {
  const EndsTheJob& r = GetParam();
  const auto [dir, out, err] = run_in_the_way(r.name, r.input, r.file);
  expect_in_order(lines_of(out), r.said, out);
  const std::string why = " The file \"" + std::string(r.file) + "\" cannot be written (a folder has that name).";
  expect_in_order(lines_of(err), {r.on_stderr, why}, err);
  EXPECT_EQ(OutputText({lines_of(err), err}).count(why), 1) << err;
  if (r.run_goes_on) expect_last_data_set_runs(lines_of(out), out);
  EXPECT_TRUE(fs::is_empty(dir / r.file));
  // No progress line claims the restart file (it said so after each dump).
  EXPECT_EQ(out.find("RESTART FILE WRITTEN,"), std::string::npos) << out;
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Files, FileInTheWayEndsTheJob, ::testing::ValuesIn(ending_and_dump_rows()),
                         [](const ::testing::TestParamInfo<EndsTheJob>& i) { return std::string(i.param.name); });

// With nothing in the way the same jobs write the file and say so.
TEST(PeriodicDump, WrittenAndSaid) {
  for (const Dumping& d : dumping) {
    const fs::path dir = scratch_folder("karvo_dump_", d.name, "run");
    std::ofstream(dir / "job.kar") << stretched_water(d.keys);
    const int rc = run_bounded("cd '" + dir.string() + "' && '" + KARVO_BINARY +
                                   "' job.kar < /dev/null > stdout.txt 2> stderr.txt",
                               120);
    expect_clean_end(rc, slurp(dir / "stderr.txt"));
    const std::string out = slurp(dir / "job.out");
    EXPECT_NE(out.find("RESTART FILE WRITTEN,"), std::string::npos) << d.name << "\n" << out;
    EXPECT_TRUE(fs::is_regular_file(dir / "job.res")) << d.name;
    if (!HasFailure()) fs::remove_all(dir);
  }
}

// The map file of PMEP holds the map of PRTMEP only: without it no file is
// made (an empty one was left); with it the map is there.
TEST(PotentialMap, FileOnlyWithTheMap) {
  for (const bool map : {false, true}) {
    const fs::path dir = scratch_folder("karvo_mep_", map ? "map" : "no_map", "run");
    std::ofstream(dir / "job.kar") << water(map ? "AM1 1SCF PMEP PRTMEP" : "AM1 1SCF PMEP");
    const int rc = run_bounded("cd '" + dir.string() + "' && '" + KARVO_BINARY +
                                   "' job.kar < /dev/null > stdout.txt 2> stderr.txt",
                               120);
    expect_clean_end(rc, slurp(dir / "stderr.txt"));
    const std::string out = slurp(dir / "job.out");
    EXPECT_NE(out.find("MOLECULAR ELECTROSTATIC POTENTIAL"), std::string::npos) << out;
    EXPECT_EQ(fs::exists(dir / "job.mep"), map);
    if (map) {
      EXPECT_NE(slurp(dir / "job.mep").find("INSTRUCTION"), std::string::npos);
    }
    if (!HasFailure()) fs::remove_all(dir);
  }
}

}  // namespace
