// DRC and IRC runs stopped and continued with RESTART repeat the points of
// an uninterrupted run; faulty restart files and faulty keywords end the
// job with a message, and the next data set runs.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "drc_run.h"

namespace karvo::drc_test {
namespace {

namespace fs = std::filesystem;

const std::vector<Atom> water = {{"O", 0.0126, 0.0246, -0.0048}, {"H", 0.0006, 0.0137, 0.9564},
                                 {"H", -0.9176, -0.0268, -0.2420}};
// Water bent and stretched away from its minimum, for runs from rest.
const std::vector<Atom> water_strained = {{"O", 0.0, 0.0, 0.0}, {"H", 0.0, 0.0, 1.06}, {"H", -1.02, 0.0, 0.05}};
const std::string water_velocities = "-12000 -900 17000\n-11500 3000 -342000\n201900 11000 67700\n\n";

// The points of a run at the grid of its print interval (a time in a DRC,
// a movement in an IRC), each with its trajectory frame.  The turning
// points found between them are left out: their times come from the
// vertex of a parabola, which the last digits of an SCF can shift.
struct Grid {
  std::vector<Point> points;
  std::vector<std::vector<Atom>> frames;
};

Grid grid_points(const Output& o, bool drc, int frames_before = 0) {
  Grid g;
  const auto frames = o.frames();
  for (const Point& p : o.points(drc)) {
    if (p.tail.find_first_of("MINAX") != std::string::npos) continue;
    g.points.push_back(p);
    const int f = p.ref - frames_before;
    g.frames.push_back(f >= 1 && f <= static_cast<int>(frames.size()) ? frames[f - 1] : std::vector<Atom>{});
  }
  return g;
}

void append(Grid& a, const Grid& b) {
  a.points.insert(a.points.end(), b.points.begin(), b.points.end());
  a.frames.insert(a.frames.end(), b.frames.begin(), b.frames.end());
}

// A point of a continued run against the same point of the whole run, and
// the trajectory frames written for them.
void expect_same_point(const Point& p, const Point& w, const std::vector<Atom>& part_frame,
                       const std::vector<Atom>& whole_frame, double frame_tolerance) {
  EXPECT_EQ(p.point, w.point);
  EXPECT_NEAR(p.pot, w.pot, 1.0e-4);
  ASSERT_EQ(part_frame.size(), whole_frame.size());
  for (std::size_t a = 0; a < whole_frame.size(); ++a) {
    EXPECT_NEAR(part_frame[a].x, whole_frame[a].x, frame_tolerance);
    EXPECT_NEAR(part_frame[a].y, whole_frame[a].y, frame_tolerance);
    EXPECT_NEAR(part_frame[a].z, whole_frame[a].z, frame_tolerance);
  }
}

// The parts, one after the other, hold the points of the whole run.
void expect_same_points(const Grid& parts, const Grid& whole, bool drc) {
  ASSERT_LE(parts.points.size(), whole.points.size());
  for (std::size_t i = 0; i < parts.points.size(); ++i) {
    const Point &p = parts.points[i], &w = whole.points[i];
    SCOPED_TRACE("point " + std::to_string(w.point));
    if (drc) {
      EXPECT_NEAR(p.time, w.time, 1e-6);
    }
    expect_same_point(p, w, parts.frames[i], whole.frames[i], 2e-5);
  }
}

// The same for a DRC stopped at a point the clock chose, its points matched
// by their print time.  The SCF of the first point after the restart starts
// from the density alone, so its last digits differ from the uninterrupted
// run's and the difference grows along the run: 100 points on, the potential
// is up to 5e-5 kcal/mol and the frames one unit of their last digit away
// (a few hundred points on, an adaptive step may reach a print time one
// step earlier or later).
void expect_same_drc_points(const Grid& parts, const Grid& whole) {
  std::size_t j = 0;
  for (std::size_t i = 0; i < parts.points.size(); ++i) {
    const Point& p = parts.points[i];
    while (j < whole.points.size() && whole.points[j].time < p.time - 1e-6) ++j;
    ASSERT_LT(j, whole.points.size()) << "no point at " << p.time << " fs in the whole run";
    const Point& w = whole.points[j];
    SCOPED_TRACE("point " + std::to_string(w.point));
    ASSERT_NEAR(p.time, w.time, 1e-6);
    expect_same_point(p, w, parts.frames[i], whole.frames[j], 3e-5);
  }
}

struct Pair {
  std::string name, keys, flag, extra;
  std::vector<Atom> atoms;
  bool drc;
  int first, total;  // points of the first run and of the uninterrupted one
};

// CYCLES= ends the first run; RESTART continues it to the same end.
TEST(DrcRestart, ContinuedRunRepeatsTheUninterruptedOne) {
  const Pair pairs[] = {
      {"drc", "AM1 DRC VELO T-PRIORITY=0.5", "T", water_velocities, water, true, 120, 300},
      {"irc", "AM1 IRC X-PRIORITY=0.01", "1", "", water_strained, false, 60, 150},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    const auto full_dir = scratch_dir(p.name + "_full"), dir = scratch_dir(p.name + "_parts");
    const Output full = run_in(full_dir, p.name,
                               data_set(p.keys + " CYCLES=" + std::to_string(p.total - 1), p.atoms, p.flag, p.extra));
    const Output one = run_in(dir, p.name,
                              data_set(p.keys + " CYCLES=" + std::to_string(p.first - 1), p.atoms, p.flag, p.extra));
    EXPECT_TRUE(one.has("NUMBER OF CYCLES EXCEEDED, RESTART FILE WRITTEN"));
    Grid parts = grid_points(one, p.drc);
    const int frames_one = static_cast<int>(one.frames().size());
    const Output two =
        run_in(dir, p.name,
               data_set(p.keys + " RESTART OLDENS CYCLES=" + std::to_string(p.total - p.first - 1), p.atoms, p.flag,
                        p.extra));
    EXPECT_TRUE(two.has("CALCULATION RESTARTED, CURRENT KINETIC ENERGY="));
    const Grid rest = grid_points(two, p.drc, frames_one);
    append(parts, rest);
    const Grid whole = grid_points(full, p.drc);
    ASSERT_GT(rest.points.size(), 10u);
    EXPECT_EQ(parts.points.size(), whole.points.size());
    expect_same_points(parts, whole, p.drc);
    fs::remove_all(full_dir);
    fs::remove_all(dir);
  }
}

// Continues the stopped run `one` in dir with RESTART OLDENS for 100 points
// and holds its points, after those of `one`, to an uninterrupted run made
// in full_dir; `two` is the continued run.
void continue_and_compare(const fs::path& dir, const fs::path& full_dir, const std::string& keys, const Output& one,
                          std::size_t least_points, Output& two) {
  Grid parts = grid_points(one, true);
  const int frames_one = static_cast<int>(one.frames().size());
  two = run_in(dir, "drc", data_set(keys + " RESTART OLDENS CYCLES=100", water, "T", water_velocities));
  const Grid rest = grid_points(two, true, frames_one);
  ASSERT_GT(rest.points.size(), least_points);
  append(parts, rest);
  const Output full = run_in(full_dir, "drc",
                             data_set(keys + " CYCLES=" + std::to_string(rest.points.back().point + 20), water, "T",
                                      water_velocities));
  expect_same_drc_points(parts, grid_points(full, true));
}

// A run that runs out of time (the stop file ends a run the same way: every
// clock reading is then late) leaves a restart file; the continued run
// repeats the later points of an uninterrupted one.
TEST(DrcRestart, RunOutOfTimeContinues) {
  const auto full_dir = scratch_dir("full"), dir = scratch_dir("parts");
  // A tight SCF: the SCF of the first point after the restart starts from
  // the density alone, and the last digits it leaves grow along the run.
  const std::string keys = "AM1 DRC VELO T-PRIORITY=0.5 SCFCRT=1.D-8";
  // (a run stopped by its time limit exits 1)
  const Output one = run_in(dir, "drc", data_set(keys + " T=0.02 CYCLES=5999", water, "T", water_velocities), 1);
  ASSERT_TRUE(one.has("RUNNING OUT OF TIME, RESTART FILE WRITTEN"));
  Output two;
  continue_and_compare(dir, full_dir, keys, one, 10u, two);
  fs::remove_all(full_dir);
  fs::remove_all(dir);
}

// Polls `done` every 10 ms while the run goes on; whether it came true.
// The end of the run (at its CPU limit, if nothing else ends it) ends the
// wait, however slow the machine.
bool wait_until(const std::function<bool()>& done, test_support::BoundedRun& run) {
  while (!done()) {
    if (!run.running()) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The program on drc.kar in dir, its standard error into drc.err, not waited for.
std::string drc_command(const fs::path& dir) {
  return "cd '" + dir.string() + "' && exec '" + KARVO_BINARY + "' drc.kar < /dev/null > /dev/null 2> drc.err";
}

// A line written into the stop file while the run goes on ends it at the
// next point with a restart file, and RESTART goes on from there.
TEST(DrcRestart, StopFileEndsTheRunWithARestartFile) {
  const auto dir = scratch_dir("stop"), full_dir = scratch_dir("full");
  const std::string keys = "AM1 DRC VELO T-PRIORITY=0.5 SCFCRT=1.D-8";
  std::ofstream(dir / "drc.kar") << data_set(keys + " CYCLES=2000000", water, "T", water_velocities);
  test_support::BoundedRun run(drc_command(dir), 120);
  auto printed = [&](const std::string& text) {
    return [&dir, text] { return test_support::slurp(dir / "drc.out").find(text) != std::string::npos; };
  };
  ASSERT_TRUE(wait_until(printed(" FEMTOSECONDS  POINT"), run));
  std::ofstream(dir / "drc.end", std::ios::app) << "stop\n";
  // (stopped before its end: exit status 1)
  test_support::expect_clean_end(run.wait(), test_support::slurp(dir / "drc.err"), 1);
  ASSERT_TRUE(printed(" == KARVO DONE ==")());
  Output one;
  one.dir = dir;
  one.name = "drc";
  one.text = test_support::slurp(dir / "drc.out");
  one.lines = test_support::lines_of(one.text);
  EXPECT_TRUE(one.has("****   JOB STOPPED BY OPERATOR   ****"));
  EXPECT_TRUE(one.has("RUNNING OUT OF TIME, RESTART FILE WRITTEN"));
  Output two;
  continue_and_compare(dir, full_dir, keys, one, 5u, two);
  // The request is spent: the next run clears it at its start.
  EXPECT_TRUE(two.has("CALCULATION RESTARTED, CURRENT KINETIC ENERGY="));
  EXPECT_FALSE(two.has("JOB STOPPED BY OPERATOR"));
  fs::remove_all(full_dir);
  fs::remove_all(dir);
}

// With DUMP=0.001 the restart file is written after every point: a run killed
// while it goes on leaves one, and RESTART OLDENS goes on from the last
// point dumped, with the points of an uninterrupted run.
TEST(DrcRestart, KilledRunGoesOnFromItsLastDump) {
  const auto dir = scratch_dir("killed"), full_dir = scratch_dir("full");
  const std::string keys = "AM1 DRC VELO T-PRIORITY=0.5 SCFCRT=1.D-8";
  std::ofstream(dir / "drc.kar") << data_set(keys + " DUMP=0.001 CYCLES=2000000", water, "T", water_velocities);
  test_support::BoundedRun run(drc_command(dir), 120);
  // Some 300 points, then the kill: SIGTERM, for which the program has no
  // handler, so that the run ends as a killed one, with no last dump.
  const bool dumped = wait_until(
      [&dir] {
        return fs::exists(dir / "drc.res") && test_support::slurp(dir / "drc.out").find(" 150.000 ") != std::string::npos;
      },
      run);
  ::kill(run.pid(), SIGTERM);
  const int ws = run.wait();
  ASSERT_TRUE(dumped) << "no restart file while the run went on";
  EXPECT_TRUE(WIFSIGNALED(ws) && WTERMSIG(ws) == SIGTERM) << "wait status " << ws;
  const std::string killed = test_support::slurp(dir / "drc.out");
  EXPECT_EQ(killed.find("NUMBER OF CYCLES EXCEEDED"), std::string::npos);
  EXPECT_EQ(killed.find("RUNNING OUT OF TIME"), std::string::npos);
  const Output two = run_in(dir, "drc", data_set(keys + " RESTART OLDENS CYCLES=100", water, "T", water_velocities));
  ASSERT_TRUE(two.has("CALCULATION RESTARTED, CURRENT KINETIC ENERGY="));
  // The frames of the killed run past its last dump stay in the trajectory
  // file: the points alone are compared.
  const int no_frames = 1 << 30;
  const Grid rest = grid_points(two, true, no_frames);
  ASSERT_GT(rest.points.size(), 10u);
  EXPECT_GT(rest.points.front().time, 140.0);
  const Output full = run_in(full_dir, "drc",
                             data_set(keys + " CYCLES=" + std::to_string(rest.points.back().point + 20), water, "T",
                                      water_velocities));
  expect_same_drc_points(rest, grid_points(full, true, no_frames));
  fs::remove_all(full_dir);
  fs::remove_all(dir);
}

const std::string next_job = "AM1 1SCF\n still runs after the hostile one\n\nH 0 0 0\nH 0.74 0 0\n\n";

// Restart files that do not belong to the job: nothing is read from them.
TEST(DrcRestart, ForeignOrDamagedRestartFilesAreRefused) {
  const auto dir = scratch_dir("faults");
  const std::string keys = "AM1 DRC VELO RESTART CYCLES=20";
  const std::string job = data_set(keys, water, "T", water_velocities);
  // A good record of this molecule, to cut, and records of others.
  run_in(dir, "good", data_set("AM1 DRC VELO CYCLES=20", water, "T", water_velocities));
  const std::string good = test_support::slurp(dir / "good.res");
  run_in(dir, "nh3", data_set("AM1 DRC CYCLES=5",
                              {{"N", 0, 0, 0}, {"H", 1.0, 0, 0.3}, {"H", -0.5, 0.87, 0.3}, {"H", -0.5, -0.87, 0.3}}));
  run_in(dir, "opt", data_set("AM1 CYCLES=1 XYZ", water));
  struct Case {
    std::string name, file, message;
  };
  std::vector<Case> cases = {
      {"missing", "", "Restart file either does not exist or is not available for reading"},
      {"molecule", test_support::slurp(dir / "nh3.res"), "Restart file is corrupt"},
      {"optimiser", test_support::slurp(dir / "opt.res"), "Restart file is corrupt"},
      {"empty", std::string(), "Restart file is corrupt"},
  };
  // Cut inside each record: the record framing is 4 bytes before and after.
  for (std::size_t at = 0, rec = 0; at + 8 <= good.size(); ++rec) {
    std::uint32_t n = 0;
    for (int b = 3; b >= 0; --b) n = n * 256 + static_cast<unsigned char>(good[at + b]);
    cases.push_back({"cut" + std::to_string(rec), good.substr(0, at + 4 + n / 2), "Restart file is corrupt"});
    at += n + 8;
  }
  ASSERT_GT(cases.size(), 20u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "job_" + c.name;
    if (c.name != "missing") std::ofstream(dir / (name + ".res"), std::ios::binary) << c.file;
    const Output o = run_in(dir, name, job + next_job, 1);
    EXPECT_TRUE(o.has(" " + c.message)) << o.text.substr(0, 4000);
    EXPECT_FALSE(o.has("CALCULATION RESTARTED, CURRENT"));
    test_support::expect_last_data_set_runs(o.lines, o.text.substr(0, 200));
  }
  fs::remove_all(dir);
}

// Keywords that name nothing: IRC=0, a mode beyond those handed over, and
// LARGE=0, which is taken as LARGE=1.
TEST(DrcRestart, BadKeywordsEndTheJobWithAMessage) {
  const auto dir = scratch_dir("bad");
  struct Case {
    std::string name, keys, message;
    bool runs;
  };
  const Case cases[] = {
      {"irc0", "AM1 IRC=0", "IRC=0 DOES NOT NAME A NORMAL MODE: USE 1 TO 9", false},
      {"irc_beyond", "AM1 IRC=10 DRC", "IRC=10 DOES NOT NAME A NORMAL MODE: USE 1 TO 9", false},
      {"irc_beyond_negative", "AM1 IRC=-12", "IRC=-12 DOES NOT NAME A NORMAL MODE", false},
      {"large0", "AM1 DRC VELO LARGE=0 CYCLES=10", "LARGE=0 IS TAKEN AS LARGE=1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Output o = run_in(dir, c.name,
                            data_set(c.keys, water, "1", c.keys.find("VELO") != std::string::npos ? water_velocities : "") +
                                next_job,
                            c.runs ? 0 : 1);
    EXPECT_TRUE(o.has(c.message)) << o.text.substr(0, 3000);
    EXPECT_EQ(o.has("NUMBER OF CYCLES EXCEEDED"), c.runs);
    test_support::expect_last_data_set_runs(o.lines, o.text.substr(0, 200));
  }
  // LARGE=0 prints every point's geometry block, as LARGE=1 does.
  const Output o = run_in(dir, "large1", data_set("AM1 DRC VELO LARGE=1 CYCLES=10", water, "1", water_velocities));
  const Output z = run_in(dir, "large0", data_set("AM1 DRC VELO LARGE=0 CYCLES=10", water, "1", water_velocities));
  EXPECT_EQ(z.count("FINAL GEOMETRY OBTAINED"), o.count("FINAL GEOMETRY OBTAINED"));
  EXPECT_GT(o.count("FINAL GEOMETRY OBTAINED"), 3);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace karvo::drc_test
