// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "optimizers/optimizers.h"

namespace karvo {

void powsq() { not_available("Transition state refinement using SIGMA"); }

}  // namespace karvo
