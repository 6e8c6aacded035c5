// Dispersion and hydrogen-bond corrections.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

double c_triple_bond_c();
void h_bond_correction(double& energy, int mode);
double nsp2_correction();
double si_o_h_correction();

}  // namespace karvo
