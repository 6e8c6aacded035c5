// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "auxfile/auxfile.h"
#include "geometry/elemts_c.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "main/main.h"

namespace karvo {

namespace {
// The writer is not built: say so once per run instead of ignoring AUX.
void aux_note() {
  static bool said = false;
  if (said || !files::is_open(chanel_c::iw)) return;
  said = true;
  files::write_line(chanel_c::iw, " The auxiliary file (AUX) is not available in this version of KARVO; it is not written.");
}
}  // namespace

void current_version(std::string_view) { aux_note(); }
void version0(std::string_view) { aux_note(); }
void mpcsyb(View1<const double>, int, double, double) { not_available("The SYBYL file (SYBYL)"); }
// The table of Mulliken populations and charges from the population matrix
// that the Mulliken analysis leaves in pb; the SYBYL block is not written.
void mpcpop(int mode) {
  using namespace common_arrays_c;
  const int numat = molkst_c::numat;
  chrg.deallocate();
  chrg.allocate(numat);
  if (mode == 0) return;
  Array1<double> pop(numat);
  for (int i = 1; i <= numat; ++i) {
    double s = 0.0;
    for (long j = nfirst(i); j <= nlast(i); ++j) s += pb(j * (j + 1) / 2);
    pop(i) = s;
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
  to_screen("To_file: Mulliken");
}

}  // namespace karvo
