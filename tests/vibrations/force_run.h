// FORCE jobs run as a separate process, and the numbers of their output
// read back: frequencies, rotational data, the force matrix, the
// thermochemistry table.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "test_name.h"

namespace karvo::vib_test {

struct Atom {
  std::string el;
  double x, y, z;
};

// The program's masses (its element table) and the isotope D.
inline double mass_of(const std::string& el) {
  static const std::map<std::string, double> m = {{"H", 1.0079}, {"D", 2.014},   {"C", 12.011},
                                                  {"N", 14.007}, {"O", 15.999}, {"Ar", 39.948}};
  return m.at(el);
}

// Cartesian data set with every coordinate flagged.
inline std::string data_set(const std::string& keys, const std::vector<Atom>& atoms, const std::string& title = "job") {
  std::string s = keys + "\n" + title + "\n\n";
  char buf[160];
  for (const Atom& a : atoms) {
    std::snprintf(buf, sizeof buf, "%-2s %16.10f 1 %16.10f 1 %16.10f 1\n", a.el.c_str(), a.x, a.y, a.z);
    s += buf;
  }
  return s + "\n";
}

struct Output : test_support::OutputText {
  // Numbers on the lines that begin with head (after it).
  std::vector<double> numbers_after(const std::string& head) const {
    std::vector<double> v;
    for (const auto& l : lines)
      if (l.rfind(head, 0) == 0) {
        std::istringstream in(l.substr(head.size()));
        double x;
        while (in >> x) v.push_back(x);
      }
    return v;
  }
  // The first number after text on the first line holding it (NaN if none);
  // four blanks in t stand for any text up to the character after them.
  double number(const std::string& t) const {
    const auto gap = t.find("    ");
    for (const auto& l : lines) {
      auto p = l.find(t.substr(0, gap));
      if (p != std::string::npos && gap != std::string::npos) {
        const auto q = l.find(t.substr(gap + 4), p + gap);
        if (q == std::string::npos) continue;
        std::istringstream in(l.substr(q + t.size() - gap - 4));
        double x;
        if (in >> x) return x;
        continue;
      }
      if (p == std::string::npos) continue;
      std::istringstream in(l.substr(p + t.size()));
      double x;
      if (in >> x) return x;
    }
    return NAN;
  }
  // Every frequency of the LARGE table (genuine ones first, then trivial).
  std::vector<double> frequencies() const { return numbers_after(" FREQ(I)"); }
  // The " A = ... B = ... C = ..." line following a heading.
  std::vector<double> abc_after(const std::string& heading) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(heading) != std::string::npos)
        for (std::size_t j = i + 1; j < lines.size() && j < i + 4; ++j)
          if (lines[j].find("A =") != std::string::npos) {
            std::string l = lines[j];
            for (const char* t : {"A =", "B =", "C ="}) l.replace(l.find(t), 3, "   ");
            std::istringstream in(l);
            std::vector<double> v(3);
            in >> v[0] >> v[1] >> v[2];
            return v;
          }
    return {};
  }
  // Lower triangle of the DFORCE matrix, element (i, j) at [i-1][j-1].
  std::vector<std::vector<double>> dforce() const {
    std::vector<std::vector<double>> f;
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find("FULL FORCE MATRIX") == std::string::npos) ++i;
    int block_first = 0;
    for (++i; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      if (l.find("To convert") != std::string::npos) break;
      std::istringstream in(l);
      std::vector<double> w;
      double x;
      while (in >> x) w.push_back(x);
      if (w.empty()) continue;
      if (l.find('.') == std::string::npos) {  // column numbers of a block
        block_first = static_cast<int>(w[0]);
        continue;
      }
      const int row = static_cast<int>(w[0]);
      if (static_cast<int>(f.size()) < row) f.resize(row);
      auto& r = f[row - 1];
      if (static_cast<int>(r.size()) < row) r.resize(row, 0.0);
      for (std::size_t k = 1; k < w.size(); ++k) r[block_first - 1 + k - 1] = w[k];
    }
    return f;
  }
};

inline std::filesystem::path scratch_dir(const std::string& tag) {
  return test_support::scratch_folder("karvo_vib_", test_support::test_name(), tag);
}

// Run the program on `text` as <dir>/<name>.kar; the folder is kept so that
// a following run can use the files the first one left.
inline Output run_in(const std::filesystem::path& dir, const std::string& name, const std::string& text,
                     int status = 0) {
  const int rc = test_support::run_program(dir, name, text, 120);
  Output r;
  r.text = test_support::slurp(dir / (name + ".out"));
  r.lines = test_support::lines_of(r.text);
  test_support::expect_clean_end(rc, test_support::slurp(dir / (name + ".err")), status);
  return r;
}

// `status`: the exit status the run must end with (1 when a job ends with an error).
inline Output run(const std::string& text, int status = 0) {
  auto dir = scratch_dir("run");
  Output r = run_in(dir, "job", text, status);
  std::filesystem::remove_all(dir);
  return r;
}

// Reference cases of the CP2K runs (tests/vibrations/data/cp2k_frequencies.txt).
struct Case {
  std::string name, method;
  std::vector<Atom> atoms;
  std::vector<double> freq;
};

inline std::vector<Case> read_cases(const std::string& file) {
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/vibrations/data/" + file);
  std::vector<Case> v;
  std::string l;
  while (std::getline(in, l)) {
    if (l.empty() || l[0] == '#') continue;
    std::istringstream s(l);
    std::string w;
    s >> w;
    if (w == "case") {
      v.emplace_back();
      s >> v.back().name >> v.back().method;
    } else if (w == "freq") {
      double x;
      while (s >> x) v.back().freq.push_back(x);
    } else {
      Atom a{w, 0, 0, 0};
      s >> a.x >> a.y >> a.z;
      v.back().atoms.push_back(a);
    }
  }
  return v;
}

// CP2K's optimum and frequencies; with `own`, this program's stationary
// point (karvo_minima.txt) and no frequencies.
inline const Case& cp2k_case(const std::string& name, const std::string& method, bool own = false) {
  static const std::vector<Case> cp2k = read_cases("cp2k_frequencies.txt");
  static const std::vector<Case> mine = read_cases("karvo_minima.txt");
  const std::vector<Case>& all = own ? mine : cp2k;
  for (const Case& c : all)
    if (c.name == name && c.method == method) return c;
  ADD_FAILURE() << "no reference case " << name << " " << method;
  static const Case none;
  return none;
}

}  // namespace karvo::vib_test
