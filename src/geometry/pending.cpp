// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "geometry/geometry.h"

namespace karvo {

void geout(int) {}
void geoutg(int) {}
void pdbout(int) {}

}  // namespace karvo
