// VORLAN localized-orbital SCF.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void set_up_vorlan_arrays();
void delete_vorlan_arrays();
void picopt(int mode);
void set_up_rapid();
void density_for_vorlan(Array1<double>& p, int mode, int nocc, Array1<double>& pa);
void hcore_for_vorlan();
void iter_for_vorlan(double& elect);

}  // namespace karvo
