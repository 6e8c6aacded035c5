// Reference table of the physical constants: fpcref(1, k) current value,
// fpcref(2, k) the older value (1998 CODATA and the older set).
#pragma once

#include "modules/array.h"

namespace karvo::conref_c {
inline const Fixed2<double, 2, 10> fpcref = [] {
  Fixed2<double, 2, 10> t;
  const double cur[10] = {1.602176462,  14.399643,      0.5291772083, 27.2113834, 1.9872065,
                          6.6260755e-27, 1.3806503e-16, 29979245800.0, 23.060529, 6.0221367e+23};
  const double old[10] = {1.60217733, 14.399,    0.529167,      27.21,  1.98726,
                          6.626e-27,  1.3807e-16, 29977600000.0, 23.061, 6.02205e+23};
  for (int k = 1; k <= 10; ++k) {
    t(1, k) = cur[k - 1];
    t(2, k) = old[k - 1];
  }
  return t;
}();
}  // namespace karvo::conref_c
