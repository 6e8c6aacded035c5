// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "geometry/geometry.h"
#include "geometry/symmetry.h"
#include "main/main.h"

namespace karvo {

double snapth(double theta) {
  not_available("SNAP");
  return theta;
}

}  // namespace karvo
