// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "paths/paths.h"

namespace karvo {

void drc(Array1<double>&, Array1<double>&) { not_available("Reaction coordinate calculation"); }

}  // namespace karvo
