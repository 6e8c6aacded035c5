// Classical dynamics (DRC): against CP2K's NVE dynamics of water, the
// conservation of energy over long runs, the rows printed at a coarse time
// step, the kinetic energy of the printed velocities, and the period of the
// CO stretch against its frequency.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drc_run.h"

namespace karvo::drc_test {
namespace {

// Start and trajectory of CP2K's run (cp2k/water_md.txt, by water_md.py).
struct Cp2kRun {
  std::vector<Atom> atoms;
  std::vector<double> velo;  // cm/s, the atoms move by minus the vector
  struct Row {
    double t, de, r1, r2;
  };
  std::vector<Row> rows;
};

Cp2kRun cp2k_water() {
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/paths/cp2k/water_md.txt");
  Cp2kRun r;
  std::string l;
  while (std::getline(in, l)) {
    if (l.empty() || l[0] == '#') continue;
    std::istringstream s(l);
    if (l.rfind("atom", 0) == 0) {
      std::string w;
      Atom a;
      double v[3];
      s >> w >> a.el >> a.x >> a.y >> a.z >> v[0] >> v[1] >> v[2];
      r.atoms.push_back(a);
      r.velo.insert(r.velo.end(), v, v + 3);
    } else {
      Cp2kRun::Row row;
      s >> row.t >> row.de >> row.r1 >> row.r2;
      r.rows.push_back(row);
    }
  }
  return r;
}

std::string velocity_block(const std::vector<double>& v) {
  std::ostringstream s;
  s.precision(12);
  for (std::size_t i = 0; i < v.size(); i += 3) s << v[i] << " " << v[i + 1] << " " << v[i + 2] << "\n";
  return s.str() + "\n";
}

double kinetic(const std::vector<Atom>& atoms, const std::vector<double>& v) {
  double s = 0.0;
  for (std::size_t a = 0; a < atoms.size(); ++a)
    for (int k = 0; k < 3; ++k) s += mass_of(atoms[a].el) * v[3 * a + k] * v[3 * a + k];
  return 0.5 * s / 4.184e10;
}

TEST(Dynamics, WaterFollowsCp2kNveDynamics) {
  const Cp2kRun ref = cp2k_water();
  ASSERT_EQ(ref.atoms.size(), 3u);
  ASSERT_GE(ref.rows.size(), 51u);
  const auto dir = scratch_dir("cp2k");
  // The heat at the start, for the change of the potential energy.
  const Output sp = run_in(dir, "start", data_set("AM1 1SCF", ref.atoms, "0"));
  std::vector<double> h = sp.values_after("FINAL HEAT OF FORMATION =");
  ASSERT_FALSE(h.empty());
  const Output o = run_in(dir, "md", data_set("AM1 DRC VELO T-PRIORITY=0.5 PRECISE CYCLES=4000", ref.atoms, "1",
                                              velocity_block(ref.velo)));
  const std::vector<Point> pts = o.points(true);
  const auto frames = o.frames();
  ASSERT_GT(pts.size(), 100u);
  for (const auto& row : ref.rows) {
    if (row.t < 9.0 || std::fmod(row.t + 1e-9, 10.0) > 1e-6) continue;
    SCOPED_TRACE("t = " + std::to_string(row.t) + " fs");
    auto p = std::find_if(pts.begin(), pts.end(), [&](const Point& q) { return std::fabs(q.time - row.t) < 1e-6; });
    ASSERT_NE(p, pts.end());
    EXPECT_NEAR(p->pot - h[0], row.de, 0.05);
    ASSERT_LE(p->ref, static_cast<int>(frames.size()));
    const auto& f = frames[p->ref - 1];
    EXPECT_NEAR(distance(f, 1, 2), row.r1, 0.005);
    EXPECT_NEAR(distance(f, 1, 3), row.r2, 0.005);
  }
  std::filesystem::remove_all(dir);
}

// Without a half-life the total energy stays put over 2000 points, for
// velocities given with the data set and for a mode handed over by FORCE.
TEST(Dynamics, TotalEnergyIsConservedOverTwoThousandPoints) {
  const Cp2kRun ref = cp2k_water();
  const auto dir = scratch_dir("conserve");
  struct Case {
    std::string name, keys, extra;
  };
  const Case cases[] = {
      {"velo", "AM1 DRC VELO CYCLES=1999", velocity_block(ref.velo)},
      {"mode", "AM1 IRC=1 DRC CYCLES=1999", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Output o = run_in(dir, c.name, data_set(c.keys, ref.atoms, "1", c.extra));
    EXPECT_TRUE(o.has("Number of cycles allowed in this run =   2000"));
    const std::vector<Point> pts = o.points(true);
    ASSERT_GT(pts.size(), 500u);
    double lo = 1e30, hi = -1e30, kmax = 0.0;
    for (const Point& p : pts) {
      lo = std::min(lo, p.pot + p.kin);
      hi = std::max(hi, p.pot + p.kin);
      kmax = std::max(kmax, p.kin);
    }
    EXPECT_LT(hi - lo, 0.05);
    EXPECT_GT(kmax, 1.0);  // it did move
  }
  std::filesystem::remove_all(dir);
}

// Water with 30 kcal/mol of kinetic energy, printed at coarse time steps
// and every 0.1 fs: every row of a coarse run stands on its time grid, from
// 0 without a gap, and is the point of the fine run at the same time (the
// rows are interpolated between computed points, never extrapolated ahead
// of them), its trajectory frame too; the total energy stays put and no
// kinetic energy is negative.
TEST(Dynamics, PrintedRowsAreInterpolatedBetweenComputedPoints) {
  const std::vector<Atom> water = {{"O", 1.05380268, 0.08222044, 0.03451572},
                                   {"H", 2.01379743, 0.03325233, 0.04357976},
                                   {"H", 0.78076610, -0.82408578, 0.20223582}};
  const std::string velo = "-5 9 -7\n-1 -6 6\n5 6 3\n\n";
  const std::string keys = "AM1 DRC VELO XYZ KINETIC=30 GNORM=0 CYCLES=200 T-PRIORITY=";
  const auto dir = scratch_dir("grid");
  const Output fine = run_in(dir, "fine", data_set(keys + "0.1", water, "1", velo));
  const auto fine_frames = fine.frames();
  std::map<long, std::size_t> fine_at;  // time in 0.1 fs -> row
  const std::vector<Point> fine_rows = fine.points(true);
  for (std::size_t i = 0; i < fine_rows.size(); ++i)
    if (fine_rows[i].tail.find_first_of("MINAX") == std::string::npos)
      fine_at[std::lround(10.0 * fine_rows[i].time)] = i;
  ASSERT_GT(fine_at.size(), 150u);
  for (const double step : {2.0, 5.0}) {
    SCOPED_TRACE("T-PRIORITY=" + std::to_string(step));
    const std::string name = "step" + std::to_string(static_cast<int>(step));
    const Output o = run_in(dir, name, data_set(keys + std::to_string(step), water, "1", velo));
    const std::vector<Point> rows = o.points(true);
    const auto frames = o.frames();
    ASSERT_EQ(frames.size(), rows.size());
    ASSERT_FALSE(rows.empty());
    int k = 0;
    for (const Point& p : rows) {
      SCOPED_TRACE("row at " + std::to_string(p.time) + " fs");
      EXPECT_GE(p.kin, 0.0);
      EXPECT_NEAR(p.pot + p.kin, rows.front().pot + rows.front().kin, 0.01);
      if (p.tail.find_first_of("MINAX") != std::string::npos) continue;
      EXPECT_NEAR(p.time, k * step, 1e-6);
      ++k;
      const auto f = fine_at.find(std::lround(10.0 * p.time));
      ASSERT_NE(f, fine_at.end());
      const Point& q = fine_rows[f->second];
      EXPECT_NEAR(p.pot, q.pot, 0.01);
      EXPECT_NEAR(p.kin, q.kin, 0.01);
      ASSERT_LE(q.ref, static_cast<int>(fine_frames.size()));
      for (std::size_t a = 0; a < water.size(); ++a) {
        EXPECT_NEAR(frames[p.ref - 1][a].x, fine_frames[q.ref - 1][a].x, 1e-3);
        EXPECT_NEAR(frames[p.ref - 1][a].y, fine_frames[q.ref - 1][a].y, 1e-3);
        EXPECT_NEAR(frames[p.ref - 1][a].z, fine_frames[q.ref - 1][a].z, 1e-3);
      }
    }
    // The run covers about 20 fs.
    EXPECT_GE(k, static_cast<int>(18.0 / step) + 1);
  }
  std::filesystem::remove_all(dir);
}

// The constant-gradient stop ends a DRC only at rest: water at its minimum
// with no velocity stops, with the message; water given 30 kcal/mol of
// kinetic energy runs on to its cycle limit.
TEST(Dynamics, ConstantGradientStopsOnlyAMoleculeAtRest) {
  const auto dir = scratch_dir("stop");
  const std::string stop = "GRADIENT CONSTANT AND SMALL -- ASSUME ALL MOTION STOPPED";
  const std::vector<Atom> minimum = {{"O", 0.01260265, 0.02459227, -0.00483577},
                                     {"H", 0.00058702, 0.01367003, 0.95637513},
                                     {"H", -0.91762295, -0.02678243, -0.24196507}};
  const Output rest = run_in(dir, "rest", data_set("AM1 DRC CYCLES=300", minimum));
  EXPECT_TRUE(rest.has(stop));
  EXPECT_TRUE(rest.has("TO CONTINUE, USE KEYWORD 'GNORM=0'"));
  EXPECT_FALSE(rest.has("NUMBER OF CYCLES EXCEEDED"));
  const std::vector<Atom> water = {{"O", 1.05380268, 0.08222044, 0.03451572},
                                   {"H", 2.01379743, 0.03325233, 0.04357976},
                                   {"H", 0.78076610, -0.82408578, 0.20223582}};
  // (Near 3.6 fs the gradient norm stays nearly flat for ten points while
  // 18.75 kcal/mol of kinetic energy are left: no stop.)
  const Output o =
      run_in(dir, "fast", data_set("AM1 DRC VELO XYZ KINETIC=30 CYCLES=150", water, "1", "-5 9 -7\n-1 -6 6\n5 6 3\n\n"));
  EXPECT_FALSE(o.has(stop));
  EXPECT_TRUE(o.has("NUMBER OF CYCLES EXCEEDED, RESTART FILE WRITTEN"));
  EXPECT_GT(o.points(true).size(), 100u);
  std::filesystem::remove_all(dir);
}

// With LARGE the velocity table of each point carries its kinetic energy.
TEST(Dynamics, PrintedVelocitiesCarryTheKineticEnergy) {
  const Cp2kRun ref = cp2k_water();
  const auto dir = scratch_dir("large");
  const Output o = run_in(dir, "large", data_set("AM1 DRC VELO LARGE CYCLES=60", ref.atoms, "1",
                                                 velocity_block(ref.velo)));
  const std::vector<Point> pts = o.points(true);
  ASSERT_GT(pts.size(), 20u);
  // Each table follows its point line.
  int checked = 0;
  std::size_t next = 0;
  for (std::size_t i = 0; i < o.lines.size(); ++i) {
    if (o.lines[i].find("CARTESIAN GEOMETRY           VELOCITY (IN CM/SEC)") == std::string::npos) continue;
    std::vector<double> v;
    for (std::size_t j = i + 2; j < i + 2 + ref.atoms.size(); ++j) {
      std::istringstream in(o.lines[j]);
      int n;
      std::string el;
      double x, y, z, a, b, c;
      in >> n >> el >> x >> y >> z >> a >> b >> c;
      v.insert(v.end(), {a, b, c});
    }
    ASSERT_LT(next, pts.size());
    EXPECT_NEAR(kinetic(ref.atoms, v), pts[next].kin, 0.001) << "point " << pts[next].ref;
    ++next;
    ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(pts.size()));
}

// One quantum in the CO stretch: two consecutive half-cycles make a period,
// whose frequency is that of the force calculation less the anharmonic shift.
TEST(Dynamics, CoStretchPeriodMatchesItsFrequency) {
  const auto dir = scratch_dir("co");
  const Output o =
      run_in(dir, "co", data_set("AM1 IRC=1 DRC CYCLES=600", {{"C", 0.0, 0.0, 0.0}, {"O", 1.17, 0.0, 0.0}}, "T"));
  const std::vector<double> f = o.values_after(" BY DEFAULT, ONE QUANTUM OF ENERGY, EQUIVALENT TO");
  ASSERT_EQ(f.size(), 1u);
  const std::vector<double> half = o.values_after(" HALF-CYCLE TIME =");
  // The first is counted from the start of the run.
  ASSERT_GE(half.size(), 5u);
  for (std::size_t i = 1; i + 1 < half.size(); ++i) {
    const double nu = 33356.4 / (half[i] + half[i + 1]);
    EXPECT_NEAR(nu / f[0], 1.0, 0.015) << "half-cycles " << i << ", " << i + 1;
    EXPECT_LT(nu, f[0]);  // the anharmonic shift lowers it
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace karvo::drc_test
