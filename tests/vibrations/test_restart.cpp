// FORCE jobs stopped part-way and resumed with RESTART, and restart files
// that do not fit the job.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <cstring>
#include <iterator>
#include <vector>

#include "force_run.h"

namespace karvo::vib_test {
namespace {

// All-trans hexane (the generator of bench/scf), 20 atoms.
const std::vector<Atom> hexane = {
#include "data/hexane.inc"
};

std::vector<char> read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::filesystem::path& p, const std::vector<char>& b) {
  std::ofstream(p, std::ios::binary).write(b.data(), static_cast<long>(b.size()));
}

// Stopped by CYCLES=5, resumed: the matrix and the frequencies of an
// uninterrupted run.  The resumed runs start their SCF from the density the
// dump left (OLDENS); started afresh, their gradients differ within the
// SCF's tolerance and elements by up to 1e-3 mdyn/Angstrom.  Measured with
// OLDENS: elements within 2.9e-4, frequencies within 0.19 cm-1 (the low
// modes of this geometry far from a minimum).
TEST(Restart, CyclesStopAndResume) {
  const Output whole = run(data_set("PM6 FORCE LET DFORCE LARGE SCFCRT=1.D-9", hexane));
  auto dir = scratch_dir("cycles");
  // (each stop exits 1: the job ended before its matrix was complete)
  const Output first = run_in(dir, "job", data_set("PM6 FORCE LET DFORCE LARGE SCFCRT=1.D-9 CYCLES=5", hexane), 1);
  EXPECT_TRUE(first.has("- - - - - - - TIME UP - - - - - - -"));
  EXPECT_TRUE(first.has("FORCE MATRIX WRITTEN TO DISK"));
  EXPECT_FALSE(first.has(" FREQ(I)"));
  EXPECT_TRUE(std::filesystem::exists(dir / "job.res"));
  EXPECT_FALSE(std::filesystem::exists(dir / "job.res.tmp"));
  // A second stop further on, then the rest.
  const Output second =
      run_in(dir, "job", data_set("PM6 FORCE LET DFORCE LARGE SCFCRT=1.D-9 RESTART OLDENS CYCLES=20", hexane), 1);
  EXPECT_TRUE(second.has("STARTING AGAIN AT LINE"));
  EXPECT_TRUE(second.has("TIME UP"));
  const Output last = run_in(dir, "job", data_set("PM6 FORCE LET DFORCE LARGE SCFCRT=1.D-9 RESTART OLDENS", hexane));
  EXPECT_TRUE(last.has("TIME USED UP TO RESTART ="));
  std::filesystem::remove_all(dir);
  const auto a = whole.dforce(), b = last.dforce();
  ASSERT_EQ(a.size(), 60u);
  ASSERT_EQ(b.size(), 60u);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[i].size(); ++j) EXPECT_NEAR(a[i][j], b[i][j], 4e-4) << i + 1 << " " << j + 1;
  const auto f = whole.frequencies(), g = last.frequencies();
  ASSERT_EQ(f.size(), g.size());
  for (std::size_t k = 0; k < f.size(); ++k) EXPECT_NEAR(f[k], g[k], 0.25) << "mode " << k + 1;
}

// Restart files that do not fit: the job ends with its message, nothing is
// read beyond what the file holds, and the next data set runs.
TEST(Restart, FaultyFilesEndTheJobOnly) {
  const Case& water = cp2k_case("water", "PM6");
  auto dir = scratch_dir("faulty");
  run_in(dir, "job", data_set("PM6 FORCE CYCLES=2", water.atoms), 1);
  const std::vector<char> good = read_bytes(dir / "job.res");
  // Records: 1 (28 bytes), 2 (nvar reals), 3 (packed matrix), 4 (3 row
  // reals), 5 (nvar^2 reals), 6; each framed by two 4-byte counts.
  const long n = 9, row = 2;
  const long r1 = 36, r2 = 8 + 8 * n, r3 = 8 + 8 * n * (n + 1) / 2, r4 = 8 + 24 * row, r5 = 8 + 8 * n * n;
  ASSERT_EQ(static_cast<long>(good.size()), r1 + r2 + r3 + r4 + r5 + 8 + 4 + 8 * n);
  const std::string mismatch = " Restart file read in does not match current data set";
  const std::string short_file = "INSUFFICIENT DATA ON DISK FILES FOR A FORCE CALCULATION";
  struct Fault {
    const char* what;
    std::vector<char> bytes;
    std::string message;
  };
  std::vector<char> bad_row = good;
  const int big = 1000;
  std::memcpy(bad_row.data() + 4 + 8, &big, 4);
  std::vector<char> negative = good;
  const int minus = -3;
  std::memcpy(negative.data() + 4 + 8, &minus, 4);
  const std::vector<Fault> faults = {
      {"cut after record 5", std::vector<char>(good.begin(), good.begin() + r1 + r2 + r3 + r4 + r5), short_file},
      {"cut inside record 3", std::vector<char>(good.begin(), good.begin() + r1 + r2 + r3 / 2), short_file},
      {"cut inside record 1", std::vector<char>(good.begin(), good.begin() + 20), mismatch},
      {"row count beyond the matrix", bad_row, short_file},
      {"negative row count", negative, short_file},
      {"empty", {}, mismatch},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    write_bytes(dir / "job.res", f.bytes);
    const Output r = run_in(dir, "job",
                            data_set("PM6 FORCE RESTART", water.atoms) + data_set("PM6 1SCF", water.atoms, "next"), 1);
    EXPECT_TRUE(r.has(f.message));
    EXPECT_FALSE(r.has(" FREQ"));
    EXPECT_EQ(r.count(" == KARVO DONE =="), 2);
    EXPECT_TRUE(r.has("FINAL HEAT OF FORMATION"));
  }
  // A file of another molecule.
  write_bytes(dir / "job.res", good);
  const Output other = run_in(dir, "job", data_set("PM6 FORCE RESTART", cp2k_case("ammonia", "PM6").atoms), 1);
  EXPECT_TRUE(other.has(mismatch));
  std::filesystem::remove(dir / "job.res");
  const Output missing = run_in(dir, "job", data_set("PM6 FORCE RESTART", water.atoms), 1);
  EXPECT_TRUE(missing.has(" RESTART file does not exist"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace karvo::vib_test
