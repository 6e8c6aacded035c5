// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "polar/polar.h"

namespace karvo {

void polar() { not_available("POLAR"); }
void static_polarizability() { not_available("STATIC"); }

}  // namespace karvo
