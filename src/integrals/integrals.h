// NDDO integrals.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Factorial tables of the integral code.
void fbx();
// Tables of the d-orbital integral code.
void fordd();
// One-centre two-electron terms of the d-orbital elements, after the
// derived parameters.
void inid();

}  // namespace karvo
