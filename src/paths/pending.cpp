// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "paths/paths.h"

namespace karvo {

void react1() { not_available("Transition state location using SADDLE"); }
void grid() { not_available("Grid calculation"); }
void paths() { not_available("Path calculation"); }
void pathk() { not_available("Path calculation"); }

}  // namespace karvo
