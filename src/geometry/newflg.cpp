// NEWGEO: the backbone atoms of a protein in internal coordinates (carbon
// and nitrogen atoms marked "*" in column 12 of their labels) become
// Cartesian atoms.
#include "geometry/geometry.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"

namespace karvo {

// Switches the chosen atoms in place, taking their positions from coord, which must already match
// the current geometry. Two checks come first and return before anything is changed.
void newflg() {
  using namespace molkst_c;
  using namespace common_arrays_c;
  const int iw = chanel_c::iw;
  // One index i serves both geo and coord below, which holds only while no dummy atom shifts the
  // numbering.
  if (numat != natoms) {
    files::write_line(iw, fmt::ld("NEWGEO CAN ONLY BE USED IF THERE ARE NO DUMMY ATOMS, OR IF 'RESEQ' IS USED"));
    karend("NEWGEO cannot be used here");
    return;
  }
  bool internal = false;
  for (int i = 1; i <= numat; ++i)
    if (na(i) != 0) internal = true;
  if (!internal) {
    files::write_line(iw, "");
    files::write_line(iw, "   There is a bug in VORLAN.  For unknown reasons,");
    files::write_line(iw, "   NEWGEO cannot be used here. (All the coordinates are Cartesian already!");
    karend("There is a bug in VORLAN");
    return;
  }
  int converted = 0;
  for (int i = 1; i <= numat; ++i) {
    // The size test comes first so that short labels are skipped, not read past their end.
    if (txtatm(i).size() < 12 || txtatm(i)[11] != '*' || (nat(i) != 6 && nat(i) != 7)) continue;
    na(i) = nb(i) = nc(i) = 0;
    for (int j = 1; j <= 3; ++j) geo(j, i) = coord(j, i);
    ++converted;
  }
  // Converted atoms now hold x, y, z in geo, so the variables are reloaded; loc(1,k)=5 and
  // loc(2,k)=2 pick geo(2,5).
  for (int k = 1; k <= nvar; ++k) xparam(k) = geo(loc(2, k), loc(1, k));
  if (converted == 0) files::write_line(iw, fmt::ld("WARNING!  NO BACKBONE ATOMS IDENTIFIED"));
}

}  // namespace karvo
