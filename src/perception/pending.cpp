// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include <vector>

#include "main/main.h"
#include "perception/perception.h"

namespace karvo {

void site(const bool[8]) { not_available("The ionisation of residues (SITE)"); }

}  // namespace karvo
