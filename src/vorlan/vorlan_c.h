// State of the localized-orbital SCF read by other subsystems.
#pragma once

#include "modules/array.h"

namespace karvo::vorlan_c {
inline int nres = 0;
inline bool rapid = false;
}  // namespace karvo::vorlan_c
