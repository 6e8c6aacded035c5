// Checks of a run of the program as a separate process: its files read
// back, a normal end, texts found in order, and the last data set run.
#pragma once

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

namespace karvo::test_support {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::stringstream ss(text);
  std::string l;
  while (std::getline(ss, l)) v.push_back(l);
  return v;
}

// A normal end with the exit status given (0 every job completed, 1 a job
// ended with an error message, 2 the input could not be read), and no
// sanitizer, bounds or exception report.
inline void expect_clean_end(int rc, const std::string& err, int status = 0) {
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == status)
      << "exit status " << (WIFEXITED(rc) ? WEXITSTATUS(rc) : -1) << ", expected " << status << " (wait status " << rc
      << ")\n"
      << err;
  for (const char* bad : {"internal error", "runtime error", "AddressSanitizer", "terminate called"})
    EXPECT_EQ(err.find(bad), std::string::npos) << err;
}

// Lines holding the texts, one after another, in this order.
inline void expect_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& texts,
                            const std::string& shown) {
  std::size_t at = 0;
  for (const std::string& want : texts) {
    auto it = std::find_if(lines.begin() + static_cast<long>(at), lines.end(),
                           [&](const std::string& l) { return l.find(want) != std::string::npos; });
    EXPECT_NE(it, lines.end()) << "lacks, in order: [" << want << "]\n" << shown;
    if (it != lines.end()) at = static_cast<std::size_t>(it - lines.begin()) + 1;
  }
}

// The data set titled " still runs after the hostile one" is printed as
// read, and its job ends like the others.
inline void expect_last_data_set_runs(const std::vector<std::string>& lines, const std::string& shown) {
  auto last = std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find(" still runs after the hostile one") == 0; });
  ASSERT_NE(last, lines.end()) << shown;
  EXPECT_NE(std::find(last, lines.end(), " == KARVO DONE =="), lines.end());
}

// The output file of a run: its text and its lines.
struct OutputText {
  std::vector<std::string> lines;
  std::string text;
  bool has(const std::string& t) const { return text.find(t) != std::string::npos; }
  int count(const std::string& t) const {
    int n = 0;
    for (const auto& l : lines)
      if (l.find(t) != std::string::npos) ++n;
    return n;
  }
};

// A scratch folder of the running test, named after it and the process.
inline std::filesystem::path scratch_folder(const std::string& prefix, const std::string& name,
                                            const std::string& tag) {
  std::filesystem::path d = std::filesystem::temp_directory_path() /
                            (prefix + name + "_" + tag + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(d);
  return d;
}

// Runs the program on `text` as <dir>/<name>.kar, its standard error into
// <dir>/<name>.err; the folder stays, so that a following run finds the
// files this one left.  With cpu_s, a run that would hang is stopped after
// that much CPU time (timeout_s is the wall-clock backstop).  The exit
// status of the shell.
inline int run_program(const std::filesystem::path& dir, const std::string& name, const std::string& text,
                       int timeout_s, int cpu_s = 0) {
  std::ofstream(dir / (name + ".kar")) << text;
  const std::string bound = cpu_s > 0 ? "ulimit -t " + std::to_string(cpu_s) + " && " : "";
  const std::string cmd = "cd '" + dir.string() + "' && " + bound + "timeout " + std::to_string(timeout_s) + " '" +
                          KARVO_BINARY + "' " + name + ".kar < /dev/null > /dev/null 2> " + name + ".err";
  return std::system(cmd.c_str());
}

}  // namespace karvo::test_support
