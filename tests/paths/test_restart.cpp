// Paths and grids stopped by their point budget (BIGCYCLES) and continued
// with RESTART end as the uninterrupted run does; restart files of another
// molecule, of another job kind or cut short are refused with a message and
// nothing read out of bounds, and the next data set runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "paths/path_run.h"

namespace karvo {
namespace {

using path_test::Output;
namespace fs = std::filesystem;
namespace pt = path_test;

std::string with_keywords(std::string data, const std::string& add) {
  const auto e = data.find('\n');
  return data.substr(0, e) + " " + add + data.substr(e);
}

struct Kind {
  const char* name;
  const char* data_set;
  const char* keys;  // added to every run
  const char* budget;
  // The heats that the two runs must share: the tail of the uninterrupted run.
  std::vector<double> (*heats)(const Output&);
};

void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

std::vector<double> grid_heats(const Output& o) {
  std::vector<double> v;
  for (const auto& [key, h] : pt::grid_points(o)) v.push_back(h);
  return v;
}

// Data sets by their place under tests/.  The water grid has one variable
// left (the quasi-Newton optimiser), the ammonia grid several (eigenvector
// following), so both restart records are read.
const Kind kinds[] = {
    {"list", "jobs/path_butane_list/butane.kar", "", "BIGCYCLES=4", pt::final_heats},
    {"list_dfp", "jobs/path_butane_list/butane.kar", "DFP", "BIGCYCLES=4", pt::final_heats},
    {"steps", "jobs/path_butane_step/butane.kar", "", "BIGCYCLES=3", pt::step_table_heats},
    {"grid", "jobs/path_water_grid/water.kar", "", "BIGCYCLES=5", grid_heats},
    {"grid_ef", "paths/data/ammonia_grid.kar", "", "BIGCYCLES=6", grid_heats},
};

std::string data_set_of(const Kind& k) {
  const std::string d = test_support::slurp(std::string(KARVO_SOURCE_DIR) + "/tests/" + k.data_set);
  return *k.keys ? with_keywords(d, k.keys) : d;
}

class StopAndRestart : public ::testing::TestWithParam<Kind> {};

TEST_P(StopAndRestart, EndsWithTheUninterruptedResults) {
  const Kind& k = GetParam();
  const std::string data = data_set_of(k);
  const fs::path dir = vib_test::scratch_dir(k.name);
  const std::vector<double> whole = k.heats(vib_test::run_in(dir, "whole", data));
  // (stopped by its budget: exit status 1)
  const Output stopped = vib_test::run_in(dir, "job", with_keywords(data, k.budget), 1);
  EXPECT_TRUE(fs::exists(dir / "job.res"));
  EXPECT_TRUE(stopped.has("RESTART"));
  const Output resumed = vib_test::run_in(dir, "job", with_keywords(data, "RESTART"));
  const std::vector<double> tail = k.heats(resumed);
  ASSERT_FALSE(tail.empty()) << resumed.text;
  ASSERT_LE(tail.size(), whole.size());
  // A list path prints only the points after the one it resumed; the others
  // print the whole table.
  const std::size_t skip = whole.size() - tail.size();
  if (std::string(k.name).rfind("list", 0) != 0) EXPECT_EQ(skip, 0u);
  else EXPECT_GT(skip, 0u);
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_NEAR(tail[i], whole[skip + i], 0.001) << i;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(All, StopAndRestart, ::testing::ValuesIn(kinds),
                         [](const ::testing::TestParamInfo<Kind>& i) { return std::string(i.param.name); });

// Byte offsets of the ends of the records of an unformatted file.
std::vector<std::size_t> record_ends(const std::string& bytes) {
  std::vector<std::size_t> ends;
  std::size_t at = 0;
  while (at + 4 <= bytes.size()) {
    std::uint32_t n = 0;
    for (int b = 3; b >= 0; --b) n = n * 256 + static_cast<unsigned char>(bytes[at + b]);
    at += 8 + n;
    ends.push_back(at);
  }
  return ends;
}

// A restart file cut at the end of each record the job reads first, and in
// the middle of each, is refused; the next data set runs.
TEST_P(StopAndRestart, CutRestartFilesAreRefused) {
  const Kind& k = GetParam();
  const std::string data = data_set_of(k);
  const fs::path dir = vib_test::scratch_dir(std::string("cut_") + k.name);
  vib_test::run_in(dir, "job", with_keywords(data, k.budget), 1);
  const std::string whole = test_support::slurp(dir / "job.res");
  const std::vector<std::size_t> ends = record_ends(whole);
  ASSERT_GE(ends.size(), 5u);
  std::vector<std::size_t> cuts{0};
  for (std::size_t r = 0; r < 5; ++r) {
    const std::size_t begin = r == 0 ? 0 : ends[r - 1];
    cuts.push_back((begin + ends[r]) / 2);
    cuts.push_back(ends[r]);
  }
  for (std::size_t cut : cuts) {
    std::ofstream(dir / "job.res", std::ios::binary) << whole.substr(0, cut);
    const Output o =
        vib_test::run_in(dir, "job", pt::lead_data_set + with_keywords(data, "RESTART") + pt::next_data_set, 1);
    const std::string shown = "cut at " + std::to_string(cut);
    EXPECT_FALSE(o.has("POINTS ON REACTION PATH") || o.has("WHOLE OF GRID")) << shown;
    bool refused = false;
    for (const char* m : {"RESTART file missing or corrupt", "Restart file is currupt", "Restart file is corrupt!",
                          "RESTART FILE EXISTS, BUT IS CORRUPT", "NO RESTART FILE EXISTS!",
                          "ERROR DETECTED DURING READ FROM CHANNEL", "Restart file read in does not match"})
      refused = refused || o.has(m);
    EXPECT_TRUE(refused) << shown << "\n" << o.text;
    test_support::expect_last_data_set_runs(o.lines, shown);
  }
  fs::remove_all(dir);
}

// Restart files written for another molecule or by another kind of job.
TEST(RestartFile, OfAnotherMoleculeOrJobKindIsRefused) {
  struct Case {
    const char* writer;  // data set that leaves job.res
    const char* writer_keys;
    const char* reader;
    const char* reader_keys;
    const char* message;
  };
  const Case cases[] = {
      // fewer variables than the data set's: refused as the data set is read
      {"path_water_grid/water.kar", "BIGCYCLES=5", "path_butane_list/butane.kar", "RESTART", "RESTART file missing or corrupt"},
      {"path_water_grid/water.kar", "BIGCYCLES=5", "path_butane_step/butane.kar", "RESTART", "RESTART file missing or corrupt"},
      {"path_butane_step/butane.kar", "BIGCYCLES=3", "path_water_grid/water.kar", "RESTART", "does not match"},
      // the same molecule and variables, the path records of the other path kind
      {"path_butane_step/butane.kar", "BIGCYCLES=3", "path_butane_list/butane.kar", "RESTART", "Restart file is corrupt!"},
      {"path_butane_list/butane.kar", "BIGCYCLES=4", "path_butane_step/butane.kar", "RESTART",
       "ERROR DETECTED DURING READ FROM CHANNEL  9 IN SUBROUTINE PATHK"},
      // the limited-memory optimiser keeps no path in its dump
      {"path_butane_step/butane.kar", "BIGCYCLES=3", "path_butane_step/butane.kar", "LBFGS RESTART",
       "A FIXED-STEP PATH CAN BE RESTARTED ONLY WITH EF"},
  };
  for (const Case& c : cases) {
    const fs::path dir = vib_test::scratch_dir("other");
    vib_test::run_in(dir, "job", with_keywords(pt::job_data_set(c.writer), c.writer_keys), 1);
    ASSERT_TRUE(fs::exists(dir / "job.res")) << c.writer;
    const Output o = vib_test::run_in(
        dir, "job", pt::lead_data_set + with_keywords(pt::job_data_set(c.reader), c.reader_keys) + pt::next_data_set, 1);
    EXPECT_TRUE(o.has(c.message)) << c.writer << " read by " << c.reader << "\n" << o.text;
    EXPECT_FALSE(o.has("POINTS ON REACTION PATH") || o.has("WHOLE OF GRID"));
    test_support::expect_last_data_set_runs(o.lines, c.reader);
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace karvo
