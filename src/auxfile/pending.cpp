// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "auxfile/auxfile.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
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
void mpcpop(int) {}

}  // namespace karvo
