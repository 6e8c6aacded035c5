// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "ci/ci.h"
#include "main/main.h"
#include "modules/molkst_c.h"

namespace karvo {

// Without the configuration interaction an open-shell RHF (half-electron)
// or C.I. energy would lack its correction, so such a job ends here; the
// release call (numat = 0) has nothing to release.
double meci() {
  if (molkst_c::numat > 0 && !pending_terms_zero_for_tests) not_available("Configuration interaction (open-shell RHF and C.I. energies)");
  return 0.0;
}
void mecip() {}

}  // namespace karvo
