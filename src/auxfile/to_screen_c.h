// Results read by the auxiliary-file writer: vibrations and the dipole.
#pragma once

#include "modules/array.h"

namespace karvo::to_screen_c {
inline Array1<double> cnorml;
// Dipole: columns point charge, hybridisation, sum; rows x, y, z (debye), length.
inline Fixed2<double, 4, 3> dip;
}  // namespace karvo::to_screen_c
