// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "corrections/corrections.h"

namespace karvo {

double c_triple_bond_c() { return 0.0; }
void h_bond_correction(double& energy, int) { energy = 0.0; }
double nsp2_correction() { return 0.0; }
double si_o_h_correction() { return 0.0; }

}  // namespace karvo
