// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "gradients/gradients.h"
#include "modules/molkst_c.h"

namespace karvo {

void deriv(Array2<double>&, Array1<double>& grad) {
  for (int i = 1; i <= molkst_c::nvar; ++i) grad(i) = 0.0;
}

}  // namespace karvo
