// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "cosmo/cosmo.h"
#include "main/main.h"

namespace karvo {

void ini_linear_cosmo() {}
void coscavz(Array2<double>&, Array1<int>&) {}
void addnucz() {}
void addfckz() {}

}  // namespace karvo
