// Configuration interaction.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// C.I. energy correction; with numat = 0 only releases its arrays.
double meci();

// Replace the shared density by that of the chosen C.I. state.
void mecip();

}  // namespace karvo
