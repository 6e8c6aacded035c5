// Energy gradients.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Gradient of the heat of formation with respect to the nvar variables.
void deriv(Array2<double>& geo, Array1<double>& grad);

}  // namespace karvo
