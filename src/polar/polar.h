// Polarizabilities and hyperpolarizabilities.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void polar();
void static_polarizability();

}  // namespace karvo
