// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"

namespace karvo {

void moldat(int) {}
void compfg(Array1<double>&, bool, double& escf, bool, Array1<double>&, bool) {
  escf = 0.0;
  not_available("The energy calculation");
}

}  // namespace karvo
