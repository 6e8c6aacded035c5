// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "auxfile/auxfile.h"
#include "main/main.h"

namespace karvo {

void current_version(std::string_view) {}
void version0(std::string_view) {}
void mpcsyb(View1<const double>, int, double, double) { not_available("The SYBYL file (SYBYL)"); }
void mpcpop(int) {}

}  // namespace karvo
