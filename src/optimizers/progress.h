// The progress line of an optimiser cycle is pushed out at once.
#pragma once

#include "modules/chanel_c.h"
#include "modules/files.h"

namespace karvo {

// Flush the output file, and the log file when logging is on.
inline void flush_progress() {
  files::endfile_unit(chanel_c::iw);
  files::flush_unit(chanel_c::iw);
  if (chanel_c::log) {
    files::endfile_unit(chanel_c::ilog);
    files::flush_unit(chanel_c::ilog);
  }
}

// The progress line of a geometry cycle (after a dump that was written, the
// restart notice in place of the cycle number and time), on the output, the
// log and the screen, then pushed out. With `id` 3 the cell comes first.
void print_geometry_cycle(bool dumped, int cycle, double tcycle, double heat);

// An optimiser that stopped before its gradient test passed says so: the
// gradient norm against the criterion, then what to try (one line).
void gradient_test_not_passed(double norm, double cutoff, const char* advice);

}  // namespace karvo
