// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "integrals/integrals.h"

namespace karvo {

void fbx() {}
void fordd() {}
void inid() {}

}  // namespace karvo
