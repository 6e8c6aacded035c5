// Dispersion and hydrogen-bond corrections.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Bond-specific corrections (kcal/mol): 6 per two-coordinate carbon
// triple-bonded to carbon; the nitrogen planarity term and its value for one
// centre (nitrogen i bonded to j, k, l); the Si-O-H angle term and its value
// for one centre.
double c_triple_bond_c();
double nsp2_atom_correction(View2<const double> xyz, int i, int j, int k, int l);
double si_o_h_bond_correction(View2<const double> xyz, int s, int o, int h);
// Dispersion and hydrogen-bond correction of the PM6-D/H variants and PM7.
void h_bond_correction(double& energy, int mode);
double nsp2_correction();
double si_o_h_correction();

}  // namespace karvo
