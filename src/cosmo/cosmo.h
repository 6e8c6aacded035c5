// Continuum solvation.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void cosini();
void ini_linear_cosmo();
void coscav();
void mkbmat();
void coscavz(Array2<double>& coord, Array1<int>& nat);
// Write the COSMO surface file <job>.cos.
void coswrt();

}  // namespace karvo
