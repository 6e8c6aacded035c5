// The SYBYL file <job>.syb and the table of Mulliken populations and charges.
#include <algorithm>
#include <string>

#include "auxfile/auxfile.h"
#include "geometry/elemts_c.h"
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
// Writes geometry, charges, frontier levels and energies to the SYBYL file and, on request, a
// Mulliken table to both that file and the normal output. mpcsyb opens the unit, stops at the
// first of its own lines that fails, and calls mpcpop while the unit is still open. mpcpop leaves
// its charges in the shared array chrg and then announces them by a message, on which the
// auxiliary file writes them.
bool syb_put(const std::string& l) { return files::write_line(chanel_c::isyb, l) == 0; }
const char* const mulliken_error = "Error writing SYBYL Mulliken population output";
}  // namespace

void mpcsyb(View1<const double> q, int ichrg, double ip, double dipole) {
  using namespace molkst_c;
  using namespace common_arrays_c;
  const int unit = chanel_c::isyb;
  // Once the unit is open, a failed line leaves through here, so the unit is closed and the error
  // reported together.
  auto fail = [&] {
    files::write_line(6, "Error writing SYBYL KARVO output");
    files::close_unit(unit);
  };
  // An old file of that name is replaced.
  if (!opened_for_writing(files::open_unit(unit, trim(chanel_c::syb_fn), "replace"), chanel_c::syb_fn)) {
    files::write_line(6, "Error writing SYBYL KARVO output");
    return;
  }
  if (!syb_put(fmt::I(1, 4) + fmt::I(numat, 4))) return fail();
  for (int i = 1; i <= numat; ++i)
    if (!syb_put(fmt::F(coord(1, i), 12, 6) + fmt::F(coord(2, i), 12, 6) + fmt::F(coord(3, i), 12, 6) +
                 fmt::F(q(i), 12, 6)))
      return fail();
  // The energies from h-1 to h+2 that exist, h the highest occupied level.
  const int h = std::max({nalpha, nbeta, nclose});
  // Limited to levels that exist: h = 4 with 6 orbitals gives 3 to 6, while h = 1 gives 1 to 3.
  const int lo = std::max(h - 1, 1), hi = std::min(h + 2, norbs);
  std::string l;
  for (int k = lo; k <= hi; ++k) l += fmt::F(eigs(k), 12, 6);
  if (!syb_put(l + "  " + fmt::I(h, 4) + "  HOMOs,LUMOs,# of occupied MOs")) return fail();
  if (!syb_put(fmt::F(escf, 12, 6) + fmt::F(ip, 12, 6) + "    HF and IP")) return fail();
  // The dipole moment of an ion depends on the choice of origin, so zero is written for a charged
  // system.
  if (ichrg != 0) dipole = 0.0;
  if (!syb_put(fmt::I(ichrg, 4) + fmt::F(dipole, 10, 3) + "  Charge,Dipole Moment")) return fail();
  mpcpop(has_keyword(" MULL") ? 1 : 0);
  files::close_unit(unit);
}

void mpcpop(int mode) {
  using namespace common_arrays_c;
  const int numat = molkst_c::numat;
  // A negative mode writes nothing to the SYBYL file, so the unit need not be open for it; the
  // table still goes to the normal output.
  if (mode >= 0 && !syb_put(fmt::I(mode, 4) + fmt::X(5) + " MULLIKEN POPULATION AND CHARGE")) {
    files::write_line(chanel_c::iw, mulliken_error);
    return;
  }
  // Allocated afresh for the current number of atoms, and before the test for mode 0, so that chrg
  // exists in that case too.
  chrg.deallocate();
  chrg.allocate(numat);
  if (mode == 0) return;
  Array1<double> pop(numat);
  for (int i = 1; i <= numat; ++i) {
    double s = 0.0;
    // j(j + 1)/2 is the diagonal element of orbital j in the packed triangle: j = 3 is element 6.
    for (long j = nfirst(i); j <= nlast(i); ++j) s += pb(j * (j + 1) / 2);
    pop(i) = s;
    // Core charge less electron population: 4 with a population of 3.8 gives 0.2.
    chrg(i) = parameters_c::tore(nat(i)) - s;
  }
  auto out = [](const std::string& l) { files::write_line(chanel_c::iw, l); };
  out("");
  out("");
  out("");
  out(std::string(8, ' ') + "MULLIKEN POPULATIONS AND CHARGES");
  out("");
  out(std::string(6, ' ') + "NO.  ATOM   POPULATION      CHARGE");
  for (int i = 1; i <= numat; ++i)
    out(std::string(5, ' ') + fmt::I(i, 4) + "   " + elemts_c::elemnt(nat(i)) + fmt::F(pop(i), 13, 6) +
        fmt::F(chrg(i), 14, 6));
  if (mode > 0) {
    // Populations then charges, two values a line.
    std::string l;
    for (int k = 1; k <= 2 * numat; ++k) {
      // One running index covers both arrays. With three atoms the lines hold populations 1 and 2,
      // then population 3 and charge 1, then charges 2 and 3.
      l += fmt::F(k <= numat ? pop(k) : chrg(k - numat), 12, 6);
      if (k % 2 == 0 || k == 2 * numat) {
        if (!syb_put(l)) {
          out(mulliken_error);
          return;
        }
        l.clear();
      }
    }
  }
  // Must stay last, since the receiver reads chrg; after a failed write above the message is not
  // sent.
  to_screen("To_file: Mulliken");
}

}  // namespace karvo
