// Reaction path with a fixed step: the path coordinate starts at its value
// in the data set and moves by STEP= after each of POINT= points, every
// other variable optimised from the geometry of the point before.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "geometry/geometry.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/memory.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "optimizers/optimizers.h"
#include "optimizers/restart_file.h"
#include "paths/maps_c.h"
#include "paths/path_support.h"
#include "paths/paths.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;
namespace rf = restart_file;
namespace ps = path_support;

int last_percent = 0;  // kept from job to job

void read_error() {
  put(" ERROR DETECTED DURING READ FROM CHANNEL" + fmt::I(chanel_c::ires, 3) + " IN SUBROUTINE PATHK");
  karend("ERROR DETECTED DURING READ IN SUBROUTINE PATHK");
}

// The path records of an eigenvector-following dump: the point reached,
// its coordinate value and the heats of the points before it.
bool read_path_records(int npoints) {
  using common_arrays_c::profil;
  files::RecordReader rec;
  switch (ps::first_record(rec)) {
    case ps::First::ok:
      break;
    case ps::First::missing:
    case ps::First::unreadable:
      read_error();
      return false;
    case ps::First::other:
      return false;
  }
  std::int32_t k = 0;
  bool ok = rf::next(rec, rf::i4s(1)) == rf::Got::ok && rec.i4(k);
  // A point beyond the path does not fit the table of heats.
  ok = ok && k >= 1 && k <= npoints + 1;
  ok = ok && rf::next(rec, rf::r8s(1)) == rf::Got::ok && rec.r8(maps_c::rxn_coord);
  // Fills profil directly, so pathk() must have allocated its npoints + 1 entries before this
  // call.
  ok = ok && rf::next(rec, rf::r8s(static_cast<std::size_t>(k))) == rf::Got::ok &&
       rec.r8s(profil.data(), static_cast<std::size_t>(k));
  rf::close();
  if (!ok) {
    read_error();
    return false;
  }
  // With POINT=10, k = 4 resumes at the fourth point; k = 11 means that the points are all done,
  // so the loop in pathk() is passed over and just the tables are printed.
  maps_c::kloop = k;
  return true;
}

// Every value of every geometry line a variable, except the path coordinate.
void all_variables() {
  using namespace common_arrays_c;
  for (long k = 1; k <= loc.extent(2); ++k) loc(1, k) = loc(2, k) = 0;
  int n = 0;
  for (int i = 1; i <= natoms; ++i)
    for (int j = 1; j <= 3; ++j) {
      // The path coordinate stays out of the list because its value is held at each point; with it
      // on one of 4 lines, 11 variables are left.
      if (i == maps_c::latom && j == maps_c::lparam) continue;
      ++n;
      loc(1, n) = i;
      loc(2, n) = j;
      xparam(n) = geo(j, i);
    }
  nvar = n;
  grad.deallocate();
  grad.allocate_fill(0.0, std::max(nvar, 1));
}

struct Tables {
  ~Tables() {
    common_arrays_c::profil.deallocate();
    maps_c::react.deallocate();
  }
};

}  // namespace

// Runs the points in turn, each from the geometry the last one left, with the path coordinate
// moved on by one step at the end of the loop. profil collects the heats. A stop or an error
// returns before the tables.
void pathk() {
  using namespace common_arrays_c;
  using maps_c::kloop;
  using maps_c::latom;
  using maps_c::lparam;
  using maps_c::react;
  using maps_c::rxn_coord;
  // More than 2000 variables select L-BFGS unless EF is asked for. The count tested is that of the
  // data set, since all_variables() raises nvar only later.
  const bool use_lbfgs = has_keyword(" LBFGS") || (nvar > 2000 && !has_keyword(" EF"));
  double step = keyword_value(" STEP=");
  const int npoints = nint(keyword_value(" POINT="));
  const bool debug = has_keyword(" DEBUG");
  const double factor = ps::print_factor(latom, lparam);
  step /= factor;
  if (has_keyword(" MINI")) all_variables();
  ps::open_trajectory();
  kloop = 1;
  const int budget = ps::point_budget();
  // Taken from the data set and replaced by the dump's value on a restart; either way it is
  // written back into geo below as the coordinate of the first point to run.
  rxn_coord = geo(lparam, latom);
  double elapsed = 0.0;
  const Tables tables;
  // Two arrays of doubles need 16 bytes for each of npoints + 1 entries: POINT=99 asks for 1600
  // bytes.
  if (!memory_fits(16.0 * (std::max(npoints, 0) + 1.0), "a path of POINT=" + std::to_string(npoints) + " points",
                   "Reduce POINT=."))
    return;
  try {
    profil.allocate_fill(0.0, npoints + 1);
    react.allocate_fill(0.0, npoints + 1);
  } catch (const std::bad_alloc&) {
    return memory_error("PATHK");
  }
  // Stored before a restart changes the geometry, so the printed values begin at the start of the
  // path even when the run resumes midway.
  react(1) = geo(lparam, latom);
  const bool restart = find_keyword(keywrd, "RESTAR") > 0;
  const std::string method = use_lbfgs ? " Geometry optimization using L-BFGS" : " Geometry optimization using EF";
  if (use_lbfgs) {
    put("  ABOUT TO ENTER L-BFGS FROM PATHK");
    // The limited-memory optimiser keeps no path in its dump.
    if (restart) {
      put(" A FIXED-STEP PATH CAN BE RESTARTED ONLY WITH EF: THE L-BFGS RESTART FILE HOLDS NO PATH");
      return karend("A FIXED-STEP PATH CAN BE RESTARTED ONLY WITH EF: THE L-BFGS RESTART FILE HOLDS NO PATH");
    }
  } else {
    put("  ABOUT TO ENTER EF FROM PATHK");
    if (restart) {
      if (!read_path_records(npoints)) return;
      put("");
      put("");
      put(std::string(10, ' ') + " RESTARTING AT POINT" + fmt::I(kloop, 3));
    }
  }
  geo(lparam, latom) = rxn_coord;
  bool scale_cell = id == 1 && latom == natoms;
  for (int i = 1; i <= natoms; ++i)
    if (na(i) != 0) scale_cell = false;
  const ps::ScreenOff screen(debug);
  auto screen_on = [&] {
    if (screen.was_on()) chanel_c::iw0 = 0;
  };
  auto screen_off = [&] {
    if (!debug) chanel_c::iw0 = -1;
  };
  int done = 0;
  for (int k = kloop; k <= npoints; ++k, ++done) {
    // done counts the points of this run, not of the whole path: with a budget of 2, two points
    // run in full and the third starts with negative time left.
    if (done >= budget) tleft = -100.0;
    const double t = second(2);
    // geo already holds the new value and rxn_coord still that of the point before, so this must
    // come before rxn_coord is updated. A change from 10.0 to 10.5 gives a ratio of 1.05 and moves
    // a variable from 4.0 to 4.2. On the first point after a restart both are equal and nothing
    // moves.
    if (k > 1 && scale_cell) {
      const double ratio = geo(lparam, latom) / rxn_coord;
      for (int i = 1; i <= latom - 1; ++i) {
        const int v = 3 * (i - 1) + lparam;
        if (v <= nvar) xparam(v) *= ratio;
      }
    }
    rxn_coord = geo(lparam, latom);
    ++numcal;
    put("     " + method);
    if (k == 1 && screen.was_on()) {
      screen_on();
      to_screen(method);
      screen_off();
    }
    optimise_in_own_bonding([&] {
      if (use_lbfgs)
        lbfgs(xparam, escf);
      else
        ef(xparam, escf);
    }, escf);
    ps::blank_keyword("RESTAR", 7);
    ps::blank_keyword("OLDENS", 6);
    if (karerr || iflepo == -1) return;
    ++kloop;
    elapsed += second(2) - t;
    profil(k) = escf;
    put("");
    put("          VARIABLE        FUNCTION");
    put(" :" + fmt::F(geo(lparam, latom) * factor, 16, 5) + fmt::F(escf, 16, 6));
    if (screen.was_on()) {
      screen_on();
      std::string s = fmt::F(geo(lparam, latom) * factor, 16, 4) + fmt::F(escf, 16, 4);
      if (ps::percent_moved(k, npoints, last_percent)) s += fmt::I(last_percent, 9) + "% of Reaction Coordinate done";
      to_screen(s);
    }
    geout(iw);
    // Moved on after geout has been called for this point. trajectory_frame() writes coord, not
    // geo, so the new value does not enter its frame.
    geo(lparam, latom) += step;
    ps::trajectory_frame();
    screen_off();
  }
  if (elapsed > 1.0e7) elapsed -= 1.0e7;
  const double shown = step * factor;
  react(1) *= factor;
  // Built by adding the step in printed units, not read from the geometry: a start of 1.0 and a
  // step of 0.1 list 1.0, 1.1, 1.2.
  for (int i = 1; i <= npoints - 1; ++i) react(i + 1) = react(i) + shown;
  put("");
  put(std::string(16, ' ') + "POINTS ON REACTION PATH ");
  put(std::string(16, ' ') + "AND CORRESPONDING HEATS");
  put("");
  put("");
  // Blocks of eight: 10 points give one block for 1 to 8 and a second for 9 and 10.
  for (int i = 1; i <= npoints; i += 8) {
    std::string values, heats;
    for (int j = i; j <= std::min(npoints, i + 7); ++j) {
      values += fmt::F(react(j), 17, 8);
      heats += fmt::F(profil(j), 17, 8);
    }
    put(values);
    put(heats);
    put("");
  }
  ps::rewrite_archive(" ARCHIVE FILE FOR PATH CALCULATION", "A PROFILE OF COORDINATES - HEATS", " TOTAL CPU TIME : ",
                      elapsed);
  const int iarc = chanel_c::iarc;
  for (int i = 1; i <= npoints; ++i) files::write_line(iarc, fmt::F(react(i), 17, 8) + fmt::F(profil(i), 17, 8));
}

}  // namespace karvo
