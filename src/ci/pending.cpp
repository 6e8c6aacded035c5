// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "ci/ci.h"

namespace karvo {

double meci() { return 0.0; }
void mecip() {}

}  // namespace karvo
