// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "polar/reorient.h"

namespace karvo {

// Principal axes belong to the vibrational code; until it provides them the
// molecule keeps its orientation (unit rotation, coordinates unmoved).
void axis(double&, double&, double&, Fixed2<double, 3, 3>& rot) {
  rot.fill(0.0);
  for (int k = 1; k <= 3; ++k) rot(k, k) = 1.0;
}

}  // namespace karvo
