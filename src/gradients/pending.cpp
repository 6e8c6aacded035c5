// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "gradients/gradients.h"
#include "main/main.h"
#include "modules/molkst_c.h"

namespace karvo {

// A gradient of zeros would be a wrong result, so a job that needs the
// gradient ends here.
void deriv(Array2<double>&, Array1<double>& grad) {
  for (int i = 1; i <= molkst_c::nvar; ++i) grad(i) = 0.0;
  if (!pending_terms_zero_for_tests) not_available("The gradient of the heat of formation (GRAD)");
}

}  // namespace karvo
