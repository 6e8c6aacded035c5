// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "auxfile/auxfile.h"

namespace karvo {

void current_version(std::string_view) {}
void version0(std::string_view) {}

}  // namespace karvo
