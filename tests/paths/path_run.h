// Path, grid and SADDLE jobs run as a separate process, and the numbers of
// their output read back.
#pragma once

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "vibrations/force_run.h"

namespace karvo::path_test {

using vib_test::Output;

// A data set of a whole-job test folder, as text.
inline std::string job_data_set(const std::string& relative) {
  return test_support::slurp(std::string(KARVO_SOURCE_DIR) + "/tests/jobs/" + relative);
}

// A data set run before a refused one: a fault found while the first data
// set of an input is read ends the run.
inline const std::string lead_data_set = "AM1 1SCF\n water before the hostile one\n\nO\nH 0.96 0 0.0 0 0.0 0 1 0 0\nH 0.96 0 104.5 0 0.0 0 1 2 0\n\n";
// The data set that must still run after a refused one.
inline const std::string next_data_set =
    "AM1 1SCF\n still runs after the hostile one\n\nO\nH 0.96 0 0.0 0 0.0 0 1 0 0\nH 0.96 0 104.5 0 0.0 0 1 2 0\n\n";

inline std::vector<double> numbers_of(const std::string& l) {
  std::istringstream in(l);
  std::vector<double> v;
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

// Every number after " FINAL HEAT OF FORMATION =", in order.
inline std::vector<double> final_heats(const Output& o) {
  std::vector<double> v;
  const std::string t = "FINAL HEAT OF FORMATION =";
  for (const auto& l : o.lines) {
    const auto p = l.find(t);
    if (p != std::string::npos) v.push_back(numbers_of(l.substr(p + t.size()))[0]);
  }
  return v;
}

// The heats of the closing table of a fixed-step path.
inline std::vector<double> step_table_heats(const Output& o) {
  std::vector<double> heats;
  std::size_t i = 0;
  while (i < o.lines.size() && o.lines[i].find("AND CORRESPONDING HEATS") == std::string::npos) ++i;
  bool values = true;
  for (++i; i < o.lines.size(); ++i) {
    const auto v = numbers_of(o.lines[i]);
    if (o.lines[i].find("TOTAL CPU TIME") != std::string::npos) break;
    if (v.empty()) continue;
    if (!values) heats.insert(heats.end(), v.begin(), v.end());
    values = !values;
  }
  return heats;
}

// The best heat of each grid point, from the lines of the final pass
// (after each "FIRST VARIABLE   SECOND VARIABLE FUNCTION" heading).
inline std::map<std::pair<long, long>, double> grid_points(const Output& o) {
  std::map<std::pair<long, long>, double> m;
  for (std::size_t i = 0; i + 1 < o.lines.size(); ++i)
    if (o.lines[i].find("FIRST VARIABLE   SECOND VARIABLE FUNCTION") != std::string::npos) {
      const auto v = numbers_of(o.lines[i + 1].substr(2));
      m[{std::lround(v[0] * 1000), std::lround(v[1] * 1000)}] = v[2];
    }
  return m;
}

}  // namespace karvo::path_test
