// Literature references of the parameter sets: one line per element number
// and method column (1 MNDO, 2 PM6 sparkle lanthanides, 3 AM1, 4 PM3,
// 5 MNDO-d, 6 RM1, 7 PM7).  A defined line begins with a blank; an element
// without a reference under a method has an empty entry.  refer() changes
// the table while it runs (dummy-atom line, MNDO-d entries taken from MNDO).
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::journal_references_c {

extern Fixed2<std::string, 107, 7> allref;

// Length of a reference line.
inline constexpr std::size_t ref_length = 100;

}  // namespace karvo::journal_references_c
