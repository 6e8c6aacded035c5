// Checks of a run of the program as a separate process: its files read
// back, a normal end, texts found in order, and the last data set run.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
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

// A normal end: exit status 0, no sanitizer, bounds or exception report.
inline void expect_clean_end(int rc, const std::string& err) {
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << "status " << rc << "\n" << err;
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

}  // namespace karvo::test_support
