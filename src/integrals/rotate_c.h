// Core integrals kept for the derivative code.
#pragma once

#include "modules/array.h"

namespace karvo::rotate_c {
// ccore(k, 1): the sp core integrals of the first atom's distributions with
// the second atom's core, ccore(k, 2) the converse (eV).
inline Fixed2<double, 4, 2> ccore;
}  // namespace karvo::rotate_c
