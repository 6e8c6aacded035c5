// Vibrational results read by the auxiliary-file writer.
#pragma once

#include "modules/array.h"

namespace karvo::to_screen_c {
inline Array1<double> cnorml;
}  // namespace karvo::to_screen_c
