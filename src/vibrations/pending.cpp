// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "vibrations/vibrations.h"

namespace karvo {

void force() { not_available("Force constant calculation"); }

}  // namespace karvo
