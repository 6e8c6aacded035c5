/*
 * Measures the job's processor time and makes each reading a checkpoint. A call of second() first
 * looks for a pending signal, in mode 2 also looks for a stop request in the end file, and flushes
 * the output file before it returns the time. timer() prints differences between such readings,
 * while timout() and prttim() only convert a number of seconds they are given. The clock origin,
 * the stop offset and the once-only flags are shared state of this unit, so reset_clock_state()
 * has to run before a further job in the same process.
 */
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "geometry/geometry.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

bool first_call = true;
// Processor time at the last second(0); while it is zero, readings count from the start of the
// process.
float cpu_origin = 0.0f;
// Added to every time that second() returns. It becomes 1.0e7 seconds on a stop request, which
// carries the reading past any time limit below that.
double stop_offset = 0.0;
bool stop_message = true;

// timer_start and timer_ref need no reset of their own, as timer() sets both while this flag is
// true.
bool timer_first = true;
double timer_start = 0.0, timer_ref = 0.0;

// Counts the processor time of the whole process, all threads together; time spent asleep, as in
// the retries of flush_output(), adds nothing.
double cpu_now() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + 1.0e-9 * static_cast<double>(ts.tv_nsec);
}

// Set once the job has been ended over a failed flush, so that later readings neither try the file
// again nor call karend a second time.
bool output_given_up = false;

// Push the output file to disk.  When that fails, say so and try again a
// few times; then end the job (the job driver ends the run and says why),
// once.  A failure that waiting cannot mend (a full disk or quota, the
// process's file-size limit, an input-output error) is not tried again:
// the job ends at once.
void flush_output() {
  if (output_given_up || files::flush_unit(chanel_c::iw)) return;
  const int error = files::write_error(chanel_c::iw);
  if (!files::retry_may_help(error)) {
    output_given_up = true;
    karend("Writing the file \"" + files::printable(trim(chanel_c::output_fn)) + "\" failed (" + std::strerror(error) +
           ")");
    return;
  }
  // At least one retry is made, even when write_retries is zero or negative.
  const int tries = std::max(1, files::write_retries);
  const unsigned pause = files::write_retry_pause;
  // The count printed is the tries left with this one included: three tries print 3, 2, 1, each
  // followed by a pause and a new flush.
  for (int left = tries; left >= 1; --left) {
    files::write_line(0, fmt::I(left, 3) + " File \"" + trim(chanel_c::output_fn) + "\" is unavailable for use");
    files::write_line(0, "    Correct fault (probably the output file is in use elsewhere)");
    ::sleep(pause);
    if (files::flush_unit(chanel_c::iw)) return;
  }
  output_given_up = true;
  const std::string t = "Job abandoned due to output file being unavailable";
  files::write_line(0, " " + t);
  karend(t);
}

}  // namespace

void reset_clock_state() {
  first_call = true;
  cpu_origin = 0.0f;
  stop_offset = 0.0;
  stop_message = true;
  timer_first = true;
  output_given_up = false;
}

double second(int mode) {
  using chanel_c::iend;
  using chanel_c::end_fn;
  stop_if_signalled();
  bool skip_mode = false;
  // The flag is cleared before the file is opened, so a failure to open is reported once and later
  // calls go on to the clock without this step.
  if (first_call) {
    first_call = false;
    if (const int status = files::open_unit(iend, end_fn, "unknown"); status != 0) {
      std::string t = "File '" + trim(end_fn) + "' is unavailable for use";
      files::write_line(chanel_c::iw, " " + t);
      files::write_line(chanel_c::iw, " Correct the error and re-submit");
      unwritable_on_stderr(" " + t, end_fn, status);
      to_screen(" " + t);
      to_screen(" Correct the error and re-submit");
      karend(t);
      return 0.0;
    }
    std::string buf;
    if (files::read_line(iend, buf) == 0) {
      files::close_unit(iend, true);  // a request left from an earlier run
    } else {
      // With skip_mode set, this first call ignores its mode and goes straight to the reading.
      skip_mode = true;  // empty: the file stays open
    }
  }
  if (!skip_mode) {
    if (mode == 0) {
      cpu_origin = static_cast<float>(cpu_now());
    } else if (mode == 2) {
      // The offset is worked out afresh on each call in mode 2, so a request that has been
      // withdrawn no longer counts. Other modes, such as the 1 used by timer(), keep the offset
      // last found.
      stop_offset = 0.0;
      if (files::file_exists(end_fn)) {
        if (files::open_unit(iend, end_fn, "unknown") != 0) {
          files::close_unit(iend);
          return 0.0;
        }
        std::string buf;
        if (files::read_line(iend, buf) == 0) {
          stop_offset = 1.0e7;
          // The banner and the geometry are written for the first sighting only, though the offset
          // is set at every one.
          if (stop_message) {
            stop_message = false;
            for (int k = 0; k < 3; ++k) files::write_line(chanel_c::iw, "");
            files::write_line(chanel_c::iw, std::string(10, ' ') + "****   JOB STOPPED BY OPERATOR   ****");
            geout(1);
          }
        }
        files::close_unit(iend);
      }
    }
  }
  // Both clock values are rounded to float before the subtraction, so long runs lose resolution:
  // beyond 131072 s the steps are 1/64 s or more. With 12.5 s used and a stop request the result
  // is 10000012.5.
  double t = static_cast<double>(static_cast<float>(cpu_now()) - cpu_origin) + stop_offset;
  flush_output();
  return t;
}

void timer(std::string_view label) {
  if (timer_first) {
    timer_first = false;
    timer_start = second(1);
    timer_ref = timer_start;
  }
  double t = second(1);
  // A blank label or one containing "BEF" only restarts the interval and prints nothing; other
  // labels print the time since the last call and since the first.
  if (index(label, "BEF") > 0 || len_trim(label) == 0) {
    timer_ref = t;
    return;
  }
  files::write_line(chanel_c::iw, "  " + std::string(label) + "          INTERVAL:" + fmt::F(t - timer_ref, 7, 2) +
                                      " INTEGRAL:" + fmt::F(t - timer_start, 8, 2));
  timer_ref = t;
}

void timout(int channel, double seconds) {
  // Peels off whole days, hours and minutes by truncation and carries the fraction on. 93784 s
  // gives d = 1, h = 2, m = 3 and s = 4, printed as 1 DAY 2 HOURS 3 MINUTES AND 4.000 SECONDS.
  double days = seconds / 86400.0;
  int d = static_cast<int>(days);
  double rest = (days - d) * 24.0;
  int h = static_cast<int>(rest);
  rest = (rest - h) * 60.0;
  int m = static_cast<int>(rest);
  double s = (rest - m) * 60.0;
  std::string l = std::string(10, ' ');
  std::string hms = fmt::I(h, 2) + " HOURS " + fmt::I(m, 2) + " MINUTES AND " + fmt::F(s, 7, 3) + " SECONDS";
  if (d > 1)
    l += "COMPUTATION TIME = " + fmt::I(d, 2) + " DAYS  " + hms;
  else if (d == 1)
    l += "COMPUTATION TIME = " + fmt::I(d, 2) + " DAY  " + hms;
  else if (h >= 1)
    l += "COMPUTATION TIME = " + hms;
  else if (m >= 1)
    l += "COMPUTATION TIME = " + fmt::I(m, 2) + " MINUTES AND " + fmt::F(s, 7, 3) + " SECONDS";
  else
    l += "COMPUTATION TIME        = " + fmt::F(s, 14, 3) + " SECONDS";
  files::write_line(channel, l);
}

// Picks the largest unit that fits at least once, limits included: 5400 s gives 1.5 and 'H', 60 s
// gives 1.0 and 'M'. Anything below a minute stays in seconds.
void prttim(double seconds, double& value, char& unit) {
  double div;
  if (seconds >= 604800.0) {
    unit = 'W';
    div = 604800.0;
  } else if (seconds >= 86400.0) {
    unit = 'D';
    div = 86400.0;
  } else if (seconds >= 3600.0) {
    unit = 'H';
    div = 3600.0;
  } else if (seconds >= 60.0) {
    unit = 'M';
    div = 60.0;
  } else {
    unit = 'S';
    div = 1.0;
  }
  value = seconds / div;
}

// Both strings are constants, not taken from the clock, and whatever the caller held in them is
// overwritten.
void getdatestamp(std::string& date, std::string& version) {
  date = "Thu Dec 31 16:27:39 2011";
  version = "11.366 ";
}

}  // namespace karvo
