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
// Slater-Condon radial integral R^k (eV) of the distributions (a b) and
// (c d) of four Slater functions, each given by its principal quantum
// number and exponent.
double rsc(int k, int na, double ea, int nb, double eb, int nc, double ec, int nd, double ed);

}  // namespace karvo
