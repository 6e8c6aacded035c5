// Stored densities of the SCF convergence aids.
#pragma once

#include "modules/array.h"

namespace karvo::iter_c {
inline Array1<double> pold, pold2, pold3, pbold, pbold2, pbold3;
}  // namespace karvo::iter_c
