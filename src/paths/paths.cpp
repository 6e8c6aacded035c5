// Reaction path over a list of values of one coordinate: at each value the
// coordinate is held and every other variable optimised, starting from the
// parabola through the optimised variables of the last three points.
#include <cmath>
#include <string>

#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "optimizers/ef_c.h"
#include "optimizers/optimizers.h"
#include "optimizers/restart_file.h"
#include "paths/maps_c.h"
#include "paths/path_support.h"
#include "paths/paths.h"
#include "results/results.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;
namespace rf = restart_file;
namespace ps = path_support;

int last_percent = 0;  // kept from job to job

void banner(double value, bool angle) {
  const std::string stars = " " + std::string(80, '*');
  put(stars);
  put("");
  put(std::string(17, ' ') + "REACTION COORDINATE = " + fmt::F(value, 12, 4) + "  " +
      fmt::A(angle ? "DEGREES   " : "ANGSTROMS   ", 10) + std::string(19, ' '));
  put("");
  put(stars);
}

// The path records of an eigenvector-following dump: the first record of
// this data set, the three last points and their coordinate values.  The
// optimiser then takes its own state from the same file.
bool read_path_records(int npoints) {
  const std::size_t n = static_cast<std::size_t>(nvar);
  auto corrupt = [] {
    rf::close();
    put("");
    put("");
    put(std::string(10, ' ') + "Restart file is corrupt!");
    karend("Restart file is corrupt!");
    return false;
  };
  files::RecordReader rec;
  switch (ps::first_record(rec)) {
    case ps::First::ok:
      break;
    case ps::First::missing:
    case ps::First::unreadable:
      return corrupt();
    case ps::First::other:
      return false;
  }
  // Goes straight into alparm, so paths() must have allocated it as 3 by nvar before this call.
  if (rf::next(rec, rf::r8s(3 * n)) != rf::Got::ok || !rec.r8s(ef_c::alparm.data(), 3 * n)) return corrupt();
  if (rf::next(rec, rf::i4s(1) + rf::r8s(3)) != rf::Got::ok) return corrupt();
  std::int32_t l = 0;
  rec.i4(l);
  rec.r8(ef_c::x0);
  rec.r8(ef_c::x1);
  rec.r8(ef_c::x2);
  rf::close();
  // Every value finite; a point beyond the list cannot be resumed.
  if (!rec.whole() || l < 1 || l > npoints) return corrupt();
  // Set last, so a rejected dump leaves the loop counter as paths() set it.
  ef_c::iloop = l;
  return true;
}

struct History {
  ~History() { ef_c::alparm.deallocate(); }
};

}  // namespace

// The second point starts from the result of the first; from the third on, the start is
// extrapolated from alparm, whose row 3 is the latest point, with x0, x1 and x2 the coordinate
// values of the rows. Counter and history live in ef_c, where a restart puts them back.
void paths() {
  using namespace common_arrays_c;
  using maps_c::latom;
  using maps_c::lparam;
  using maps_c::react;
  int& iloop = ef_c::iloop;
  iloop = 1;
  const ps::ScreenOff screen(has_keyword(" DEBUG"));
  ps::open_trajectory();
  hesinv.allocate_fill(0.0, static_cast<long>(nvar) * nvar);
  const int budget = ps::point_budget();
  const bool use_ef = !has_keyword(" DFP") && nvar > 0;
  const History history;
  ef_c::alparm.allocate_fill(0.0, 3, std::max(nvar, 1));
  // Points: the start value and the listed ones, up to the end marker.
  int npoints = 0;
  while (npoints + 1 <= static_cast<int>(react.size()) && react(npoints + 1) >= -100.0) ++npoints;
  const bool restart = find_keyword(keywrd, "RESTAR") > 0;
  if (use_ef) {
    put("  ABOUT TO ENTER EF FROM PATH");
    if (restart && !read_path_records(npoints)) return;
  } else {
    put("  ABOUT TO ENTER FLEPO FROM PATH");
    if (restart) {
      double elapsed = 0.0;
      ps::read_flepo_dump(elapsed);
      if (karerr) return;
      // read_path_records() makes the same test for the other optimiser; here it has to follow the
      // read, since the counter comes with the dump.
      if (iloop < 1 || iloop > npoints) {
        put("");
        put("");
        put(std::string(10, ' ') + "Restart file is corrupt!");
        return karend("Restart file is corrupt!");
      }
      put("");
      put("");
      put(std::string(10, ' ') + " RESTARTING AT POINT" + fmt::I(iloop, 3));
    }
  }
  const bool angle = lparam != 1 && na(latom) != 0;
  const double factor = angle ? 57.29577951308232 : 1.0;
  auto optimise = [&] { ps::optimise_point(use_ef, escf); };
  auto progress = [&] {
    if (screen.was_on()) to_screen(" :" + fmt::F(geo(lparam, latom) * factor, 16, 5) + fmt::F(escf, 16, 6));
  };
  auto keep_point = [&] {
    for (int i = 1; i <= nvar; ++i) ef_c::alparm(3, i) = xparam(i);
  };
  // The point being resumed takes its variables from the dump, and the
  // history was moved on before that dump was written.
  const int resumed = restart ? iloop : 0;

  if (iloop <= 1) {
    time0 = second(1);
    // A budget of 0 makes the first point start with negative time left; a budget of 1 does the
    // same at the second.
    if (budget == 0) tleft = -100.0;
    optimise();
    ps::blank_keyword("RESTAR", 7);
    progress();
    if (karerr || iflepo == -1) return;
    put("  OPTIMIZED VALUES OF PARAMETERS, INITIAL POINT");
    writmo();
    if (karerr) return;
    time0 = second(1);
  }
  if (iloop <= 2) {
    if (react(2) < -100.0) return karend("Error in PATHS");
    geo(lparam, latom) = react(2);
    // There is no third point yet, so rows 1 and 2 both take the first one and x0 equals x1. That
    // makes d zero at point 3, and the parabola becomes a straight line: 1.40 at 1.0 and 1.42 at
    // 1.1 give 1.44 at 1.2. A run resumed at point 2 keeps the history of its dump.
    if (iloop == 1) {
      ef_c::x0 = ef_c::x1 = react(1);
      ef_c::x2 = react(2);
      for (int i = 1; i <= nvar; ++i) ef_c::alparm(1, i) = ef_c::alparm(2, i) = xparam(i);
      iloop = 2;
    }
    if (budget == 1) tleft = -100.0;
    optimise();
    ps::blank_keyword("RESTAR", 7);
    progress();
    if (karerr || iflepo == -1) return;
    maps_c::rxn_coord = react(2) * factor;
    banner(maps_c::rxn_coord, angle);
    writmo();
    if (karerr) return;
    ps::trajectory_frame();
    time0 = second(1);
    keep_point();
    iloop = 3;
  }
  const int start = iloop;
  for (; iloop <= npoints; ++iloop) {
    // Two points come before this loop in a fresh run. With a budget of 3, point 3 gives 0 > 0 and
    // runs in full, and point 4 gives 1 > 0 and starts with negative time left.
    if (iloop - start > budget - 3) tleft = -100.0;
    const double c = react(iloop);
    maps_c::rxn_coord = c * factor;
    banner(maps_c::rxn_coord, angle);
    if (iloop != resumed) {
      double& x0 = ef_c::x0;
      double& x1 = ef_c::x1;
      double& x2 = ef_c::x2;
      // Determinant for the parabola qa * x * x + qb * x + const through the three points. Values
      // 1.00, 1.01 and 1.04 at 0, 1 and 2 give d = -2, a = b = 0.5, qa = 0.01 and qb = 0, so 1.09
      // is predicted at 3. When d is nearly zero, a and b stay 0 and only the slope of the last
      // two points is used.
      const double d = (x0 * x0 - x1 * x1) * (x1 - x2) - (x1 * x1 - x2 * x2) * (x0 - x1);
      double a = 0.0, b = 0.0;
      if (std::fabs(d) >= 1.0e-8) {
        a = (x0 - x1) / d;
        b = (x1 - x2) / d;
      }
      bool unstable = false;
      for (int i = 1; i <= nvar; ++i) {
        const double p1 = ef_c::alparm(1, i), p2 = ef_c::alparm(2, i), p3 = ef_c::alparm(3, i);
        const double qa = (p1 - p2) * b - (p2 - p3) * a;
        const double qb = (p2 - p3) / (x1 - x2) - (x1 * x1 - x2 * x2) / (x1 - x2) * qa;
        xparam(i) = p3 + qa * (c * c - x2 * x2) + qb * (c - x2);
        ef_c::alparm(1, i) = p2;
        ef_c::alparm(2, i) = p3;
        // One variable that would move by more than 0.2 from the last point rejects the
        // extrapolation for all of them. Row 3 still holds that point, so it can be copied back
        // below.
        if (std::fabs(xparam(i) - p3) > 0.2) unstable = true;
      }
      if (unstable) {
        put(" GEOMETRY TOO UNSTABLE FOR EXTRAPOLATION TO BE USED");
        put(" - THE LAST GEOMETRY IS BEING USED TO START THE NEXT CALCULATION");
        for (int i = 1; i <= nvar; ++i) xparam(i) = ef_c::alparm(3, i);
      }
      // Moved after the loop, which needs the old values for each variable, and before optimise(),
      // so that a dump written there holds the history already moved on.
      x0 = x1;
      x1 = x2;
      x2 = c;
    }
    geo(lparam, latom) = c;
    optimise();
    // Counting against npoints + 1 keeps a short list below 100% at its last point: 9 points end
    // at 90%.
    if (screen.was_on() && ps::percent_moved(iloop, npoints + 1, last_percent))
      to_screen(fmt::I(last_percent, 4) + "% of Reaction Coordinate done");
    progress();
    if (karerr || iflepo == -1) return;
    writmo();
    if (karerr) return;
    time0 = second(1);
    // Row 3 is filled after the point has succeeded, which completes the three rows for the next
    // extrapolation.
    keep_point();
  }
}

}  // namespace karvo
