// Trajectory history of the dynamics code.
#pragma once

#include "modules/array.h"

namespace karvo::drc_c {
inline Array1<double> allgeo, allvel, allxyz, geo3, parref, vel3, vref0, vref, xyz3;
}  // namespace karvo::drc_c
