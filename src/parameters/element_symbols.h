// Element symbols of the external parameter files and of the
// "Parameters used" table: upper case, left-justified in two characters
// ("H ", "HE", ..., "BK", "MI" for 98, "XX" for 99, "FM" for 100, "MD" for
// 101, then "CB", "++", "+ ", "--", "- ", "TV").
#pragma once

#include <string>

#include "geometry/elemts_c.h"
#include "modules/array.h"
#include "modules/text.h"

namespace karvo {

inline const Fixed1<std::string, 107> parameter_symbols = [] {
  Fixed1<std::string, 107> t;
  for (int e = 1; e <= 107; ++e) t(e) = fixed(upper(trim_both(elemts_c::elemnt(e))), 2);
  t(100) = "FM";
  t(101) = "MD";
  return t;
}();

}  // namespace karvo
