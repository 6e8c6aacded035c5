// DRC and IRC jobs run as a separate process, and what they print read
// back: the point lines, the half-cycle times, the trajectory frames.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "test_name.h"

namespace karvo::drc_test {

struct Atom {
  std::string el;
  double x, y, z;
};

// The program's masses.
inline double mass_of(const std::string& el) {
  if (el == "H") return 1.0079;
  if (el == "C") return 12.011;
  if (el == "N") return 14.007;
  if (el == "O") return 15.999;
  return NAN;
}

// A Cartesian data set; `flag` is the flag of every coordinate ("1", or "T"
// to watch its turning points), `extra` follows the geometry's blank line.
inline std::string data_set(const std::string& keys, const std::vector<Atom>& atoms, const std::string& flag = "1",
                            const std::string& extra = "", const std::string& title = "job") {
  std::string s = keys + "\n" + title + "\n\n";
  char b[200];
  for (const Atom& a : atoms) {
    std::snprintf(b, sizeof b, "%-2s %16.10f %s %16.10f %s %16.10f %s\n", a.el.c_str(), a.x, flag.c_str(), a.y,
                  flag.c_str(), a.z, flag.c_str());
    s += b;
  }
  return s + "\n" + extra;
}

// One reported point: a line of the DRC or the IRC table.
struct Point {
  double time = 0.0;  // fs (DRC only)
  int point = 0, ref = 0;
  double pot = 0.0, kin = 0.0, total = 0.0, error = 0.0;
  std::string tail;  // what follows the "%"
};

struct Output : test_support::OutputText {
  std::filesystem::path dir;
  std::string name;
  // The point lines of the DRC (drc true) or IRC table, in order.
  std::vector<Point> points(bool drc) const {
    std::vector<Point> v;
    for (const auto& l : lines) {
      const auto pc = l.find('%');
      if (pc == std::string::npos || l.find("MOVEMENT FROM") != std::string::npos) continue;
      std::istringstream in(l.substr(0, pc));
      Point p;
      if (drc ? !(in >> p.time >> p.point >> p.pot >> p.kin >> p.total >> p.error >> p.ref)
              : !(in >> p.point >> p.pot >> p.kin >> p.total >> p.error >> p.ref))
        continue;
      std::string rest;
      if (in >> rest) continue;
      p.tail = l.substr(pc + 1);
      v.push_back(p);
    }
    return v;
  }
  // The numbers after head on the lines that hold it.
  std::vector<double> values_after(const std::string& head) const {
    std::vector<double> v;
    for (const auto& l : lines) {
      const auto p = l.find(head);
      if (p == std::string::npos) continue;
      std::istringstream in(l.substr(p + head.size()));
      double x;
      if (in >> x) v.push_back(x);
    }
    return v;
  }
  // The frames of <name>.xyz, each a list of atoms.
  std::vector<std::vector<Atom>> frames() const {
    std::vector<std::vector<Atom>> f;
    std::ifstream in(dir / (name + ".xyz"));
    std::string l;
    while (std::getline(in, l)) {
      const int n = std::atoi(l.c_str());
      if (n <= 0 || !std::getline(in, l)) break;
      std::vector<Atom> fr;
      for (int i = 0; i < n && std::getline(in, l); ++i) {
        std::istringstream a(l);
        Atom t;
        a >> t.el >> t.x >> t.y >> t.z;
        fr.push_back(t);
      }
      if (static_cast<int>(fr.size()) == n) f.push_back(fr);
    }
    return f;
  }
  std::string file(const std::string& ext) const { return test_support::slurp(dir / (name + ext)); }
};

inline std::filesystem::path scratch_dir(const std::string& tag) {
  return test_support::scratch_folder("karvo_drc_", test_support::test_name(), tag);
}

// Runs the program on `text` as <dir>/<name>.kar; the folder stays, so that
// a following run finds the files this one left.
// `status`: the exit status the run must end with (1 when a job ends with an error).
inline Output run_in(const std::filesystem::path& dir, const std::string& name, const std::string& text,
                     int status = 0) {
  const int rc = test_support::run_program(dir, name, text, 120);
  Output r;
  r.dir = dir;
  r.name = name;
  r.text = test_support::slurp(dir / (name + ".out"));
  r.lines = test_support::lines_of(r.text);
  test_support::expect_clean_end(rc, test_support::slurp(dir / (name + ".err")), status);
  return r;
}

// The atoms of the first geometry block after "FINAL GEOMETRY OBTAINED" in
// the archive file (Cartesian jobs: element, then x, flag, y, flag, z, flag).
inline std::vector<Atom> archive_geometry(const Output& o) {
  std::vector<Atom> v;
  const std::vector<std::string> l = test_support::lines_of(o.file(".arc"));
  std::size_t i = 0;
  while (i < l.size() && l[i].find("FINAL GEOMETRY OBTAINED") == std::string::npos) ++i;
  for (i += 4; i < l.size(); ++i) {
    std::istringstream in(l[i]);
    Atom a;
    std::string f1, f2, f3;
    if (!(in >> a.el >> a.x >> f1 >> a.y >> f2 >> a.z >> f3)) break;
    v.push_back(a);
  }
  return v;
}

inline double distance(const std::vector<Atom>& g, int i, int j) {
  const Atom &a = g[i - 1], &b = g[j - 1];
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

}  // namespace karvo::drc_test
