// Geometry optimisation and transition states.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void flepo(Array1<double>& xparam, int nvar, double& escf);
void ef(Array1<double>& xparam, double& escf);
void lbfgs(Array1<double>& xparam, double& escf);
void nllsq();
void powsq();
// Forget the memories of the optimisers (a new run in the same process).
void reset_optimizer_state();

}  // namespace karvo
