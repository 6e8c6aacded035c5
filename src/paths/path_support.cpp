/*
 * Carries out the steps that grid(), pathk() and paths() have in common, working mostly on global
 * state, so the order of calls matters. After `ok` from first_record() the caller reads the
 * following records in sequence and closes the restart file itself. rewrite_archive() leaves the
 * archive unit open for the caller's table, and trajectory_frame() writes to the unit that
 * open_trajectory() has opened. optimise_point() is the step that grid() and paths() repeat for
 * each point.
 */
#include "paths/path_support.h"

#include <algorithm>
#include <cmath>

#include "geometry/elemts_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "optimizers/bfgs_routines.h"
#include "optimizers/optimizers.h"
#include "optimizers/restart_file.h"
#include "results/results.h"

namespace karvo::path_support {

ScreenOff::ScreenOff(bool keep) : kept(chanel_c::iw0) {
  if (!keep) chanel_c::iw0 = -1;
}
ScreenOff::~ScreenOff() { chanel_c::iw0 = kept; }

int point_budget() {
  const int at = find_keyword(molkst_c::keywrd, " BIGCYCLES");
  return at > 0 ? nint(keyword_number(molkst_c::keywrd, at)) : 100000;
}

bool percent_moved(int done, int total, int& last) {
  const int percent = nint(static_cast<double>(100.0f * static_cast<float>(done) / static_cast<float>(total)));
  if (percent == last) return false;
  last = percent;
  return true;
}

void blank_keyword(std::string_view word, int width) {
  std::string& k = molkst_c::keywrd;
  const std::size_t at = k.find(word);
  if (at == std::string::npos) return;
  // Blanks are written over the text instead of erasing it, so the other keywords keep their
  // positions. The second bound stops a word at the very end of the line from running past it.
  for (std::size_t i = at; i < at + static_cast<std::size_t>(width) && i < k.size(); ++i) k[i] = ' ';
}

double print_factor(int line, int index) {
  // Value 1 of a line is a length and is printed as it stands. An angle of 1.5707963 on a line
  // that passes the test is printed as 90 degrees.
  return index > 1 && common_arrays_c::na(line) > 0 ? 57.29577951308232 : 1.0;
}

void open_trajectory() {
  opened_for_writing(files::open_unit(chanel_c::ixyz, trim(chanel_c::xyz_fn), "replace"), chanel_c::xyz_fn);
}

void rewrite_archive(const std::string& heading, const std::string& kind, const std::string& time_label,
                     double elapsed) {
  const int iarc = chanel_c::iarc;
  if (files::is_open(iarc)) files::close_unit(iarc);
  open_archive_unit(trim(chanel_c::archive_fn), "replace");
  files::write_line(iarc, heading);
  files::write_line(iarc, kind);
  files::write_line(iarc, "");
  wrttxt(iarc);
  files::write_line(iarc, "");
  files::write_line(iarc, time_label + fmt::F(elapsed, 10, 3));
  files::write_line(iarc, "");
}

First first_record(files::RecordReader& rec) {
  namespace rf = restart_file;
  using namespace molkst_c;
  if (!rf::open_to_restore()) return First::missing;
  // The record must have room for two ints and nvar reals, so a dump with another number of
  // variables is refused by its length alone. The reals themselves are not taken out here.
  const rf::Got got = rf::next(rec, rf::i4s(2) + rf::r8s(static_cast<std::size_t>(std::max(nvar, 0))));
  if (got == rf::Got::unreadable) {
    rf::close();
    return First::unreadable;
  }
  std::int32_t atoms = 0, orbitals = 0;
  if (got == rf::Got::ok) {
    rec.i4(atoms);
    rec.i4(orbitals);
  }
  if (got == rf::Got::ok && atoms == numat && orbitals == norbs) return First::ok;
  rf::close();
  files::write_line(chanel_c::iw, " Restart file read in does not match current data set");
  karend("Restart file read in does not match current data set");
  return First::other;
}

void trajectory_frame() {
  using namespace common_arrays_c;
  const int u = chanel_c::ixyz;
  files::write_line(u, fmt::I(molkst_c::nl_atoms, 6) + " ");
  files::write_line(u, " PATH ");
  // A first pass finds one width for all flagged atoms, starting from 15, so that the columns of a
  // frame line up.
  int w = 15;
  for (int i = 1; i <= molkst_c::numat; ++i)
    if (l_atom(i)) w = fmt::fitting_width(coord.ptr(1, i), 3, w, 5);
  for (int i = 1; i <= molkst_c::numat; ++i) {
    if (!l_atom(i)) continue;
    std::string s = "   " + fmt::A(elemts_c::elemnt(nat(i)), 2);
    for (int j = 1; j <= 3; ++j) s += fmt::F(coord(j, i), w, 5);
    files::write_line(u, s);
  }
  files::flush_unit(u);
}

void read_flepo_dump(double& elapsed) {
  // These arrays, like gd, xlast and heat below, just receive their part of the dump and are
  // dropped on return.
  Dfp9i mdfp;
  Dfp9r xdfp;
  mdfp.fill(0);
  xdfp.fill(0.0);
  const long m = std::max(3L * molkst_c::numat, static_cast<long>(molkst_c::nvar));
  Array1<double> gd, xlast;
  gd.allocate_fill(0.0, m);
  xlast.allocate_fill(0.0, m);
  double heat = 0.0;
  dfpsav(elapsed, common_arrays_c::xparam, gd, xlast, heat, mdfp, xdfp);
}

void optimise_point(bool use_ef, double& heat) {
  using common_arrays_c::xparam;
  optimise_in_own_bonding(
      [&] {
        if (use_ef)
          ef(xparam, heat);
        else
          flepo(xparam, molkst_c::nvar, heat);
      },
      heat);
}

}  // namespace karvo::path_support
