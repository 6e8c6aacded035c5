// SADDLE between two structures (AM1): ammonia with the umbrella up and
// down meets at the planar transition state; HCN and HNC, each bent off the
// axis, bracket the isomerisation transition state closely enough for TS
// to reach it from the estimate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "paths/path_run.h"

namespace karvo {
namespace {

using path_test::Output;
using vib_test::Atom;
namespace pt = path_test;

// The Cartesian coordinates of the last results print.
std::vector<Atom> last_geometry(const Output& o) {
  std::size_t at = o.lines.size();
  for (std::size_t i = 0; i < o.lines.size(); ++i)
    if (o.lines[i].find("CARTESIAN COORDINATES") != std::string::npos) at = i;
  std::vector<Atom> v;
  for (std::size_t i = at + 4; i < o.lines.size(); ++i) {
    std::istringstream in(o.lines[i]);
    int n;
    Atom a;
    if (!(in >> n >> a.el >> a.x >> a.y >> a.z)) break;
    v.push_back(a);
  }
  return v;
}

double angle(const Atom& c, const Atom& a, const Atom& b) {
  const double u[3] = {a.x - c.x, a.y - c.y, a.z - c.z}, w[3] = {b.x - c.x, b.y - c.y, b.z - c.z};
  const double d = u[0] * w[0] + u[1] * w[1] + u[2] * w[2];
  return std::acos(d / std::sqrt((u[0] * u[0] + u[1] * u[1] + u[2] * u[2]) * (w[0] * w[0] + w[1] * w[1] + w[2] * w[2]))) *
         57.29577951308232;
}

double distance(const Atom& a, const Atom& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The second geometry of a SADDLE data set follows the first.
std::string saddle(const std::vector<Atom>& a, const std::vector<Atom>& b, const std::string& keys = "AM1 SADDLE") {
  std::string s = vib_test::data_set(keys, a, "saddle");
  const std::string second = vib_test::data_set("", b, "");
  return s + second.substr(3);
}

TEST(Saddle, AmmoniaUpAndDownMeetAtThePlanarTransitionState) {
  const Output o = vib_test::run(pt::job_data_set("path_saddle_ammonia/ammonia.kar"));
  ASSERT_TRUE(o.has("BEST ESTIMATE GEOMETRY OF THE TRANSITION STATE")) << o.text;
  const std::vector<double> heats = pt::final_heats(o);
  ASSERT_EQ(heats.size(), 2u);
  const auto g = last_geometry(o);
  ASSERT_EQ(g.size(), 4u);
  EXPECT_NEAR(angle(g[0], g[1], g[2]) + angle(g[0], g[1], g[3]) + angle(g[0], g[2], g[3]), 360.0, 0.5);
  // The planar transition state, optimised in its plane.
  const Output planar = vib_test::run(
      "AM1 GNORM=0.01\nplanar ammonia\n\n"
      "N   0.000000 0   0.000000 0   0.000000 0\n"
      "H   1.000000 1   0.000000 0   0.000000 0\n"
      "H  -0.500000 1   0.866025 1   0.000000 0\n"
      "H  -0.500000 1  -0.866025 1   0.000000 0\n\n");
  EXPECT_NEAR(heats[1], pt::final_heats(planar).at(0), 0.1);
}

TEST(Saddle, BentHcnAndHncBracketTheIsomerisationTransitionState) {
  const double c = std::cos(10.0 / 57.29577951308232), s = std::sin(10.0 / 57.29577951308232);
  const std::vector<Atom> hcn = {{"C", 0, 0, 0}, {"N", 1.16, 0, 0}, {"H", -1.07 * c, 1.07 * s, 0}};
  const std::vector<Atom> hnc = {{"C", 0, 0, 0}, {"N", 1.17, 0, 0}, {"H", 1.17 + 0.99 * c, 0.99 * s, 0}};
  const Output o = vib_test::run(saddle(hcn, hnc));
  ASSERT_TRUE(o.has("BEST ESTIMATE GEOMETRY OF THE TRANSITION STATE")) << o.text;
  const double estimate = pt::final_heats(o).at(1);
  const std::vector<Atom> guess = last_geometry(o);
  // The transition state from a bridged guess of its own.
  const Output ts = vib_test::run(vib_test::data_set(
      "AM1 TS GNORM=0.01", {{"C", 0, 0, 0}, {"N", 1.2, 0, 0}, {"H", 0.45, 1.1, 0}}));
  const double barrier_top = pt::final_heats(ts).at(0);
  EXPECT_NEAR(estimate, barrier_top, 2.0);
  // TS from the estimate reaches the same state: the hydrogen bridges C and N.
  // (PRECISE: at the default SCF criterion the noise of the gradient stops
  // it at a norm of 0.075, its gradient test not passed, exit status 1.)
  const Output from_estimate = vib_test::run(vib_test::data_set("AM1 TS GNORM=0.01 PRECISE", guess));
  EXPECT_NEAR(pt::final_heats(from_estimate).at(0), barrier_top, 0.01);
  const auto t = last_geometry(from_estimate);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_LT(distance(t[2], t[0]), 1.5);
  EXPECT_LT(distance(t[2], t[1]), 1.5);
}

// Refused data sets: a message, the job ends and the next data set runs.
TEST(BadInput, PathGridAndSaddleDataSetsAreRefusedWithAMessage) {
  const std::string butane = pt::job_data_set("path_butane_step/butane.kar");
  const std::string water = pt::job_data_set("path_water_grid/water.kar");
  auto keys = [](const std::string& data, const std::string& from, const std::string& to) {
    std::string d = data;
    d.replace(d.find(from), from.size(), to);
    return d;
  };
  const std::vector<Atom> nh3 = {{"N", 0, 0, 0.12}, {"H", 0.94, 0, -0.28}, {"H", -0.47, 0.814064, -0.28},
                                 {"H", -0.47, -0.814064, -0.28}};
  std::vector<Atom> moved = nh3;
  for (Atom& a : moved) a.x += 1.5;
  std::vector<Atom> fewer(nh3.begin(), nh3.end() - 1);
  std::vector<Atom> down = nh3;
  for (Atom& a : down) a.z = -a.z;
  struct Case {
    const char* what;
    std::string data, message;
  };
  const std::vector<Case> cases = {
      {"STEP= alone", keys(butane, " POINT=7", ""), "KEYWORD POINT MISSING"},
      {"POINT= alone", keys(butane, " STEP=30", ""), "KEYWORD STEP MISSING"},
      {"POINT=-3", keys(butane, "POINT=7", "POINT=-3"), "Keyword POINT=-3: the value must be at least 1; write it as POINT=n"},
      {"grid of one coordinate", keys(water, "H  0.85 -1  104.5", "H  0.85 1  104.5"),
       "The number of optimization flags set to '-1' does not match the keywords used"},
      {"grid without STEP2=", keys(water, " STEP2=0.05", ""), "KEYWORD STEP2 MISSING"},
      {"SADDLE, another atom count", saddle(nh3, fewer), "Second geometry has different number of atoms from first geometry"},
      {"SADDLE, the same geometry moved", saddle(nh3, moved), "THE TWO GEOMETRIES ARE IDENTICAL OR ALMOST IDENTICAL"},
      // the reader flags every coordinate; NOOPT-H fixes those of the hydrogens
      {"SADDLE, coordinates fixed", saddle(nh3, down, "AM1 SADDLE NOOPT-H"),
       "SADDLE NEEDS EVERY CARTESIAN COORDINATE TO BE OPTIMIZED, AND NO DUMMY ATOMS"},
  };
  for (const Case& c : cases) {
    const Output o = vib_test::run(pt::lead_data_set + c.data + pt::next_data_set, 1);
    EXPECT_TRUE(o.has(c.message)) << c.what << "\n" << o.text;
    EXPECT_FALSE(o.has("POINTS ON REACTION PATH") || o.has("WHOLE OF GRID") || o.has("AT END OF REACTION"))
        << c.what;
    test_support::expect_last_data_set_runs(o.lines, c.what);
  }
}

}  // namespace
}  // namespace karvo
