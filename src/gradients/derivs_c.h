// Work arrays of the gradient code.
#pragma once

#include "modules/array.h"

namespace karvo::derivs_c {
inline Array1<double> ab, aidref, b, fb, fmat, hmat, wmat, work2;
}  // namespace karvo::derivs_c
