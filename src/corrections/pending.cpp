// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "corrections/corrections.h"
#include "main/main.h"

namespace karvo {

// Called only for methods that carry the term; without it their energies
// would be wrong, so the job ends.
void h_bond_correction(double& energy, int) {
  energy = 0.0;
  if (!pending_terms_zero_for_tests) not_available("The dispersion and hydrogen-bond corrections (PM6-D, PM6-H and PM7 terms)");
}

}  // namespace karvo
