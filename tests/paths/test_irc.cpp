// The intrinsic reaction coordinate from a transition state down to the
// minima on both sides: HCN/HNC from the program's own transition state,
// and planar ammonia to its two mirror-image pyramids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drc_run.h"

namespace karvo::drc_test {
namespace {

// The IRC table of each leg: the points before the first end line, then
// those after it.
std::vector<std::vector<Point>> legs(const Output& o) {
  std::vector<std::vector<Point>> v(1);
  for (const auto& l : o.lines) {
    if (l.find(" IRC CALCULATION COMPLETE ") != std::string::npos) {
      v.emplace_back();
      continue;
    }
    Output one;
    one.lines = {l};
    for (const Point& p : one.points(false)) v.back().push_back(p);
  }
  if (v.back().empty()) v.pop_back();
  return v;
}

struct Minimum {
  double heat;
  std::vector<Atom> atoms;
};

Minimum optimise(const std::filesystem::path& dir, const std::string& name, const std::string& keys,
                 const std::vector<Atom>& start) {
  const Output o = run_in(dir, name, data_set(keys, start));
  const std::vector<double> h = o.values_after("FINAL HEAT OF FORMATION =");
  EXPECT_FALSE(h.empty()) << name;
  return {h.empty() ? NAN : h.back(), archive_geometry(o)};
}

TEST(Irc, HcnTransitionStateLeadsToBothMinima) {
  const auto dir = scratch_dir("hcn");
  const Minimum ts = optimise(dir, "ts", "AM1 TS PRECISE GNORM=0.01 XYZ",
                              {{"C", 0.0, 0.0, 0.0}, {"N", 1.19, 0.0, 0.0}, {"H", 0.55, 1.10, 0.0}});
  const Minimum hcn = optimise(dir, "hcn", "AM1 PRECISE GNORM=0.01 XYZ",
                               {{"C", 0.0, 0.0, 0.0}, {"N", 1.16, 0.0, 0.0}, {"H", -1.07, 0.05, 0.0}});
  const Minimum hnc = optimise(dir, "hnc", "AM1 PRECISE GNORM=0.01 XYZ",
                               {{"C", 0.0, 0.0, 0.0}, {"N", 1.17, 0.0, 0.0}, {"H", 2.17, 0.05, 0.0}});
  ASSERT_EQ(ts.atoms.size(), 3u);
  ASSERT_GT(ts.heat, hnc.heat + 20.0);  // a transition state, well above both
  const Output o = run_in(dir, "irc", data_set("AM1 FORCE IRC=1* XYZ", ts.atoms));
  EXPECT_EQ(o.count(" IRC CALCULATION COMPLETE "), 2);
  const auto leg = legs(o);
  ASSERT_EQ(leg.size(), 2u);
  const auto frames = o.frames();
  ASSERT_EQ(frames.size(), leg[0].size() + leg[1].size());
  // The frame of the end of each leg: the first leg's is the file's first.
  const std::vector<Atom>* end_of[2] = {&frames.front(), &frames.back()};
  bool seen_hcn = false, seen_hnc = false;
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE("leg " + std::to_string(k + 1));
    const std::vector<Point>& p = leg[k];
    ASSERT_GT(p.size(), 10u);
    EXPECT_LT(p.front().pot, ts.heat);
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_LT(p[i].pot, p[i - 1].pot + 0.001) << "point " << p[i].point;
    // HCN has its hydrogen on carbon, HNC on nitrogen.
    const std::vector<Atom>& g = *end_of[k];
    const bool on_carbon = distance(g, 1, 3) < distance(g, 2, 3);
    const Minimum& m = on_carbon ? hcn : hnc;
    (on_carbon ? seen_hcn : seen_hnc) = true;
    EXPECT_NEAR(p.back().pot, m.heat, 0.1);
    for (auto [i, j] : {std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 3}})
      EXPECT_NEAR(distance(g, i, j), distance(m.atoms, i, j), 0.01) << i << "-" << j;
  }
  EXPECT_TRUE(seen_hcn && seen_hnc);
  // The file runs from the end of the first leg through the transition
  // state to the end of the second: the reversed frames say so.
  const std::vector<std::string> xyz = test_support::lines_of(o.file(".xyz"));
  int reversed = 0, forward = 0;
  for (std::size_t i = 1; i < xyz.size(); i += 5) {
    if (xyz[i] == "  reversed ") ++reversed;
    if (xyz[i] == " DRC ") ++forward;
  }
  EXPECT_EQ(reversed, static_cast<int>(leg[0].size()));
  EXPECT_EQ(forward, static_cast<int>(leg[1].size()));
  const std::vector<Atom>& near_ts_1 = frames[leg[0].size() - 1];
  const std::vector<Atom>& near_ts_2 = frames[leg[0].size()];
  EXPECT_LT(std::fabs(distance(near_ts_1, 1, 3) - distance(near_ts_2, 1, 3)), 0.1);
  std::filesystem::remove_all(dir);
}

// Signed volume of the three N-H bonds: its sign tells the two pyramids apart.
double umbrella(const std::vector<Atom>& g) {
  double v[3][3];
  for (int k = 0; k < 3; ++k) {
    v[k][0] = g[k + 1].x - g[0].x;
    v[k][1] = g[k + 1].y - g[0].y;
    v[k][2] = g[k + 1].z - g[0].z;
  }
  return v[0][0] * (v[1][1] * v[2][2] - v[1][2] * v[2][1]) - v[0][1] * (v[1][0] * v[2][2] - v[1][2] * v[2][0]) +
         v[0][2] * (v[1][0] * v[2][1] - v[1][1] * v[2][0]);
}

TEST(Irc, PlanarAmmoniaFallsToBothPyramids) {
  const auto dir = scratch_dir("nh3");
  const double r = 1.0, c = std::cos(2.0943951023931953), s = std::sin(2.0943951023931953);
  const Minimum ts = optimise(dir, "ts", "AM1 TS PRECISE GNORM=0.01 XYZ",
                              {{"N", 0.0, 0.0, 0.0}, {"H", r, 0.0, 0.0}, {"H", r * c, r * s, 0.0}, {"H", r * c, -r * s, 0.0}});
  ASSERT_EQ(ts.atoms.size(), 4u);
  EXPECT_LT(std::fabs(umbrella(ts.atoms)), 1e-3);  // planar
  const Output o = run_in(dir, "irc", data_set("AM1 FORCE IRC=1* XYZ", ts.atoms));
  const auto leg = legs(o);
  ASSERT_EQ(leg.size(), 2u);
  const auto frames = o.frames();
  ASSERT_EQ(frames.size(), leg[0].size() + leg[1].size());
  EXPECT_NEAR(leg[0].back().pot, leg[1].back().pot, 0.01);
  EXPECT_LT(leg[0].back().pot, ts.heat - 1.0);
  const double u1 = umbrella(frames.front()), u2 = umbrella(frames.back());
  // the legs stop at slightly different points of the two pyramids
  // (measured 0.765 and 0.775)
  EXPECT_NEAR(u1, -u2, 0.02);
  EXPECT_GT(std::fabs(u1), 0.1);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace karvo::drc_test
