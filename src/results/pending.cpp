// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "results/results.h"
#include "results/writmo_c.h"

namespace karvo {

void path_point() { not_available("The reaction-path point of the final print"); }

}  // namespace karvo
