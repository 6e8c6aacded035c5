// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {

// Real atoms and their element numbers, in geometry-line order.
void moldat(int) {
  using namespace common_arrays_c;
  molkst_c::numat = 0;
  for (int i = 1; i <= molkst_c::natoms; ++i)
    if (labels(i) != 99 && labels(i) != 107) nat(++molkst_c::numat) = labels(i);
}
void compfg(Array1<double>&, bool, double& escf, bool, Array1<double>&, bool) {
  escf = 0.0;
  not_available("The energy calculation");
}

}  // namespace karvo
