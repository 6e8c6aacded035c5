// Conventional SCF.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// One-electron matrix, two-electron integrals and nuclear repulsion.
void hcore();
// SCF iteration; returns the electronic energy (eV) in ee.
void iter(double& ee, bool fulscf, bool rand);
// Density file: mode 0 reads <job>.den into p, pa, pb.
void den_in_out(int mode);
// Release the work arrays that the Fock-matrix builder keeps between calls.
void fock2_release();

}  // namespace karvo
