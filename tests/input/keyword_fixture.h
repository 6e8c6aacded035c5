// Runs the keyword check on a keyword line and captures what it writes to
// the output file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ci/meci_c.h"
#include "cosmo/cosmo_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo::testing_keywords {

// Gives each test a temporary directory and freshly set globals, passes a keyword line through
// method_flags and wrtkey, and returns the lines that reached the output unit. SetUp has to run
// before open_output, which needs out_name. The unit is closed before the file is read back, so
// that everything written is in it. The free functions search those lines or format them for a
// failure message.
class KeywordTest : public ::testing::Test {
 protected:
  std::string out_name;

  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this must be a writable array.
    char tmpl[] = "/tmp/karvo_kw_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    out_name = dir + "/job.out";
    using namespace molkst_c;
    karerr = false;
    numcal = 2;  // no start-up message on the error stream
    natoms = numat = 3;
    id = 0;
    old_chrge = 0;
    nvar = 0;
    chanel_c::iw0 = -1;
    cosmo_c::fepsi = 0.0;
    meci_c::nmos = 0;
    common_arrays_c::lopt.allocate(3, 10);
    common_arrays_c::lopt.fill(1);
  }
  void TearDown() override {
    // Units are closed and both files deleted first, since rmdir removes only an empty directory.
    files::close_unit(chanel_c::iw);
    files::close_unit(chanel_c::ilog);
    std::remove(out_name.c_str());
    std::remove((dir + "/job.log").c_str());
    rmdir(dir.c_str());
    chanel_c::iw0 = -1;
  }

  void open_output() { ASSERT_EQ(files::open_unit(chanel_c::iw, out_name, "replace"), 0); }
  std::vector<std::string> close_output() {
    files::close_unit(chanel_c::iw);
    std::vector<std::string> lines;
    std::ifstream in(out_name);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  // The leading blank gives the first keyword a blank before it, like the ones after it.
  static void set_keywords(const std::string& k) { molkst_c::keywrd = fixed(" " + k, 241); }

  // Method flags, then the whole check, as the heading runs them.
  std::vector<std::string> check(const std::string& k) {
    set_keywords(k);
    molkst_c::karerr = false;
    open_output();
    method_flags();
    wrtkey();
    return close_output();
  }

  std::string dir;
};

// Matches a whole line, leading and trailing blanks included; any_contains accepts a part of one.
inline bool has_line(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}
inline bool any_contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}
// The brackets make blanks at the ends of a line visible.
inline std::string dump(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "[" + l + "]\n";
  return s;
}

}  // namespace karvo::testing_keywords
