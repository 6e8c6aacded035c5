// Whole jobs run by a test: the data set written to a scratch folder, the
// program run on it, the output read back.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "modules/format.h"
#include "program_run.h"
#include "results_fixture.h"

namespace karvo::results_test {

struct XyzAtom {
  const char* el;
  double x, y, z;
};

// A data set of one job in Cartesian coordinates.
inline std::string data_set(const std::string& keys, const std::string& title, const std::vector<XyzAtom>& atoms) {
  std::string s = keys + "\n" + title + "\n\n";
  for (const XyzAtom& a : atoms)
    s += std::string(a.el) + fmt::F(a.x, 18, 10) + " 1" + fmt::F(a.y, 18, 10) + " 1" + fmt::F(a.z, 18, 10) + " 1\n";
  return s + "\n";
}

// Run the program on the data sets (one input) and return the output lines.
inline Lines run_job(const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path work = fs::temp_directory_path() /
                        ("karvo_run_" + test_support::test_name() + "_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  EXPECT_EQ(test_support::run_program(work, "job", text, 60), 0);
  Lines l = read_file((work / "job.out").string());
  fs::remove_all(work);
  return l;
}

}  // namespace karvo::results_test
