// The progress line of a geometry cycle of EF and L-BFGS.
#include <algorithm>
#include <string>

#include "geometry/geometry.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "optimizers/progress.h"

namespace karvo {

// Fills the shared molkst_c line once, with the restart notice or the cycle number and time, so
// that output, log and screen show the same text. The time left and the norm come from tleft and
// gnorm, which the caller must have brought up to date.
void print_geometry_cycle(bool dumped, int cycle, double tcycle, double heat) {
  using namespace molkst_c;
  double value = 0.0;
  char txt = 'S';
  prttim(tleft, value, txt);
  if (id == 3) {
    write_cell(chanel_c::iw);
    write_cell(chanel_c::iw0);
  }
  // The caps keep numbers inside their fields: 999999.999 takes exactly the 10 characters of
  // F(10,3), and 9999.99 below prints as 9999.990 in 8.
  const std::string tail = fmt::F(value, 6, 2) + std::string(1, txt) + "  GRAD.:" +
                           fmt::F(std::min(gnorm, 999999.999), 10, 3) + " HEAT:" + fmt::G(heat, 13, 7);
  if (dumped)
    line = fixed(" RESTART FILE WRITTEN,      TIME LEFT:" + tail, 400);
  else
    line = fixed(" CYCLE:" + fmt::I(cycle, 6) + " TIME:" + fmt::F(std::min(tcycle, 9999.99), 8, 3) +
                     " TIME LEFT:" + tail,
                 400);
  put(trim(line));
  if (chanel_c::log) files::write_line(chanel_c::ilog, trim(line));
  to_screen(trim(line));
  flush_progress();
  to_screen("To_file: Geometry optimizing");
}

// Makes no comparison itself: the caller has already found norm above cutoff.
void gradient_test_not_passed(double norm, double cutoff, const char* advice) {
  put(fmt::X(5) + "THE GRADIENT NORM" + fmt::F(norm, 10, 5) + " IS ABOVE THE CUTOFF" + fmt::F(cutoff, 9, 5));
  put(fmt::X(5) + advice);
}

}  // namespace karvo
