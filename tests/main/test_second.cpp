#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"

using namespace karvo;
namespace fs = std::filesystem;

namespace {

fs::path dir() {
  fs::path d = fs::temp_directory_path() / ("karvo_clock_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

std::string capture(void (*fn)()) {
  fs::path p = dir() / "capture.txt";
  files::open_unit(60, p.string(), "replace");
  int saved = chanel_c::iw;
  chanel_c::iw = 60;
  fn();
  chanel_c::iw = saved;
  files::close_unit(60);
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Clock, StopFile) {
  reset_clock_state();
  // no geometry read (one an earlier case left would be printed with the
  // stop, from arrays it has released)
  molkst_c::natoms = 0;
  fs::path end = dir() / "job.end";
  std::ofstream(end) << "stop left over from an earlier run\n";
  chanel_c::end_fn = end.string();
  // The first reading deletes a stale request; it does not stop the run.
  double t0 = second(1);
  EXPECT_LT(t0, 1.0e6);
  EXPECT_FALSE(fs::exists(end));
  EXPECT_LT(second(2), 1.0e6);
  // A line written during the run stops it at the next mode-2 reading.
  std::ofstream(end) << "stop\n";
  EXPECT_GT(second(1), -1.0);  // plain readings do not look at the file
  EXPECT_LT(second(1), 1.0e6);
  double t = second(2);
  EXPECT_GE(t, 1.0e7);
  EXPECT_GE(second(1), 1.0e7);  // the offset lasts until the next mode-2 reading
  // Emptying the file removes the offset again.
  std::ofstream(end, std::ios::trunc).close();
  EXPECT_LT(second(2), 1.0e6);
  fs::remove(end);
  reset_clock_state();
}

TEST(Clock, EmptyStopFileIsCreatedAndHasNoEffect) {
  reset_clock_state();
  fs::path end = dir() / "fresh.end";
  fs::remove(end);
  chanel_c::end_fn = end.string();
  EXPECT_LT(second(2), 1.0e6);
  EXPECT_TRUE(fs::exists(end));
  EXPECT_LT(second(2), 1.0e6);
  files::close_unit(chanel_c::iend);
  fs::remove(end);
  reset_clock_state();
}

TEST(Clock, ComputationTimeLines) {
  struct Case {
    double s;
    const char* want;
  } cases[] = {
      {90061.0, "          COMPUTATION TIME =  1 DAY   1 HOURS  1 MINUTES AND   1.000 SECONDS"},
      {2.0 * 86400 + 7200 + 180 + 4.5, "          COMPUTATION TIME =  2 DAYS   2 HOURS  3 MINUTES AND   4.500 SECONDS"},
      {3600.0 + 61.25, "          COMPUTATION TIME =  1 HOURS  1 MINUTES AND   1.250 SECONDS"},
      {61.0, "          COMPUTATION TIME =  1 MINUTES AND   1.000 SECONDS"},
      {59.5, "          COMPUTATION TIME        =         59.500 SECONDS"},
  };
  for (auto& c : cases) {
    static double secs;
    secs = c.s;
    std::string out = capture([] { timout(chanel_c::iw, secs); });
    EXPECT_EQ(out, std::string(c.want) + "\n") << c.s;
  }
}

TEST(Clock, TimeUnits) {
  struct Case {
    double s, value;
    char unit;
  } cases[] = {{604800.0, 1.0, 'W'}, {59.9, 59.9, 'S'}, {86400.0 * 3, 3.0, 'D'}, {7200.0, 2.0, 'H'}, {90.0, 1.5, 'M'}};
  for (auto& c : cases) {
    double v;
    char u;
    prttim(c.s, v, u);
    EXPECT_DOUBLE_EQ(v, c.value);
    EXPECT_EQ(u, c.unit);
  }
}

TEST(Clock, TimerLabels) {
  reset_clock_state();
  chanel_c::end_fn = (dir() / "timer.end").string();
  std::string out = capture([] {
    timer("BEFORE SCF");
    timer("");
    timer("AFTER SCF");
  });
  EXPECT_EQ(out.find("BEFORE"), std::string::npos);
  EXPECT_NE(out.find("  AFTER SCF          INTERVAL:"), std::string::npos);
  EXPECT_NE(out.find(" INTEGRAL:"), std::string::npos);
  files::close_unit(chanel_c::iend, true);
  reset_clock_state();
}

TEST(Failures, KarendSetsTheFlagAndRoutesTheText) {
  molkst_c::karerr = false;
  molkst_c::keywrd = std::string(241, ' ');  // no AUX: nothing is written anywhere
  std::string out = capture([] { karend("X"); });
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_EQ(out, "");
  molkst_c::karerr = false;
}

TEST(Failures, PlainMessagesGoToTheScreenChannelOnly) {
  fs::path p = dir() / "screen.txt";
  files::open_unit(61, p.string(), "replace");
  chanel_c::iw0 = 61;
  to_screen(" progress line   ");
  to_screen("To_file");  // seven characters: a plain message
  to_screen("To_file: Data read in");  // structured: not for the screen
  chanel_c::iw0 = -1;
  to_screen(" dropped");
  files::close_unit(61);
  std::ifstream in(p);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, " progress line\nTo_file\n");
}

TEST(Failures, MemoryErrorMessage) {
  molkst_c::karerr = false;
  std::string out = capture([] { memory_error("fock2   "); });
  EXPECT_EQ(out, "\n          Unable to allocate memory in subroutine fock2\n\n");
  EXPECT_TRUE(molkst_c::karerr);
  molkst_c::karerr = false;
}

// A printed result that does not fit its field ends the job as one that is
// not finite does (it was printed as asterisks); one that fits, to the
// field's last place, and of either sign, is a result.
TEST(Failures, ResultThatDoesNotFitItsField) {
  const struct {
    double v;
    bool fits;
  } rows[] = {{9999.999999, true}, {-999.999999, true}, {10000.0, false}, {-1000.0, false}, {0.0, true}};
  for (const auto& r : rows) {
    molkst_c::karerr = false;
    static double values[2];
    values[0] = 1.5;
    values[1] = r.v;
    const std::string out = capture([] { finite_result("polarizability", values, 2, 11, 6); });
    EXPECT_EQ(molkst_c::karerr, !r.fits) << r.v;
    if (!r.fits) {
      EXPECT_NE(out.find(" A value of the polarizability does not fit its printed field ("), std::string::npos) << out;
      EXPECT_NE(out.find(" at 2 of 2): the job ends without a result"), std::string::npos) << out;
    } else {
      EXPECT_EQ(out, "") << r.v;
    }
  }
  // (not finite: the message of the finite-result guard)
  molkst_c::karerr = false;
  const std::string out = capture([] {
    const double nan[1] = {std::nan("")};
    finite_result("polarizability", nan, 1, 11, 6);
  });
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_NE(out.find("is not a finite number (NaN at 1 of 1)"), std::string::npos) << out;
  molkst_c::karerr = false;
}

// The output file on a full disk (its descriptor made /dev/full, whose
// writes fail with ENOSPC): waiting cannot mend that, so the clock's flush
// ends the job at once, without the retry lines of a file in use elsewhere
// (six of them, 30 s, came before).
TEST(Clock, FullDiskIsNotWaitedOn) {
  reset_clock_state();
  const int full = ::open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  const fs::path out = dir() / "job.out";
  chanel_c::end_fn = (dir() / "job.end").string();
  chanel_c::output_fn = out.string();
  ASSERT_EQ(files::open_unit(chanel_c::iw, out.string(), "replace"), 0);
  // The unit's descriptor is the lowest one that holds the file.
  int fd = -1;
  for (int k = 3; k < 1024 && fd < 0; ++k) {
    char link[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(k)).c_str(), link, sizeof link - 1);
    if (n > 0 && fs::path(std::string(link, static_cast<std::size_t>(n))) == fs::canonical(out)) fd = k;
  }
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::dup2(full, fd), fd);
  ::close(full);
  files::write_retry_pause = 5;
  molkst_c::karerr = false;
  files::write_line(chanel_c::iw, std::string(100000, 'x'));
  ::testing::internal::CaptureStderr();
  const auto t0 = std::chrono::steady_clock::now();
  second(1);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(molkst_c::karerr);
  EXPECT_EQ(err.find("in use elsewhere"), std::string::npos) << err;
  EXPECT_EQ(err.find("is unavailable for use"), std::string::npos) << err;
  EXPECT_LT(waited, 4.0);
  EXPECT_EQ(files::write_error(chanel_c::iw), ENOSPC);
  files::close_unit(chanel_c::iw, true);
  files::close_all();
  molkst_c::karerr = false;
  reset_clock_state();
}
