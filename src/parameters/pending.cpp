// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "modules/conref_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "parameters/parameters.h"

namespace karvo {

void switch_() {
  int col = (index(molkst_c::keywrd, " OLDFPC") > 0 || index(molkst_c::keywrd, " MNDOD") > 0) ? 2 : 1;
  for (int k = 1; k <= 10; ++k) funcon_c::fpc(k) = conref_c::fpcref(col, k);
}
void datin(int) { not_available("Reading external parameter files"); }
void calpar() {}
void refer() {}
void prtpar() {}
double xfac_value() { return 0.0; }
void write_paras_used(int) {}

}  // namespace karvo
