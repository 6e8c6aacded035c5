// Whole jobs for the auxiliary-file tests: data sets written to a scratch
// folder, the program run on them, the files it writes read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aux_reader.h"
#include "program_run.h"
#include "test_name.h"

namespace karvo::aux_test {

namespace fs = std::filesystem;

struct JobRun {
  fs::path dir;
  std::string job = "job";
  std::vector<std::string> lines(const std::string& ext) const {
    return test_support::lines_of(test_support::slurp(dir / (job + ext)));
  }
  bool exists(const std::string& ext) const { return fs::exists(dir / (job + ext)); }
  File aux() const { return read(lines(".aux")); }
  std::string out_text() const { return test_support::slurp(dir / (job + ".out")); }
  std::string stdout_text() const { return test_support::slurp(dir / "stdout.txt"); }
  ~JobRun() {
    if (!dir.empty()) fs::remove_all(dir);
  }
};

// JobRun the program on the data sets; `prepare` may add files beside them.
// `status`: the exit status the run must end with (1 when a job ends with an error).
inline void run(JobRun& r, const std::string& data, const std::vector<std::string>& make_dirs = {}, int status = 0) {
  static int serial = 0;
  r.dir = fs::temp_directory_path() / ("karvo_aux_" + test_support::test_name() + "_" + std::to_string(::getpid()) +
                                       "_" + std::to_string(++serial));
  fs::remove_all(r.dir);
  fs::create_directories(r.dir);
  for (const std::string& d : make_dirs) fs::create_directories(r.dir / d);
  std::ofstream(r.dir / (r.job + ".kar")) << data;
  const std::string cmd = "cd '" + r.dir.string() + "' && '" + KARVO_BINARY + "' " + r.job +
                          ".kar < /dev/null > stdout.txt 2> stderr.txt";
  // (the slowest, a large alkane, takes 25 s of CPU time under the sanitizers)
  const int rc = test_support::run_bounded(cmd, 300);
  test_support::expect_clean_end(rc, test_support::slurp(r.dir / "stderr.txt"), status);
}

inline std::string water(const std::string& keys, const std::string& title = "Water") {
  return keys + "\n" + title +
         "\n a test molecule\n"
         "O     0.000000 1    0.000000 1    0.000000 1\n"
         "H     0.957000 1    0.000000 1    0.000000 1\n"
         "H    -0.240000 1    0.926000 1    0.000000 1\n\n";
}

// Every part of the file parses, opens and closes.
inline void expect_well_formed(const File& f, std::size_t parts) {
  for (const std::string& e : f.errors) ADD_FAILURE() << e;
  EXPECT_EQ(f.parts.size(), parts);
  for (const Part& p : f.parts) EXPECT_TRUE(p.closed);
}

}  // namespace karvo::aux_test
