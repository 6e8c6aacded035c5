// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "perception/perception.h"

namespace karvo {

void geochk() {}

}  // namespace karvo
