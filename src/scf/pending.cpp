// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "main/main.h"
#include "scf/scf.h"

namespace karvo {

void hcore() {}
void iter(double& ee, bool, bool) { ee = 0.0; }
void den_in_out(int) { not_available("Reading the density file"); }
void fock2_release() {}

}  // namespace karvo
