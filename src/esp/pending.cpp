// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "esp/esp.h"
#include "main/main.h"

namespace karvo {

void pmep() { not_available("PMEP"); }

}  // namespace karvo
