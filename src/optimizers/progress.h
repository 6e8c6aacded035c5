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

}  // namespace karvo
