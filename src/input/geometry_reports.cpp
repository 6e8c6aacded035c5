// Reports of a data set after its geometry has been read: the keyword and
// title lines, the check of the optimisation flags, the log file, the
// geometry table, isotopes, the Cartesian coordinates, and the pKa check;
// and at its end the archive channel of a geometry-only job and the table
// of Cartesian coordinates.
#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace common_arrays_c;
using elemts_c::elemnt;
using fmt::F;
using fmt::I;

const std::string pad10(10, ' ');

bool real_atom(int label) { return label != 99 && label != 107; }

// Element symbol of a geometry line ("??" for a number outside the table).
std::string symbol(int label) { return label >= 1 && label <= 107 ? elemnt(label) : std::string("??"); }

void isotopes() {
  bool first = true;
  for (int i = 1, k = 0; i <= natoms; ++i) {
    const int label = labels(i);
    if (!real_atom(label)) continue;
    ++k;
    if (label < 1 || label > 107 || std::fabs(atmass(k) - parameters_c::ams(label)) <= 0.001) continue;
    if (first) {
      put("");
      put(std::string(30, ' ') + "  Isotopes Used");
      put("");
      first = false;
    }
    put("              Atom:" + I(i, 5) + " " + symbol(label) + "  Default mass" + F(parameters_c::ams(label), 8, 4) +
        ",  mass used:" + F(atmass(k), 8, 4) + " amu");
  }
}

// PKA needs a hydrogen atom within 1.3 Angstrom of an oxygen atom.
void pka_check() {
  if (!has_keyword(" PKA")) return;
  for (int i = 1, ki = 0; i <= natoms; ++i) {
    if (!real_atom(labels(i))) continue;
    ++ki;
    if (labels(i) != 1) continue;
    for (int j = 1, kj = 0; j <= natoms; ++j) {
      if (!real_atom(labels(j))) continue;
      ++kj;
      if (labels(j) != 8) continue;
      double r2 = 0.0;
      for (int l = 1; l <= 3; ++l) r2 += (coord(l, ki) - coord(l, kj)) * (coord(l, ki) - coord(l, kj));
      if (r2 < 1.69) return;
    }
  }
  put("");
  put(pad10 + "A request was made to print the pKa values for this system,");
  put(pad10 + "but there are no hydrogen atoms attached to an oxygen atom,");
  put(pad10 + "so the pKa calculation cannot be completed.");
  put("");
  karend(" No '-O-H' groups found.  pKa cannot be calculated");
}

void open_log() {
  using chanel_c::ilog;
  const std::string name = trim(chanel_c::log_fn);
  // a log already open on this file goes on where it is
  if (!files::is_open(ilog) || files::unit_name(ilog) != name)
    opened_for_writing(files::open_unit(ilog, name, "unknown"), name);
  wrttxt(ilog);
}

}  // namespace

void geometry_reports() {
  wrttxt(chanel_c::iw);
  flag_consistency();
  if (has_keyword(" LOG")) open_log();
  geout(1);
  put(" ");
  isotopes();
  gmetry(geo, coord);
  if (karerr) return;  // coord is incomplete
  pka_check();
}

void closing_checks() {
  if (has_keyword(" 0SCF") || has_keyword(" RESEQ")) {
    if (files::is_open(chanel_c::iarc)) files::close_unit(chanel_c::iarc);
    if (has_keyword("PDBOUT")) {
      std::string name = trim(chanel_c::archive_fn);
      if (name.size() >= 3) chanel_c::archive_fn = fixed(name.substr(0, name.size() - 3) + "pdb", 241);
    }
  }
  if (has_keyword(" NOXYZ")) return;
  put("");
  put("");
  put(pad10 + "CARTESIAN COORDINATES ");
  put("");
  long reals = 0;
  for (int i = 1; i <= natoms; ++i)
    if (real_atom(labels(i))) ++reals;
  const int w = fmt::fitting_width(coord.data(), std::min(3 * reals, static_cast<long>(coord.size())), 10, 4);
  const std::string gap(static_cast<std::size_t>(w - 1), ' ');
  put("    NO." + std::string(7, ' ') + "ATOM" + gap + "X" + gap + "Y" + gap + "Z");
  put("");
  for (int i = 1, k = 0; i <= natoms; ++i) {
    if (!real_atom(labels(i))) continue;
    ++k;
    if (l_atom.allocated() && i <= l_atom.extent(1) && !l_atom(i)) continue;
    put(I(k, 6) + std::string(8, ' ') + symbol(labels(i)) + "    " + F(coord(1, k), w, 4) + F(coord(2, k), w, 4) +
        F(coord(3, k), w, 4));
  }
}

}  // namespace karvo
