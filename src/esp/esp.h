// Electrostatic potential and surfaces.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void esp();
void pmep();

}  // namespace karvo
