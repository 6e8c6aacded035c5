// Solvated jobs set up in process: a data set read and set up as the job
// driver does it, the solvent settings that the keyword check would make,
// and helpers that build the cavity alone or evaluate the heat in solvent.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "geometry/geometry.h"
#include "gradients/job_fixture.h"
#include "input/input.h"
#include "modules/format.h"

namespace karvo::cosmo_test {

using namespace molkst_c;
using namespace common_arrays_c;

constexpr double pi = 3.14159265358979323846;

struct At {
  const char* el;
  double x, y, z;
};

inline std::string cartesian(const std::vector<At>& atoms) {
  std::string s;
  for (const At& a : atoms)
    s += std::string(a.el) + fmt::F(a.x, 20, 12) + " 1" + fmt::F(a.y, 20, 12) + " 1" + fmt::F(a.z, 20, 12) + " 1\n";
  return s;
}

// Geometries (Angstrom) of the molecules whose hydration is checked.
inline const std::vector<At> water = {{"O", 0.0, 0.0, 0.0}, {"H", 0.0, 0.0, 0.957}, {"H", -0.926517, 0.0, -0.239614}};
inline const std::vector<At> acetamide = {
    {"C", 0.98872, -0.08615, 0.01972},  {"C", 2.49009, -0.05224, 0.03673}, {"N", 3.11035, -1.13519, -0.50652},
    {"O", 3.13380, 0.87927, 0.50400},   {"H", 0.61048, -1.00321, -0.44031}, {"H", 0.61853, 0.76944, -0.55163},
    {"H", 0.61853, -0.03255, 1.04713},  {"H", 2.61713, -1.92257, -0.90149}, {"H", 4.12218, -1.14157, -0.50972}};

// Geometry of a molecule of the heats table (tests/jobs/heats), by the name
// of its data set, PM6 unless the name says which method's set.
inline std::vector<At> molecule(std::string name) {
  if (name.rfind("pm6_", 0) != 0 && name.rfind("am1_", 0) != 0) name = "pm6_" + name;
  static std::deque<std::string> symbols;  // keeps the element texts alive
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/jobs/heats/" + name + ".kar");
  std::string l;
  for (int i = 0; i < 3; ++i) std::getline(in, l);
  std::vector<At> atoms;
  while (std::getline(in, l)) {
    std::istringstream s(l);
    std::string el;
    double x, y, z;
    if (!(s >> el >> x >> y >> z)) break;
    symbols.push_back(el);
    atoms.push_back({symbols.back().c_str(), x, y, z});
  }
  EXPECT_FALSE(atoms.empty()) << name;
  return atoms;
}

class Solvated : public gradient_test::JobTest {
 protected:
  void TearDown() override {
    cosmo_c::iseps = cosmo_c::useps = cosmo_c::noeps = false;
    cosmo_c::fepsi = 0.0;
    cosmo_c::nspa = 42;
    cosmo_c::free_arrays();
    gradient_test::JobTest::TearDown();
  }

  // Read and set up the job; the solvent settings follow EPS= and NSPA= as
  // the keyword check leaves them.
  bool solvated_job(const std::string& keys, const std::vector<At>& atoms) {
    if (!job(keys, cartesian(atoms))) return false;
    const auto e = keywrd.find(" EPS=");
    cosmo_c::iseps = e != std::string::npos;
    cosmo_c::useps = cosmo_c::noeps = false;
    if (cosmo_c::iseps) {
      const double eps = reada(keywrd, static_cast<int>(e) + 6);
      cosmo_c::fepsi = (eps - 1.0) / (eps + 0.5);
    } else {
      cosmo_c::fepsi = 77.4 / 78.9;
    }
    const auto n = keywrd.find(" NSPA=");
    cosmo_c::nspa = n == std::string::npos ? 42 : nint(reada(keywrd, static_cast<int>(n) + 7));
    return true;
  }

  // The surface of the geometry as read (set-up and cavity, no SCF).
  void cavity() {
    gmetry(geo, coord);
    cosini();
    ASSERT_FALSE(karerr);
    coscav();
    ASSERT_FALSE(karerr);
  }
};

}  // namespace karvo::cosmo_test
