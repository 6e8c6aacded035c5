// Shared fixtures of the parameter tests: the method flags and keyword line
// of a job, captured output, scratch folders and the data files.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "integrals/integrals.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace ptest {

namespace fs = std::filesystem;
using namespace karvo;

// Keyword line of the job (upper case as typed here) and its method flag:
// "MNDO", "AM1", "PM3", "PM6", "PM7", "RM1", "MNDOD" or "" for none.
inline void job(const std::string& method, const std::string& keywords = "") {
  using namespace molkst_c;
  method_mndo = method == "MNDO";
  method_am1 = method == "AM1";
  method_pm3 = method == "PM3";
  method_pm6 = method == "PM6";
  method_pm7 = method == "PM7";
  method_rm1 = method == "RM1";
  method_mndod = method == "MNDOD";
  keywrd = fixed(" " + method + " " + keywords + " ", 241);
  karerr = false;
  // The run set-up fills the integral tables once, before any job.
  static bool tables = [] {
    fbx();
    fordd();
    return true;
  }();
  (void)tables;
}

// The real atoms of the molecule, by element number.
inline void molecule(const std::vector<int>& elements) {
  using namespace common_arrays_c;
  molkst_c::numat = static_cast<int>(elements.size());
  nat.deallocate();
  nat.allocate(std::max<std::size_t>(elements.size(), 1));
  for (std::size_t k = 0; k < elements.size(); ++k) nat(static_cast<long>(k + 1)) = elements[k];
}

inline fs::path scratch(const std::string& tag) {
  fs::path p = fs::temp_directory_path() / ("karvo_par_" + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

inline void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

inline std::vector<std::string> read_lines(const fs::path& p) {
  std::vector<std::string> v;
  std::ifstream in(p, std::ios::binary);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

// Lines written to the output unit while f runs.
inline std::vector<std::string> output_of(const std::function<void()>& f) {
  fs::path p = scratch("out") / "job.out";
  files::open_unit(chanel_c::iw, p.string(), "replace");
  f();
  files::close_unit(chanel_c::iw);
  return read_lines(p);
}

inline bool has_line(const std::vector<std::string>& lines, const std::string& text) {
  for (auto& l : lines)
    if (l == text) return true;
  return false;
}
inline int count_containing(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (auto& l : lines)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

// A data file of data/parameters as rows of column name -> text.
inline std::vector<std::map<std::string, std::string>> csv(const std::string& name) {
  std::ifstream in(fs::path(KARVO_SOURCE_DIR) / "data" / "parameters" / name);
  std::vector<std::map<std::string, std::string>> rows;
  std::string line;
  std::vector<std::string> head;
  auto split = [](const std::string& l) {
    std::vector<std::string> f;
    std::stringstream ss(l);
    std::string x;
    while (std::getline(ss, x, ',')) f.push_back(x);
    return f;
  };
  if (!std::getline(in, line)) return rows;
  head = split(line);
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    auto f = split(line);
    std::map<std::string, std::string> r;
    for (std::size_t k = 0; k < head.size() && k < f.size(); ++k) r[head[k]] = f[k];
    rows.push_back(r);
  }
  return rows;
}

inline double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

}  // namespace ptest
