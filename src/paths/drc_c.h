// Trajectory history of the dynamics code: the last three points of a DRC
// or IRC run (slot 1 the newest, slot 3 the oldest) and, per coordinate,
// the parabola a + b t + c t^2 through them (index 1, 2, 3).  Kept by the
// print control, which allocates it at its first call of a calculation.
#pragma once

#include "modules/array.h"

namespace karvo::drc_c {
// (3, 3 numat): internal coordinates (Angstrom, degrees), Cartesian
// coordinates and stored velocities of the last three points.
inline Array2<double> allgeo, allxyz, allvel;
// (3, 3 numat): parabola coefficients of the same.
inline Array2<double> geo3, xyz3, vel3;
// (3 numat): coordinates and velocities at the first call, and the
// velocities at the last potential-energy minimum.
inline Array1<double> parref, vref0, vref;
// (3, numat): net atomic charges of the last three points.
inline Array2<double> allchg;
// Raised by the driver whenever the bonding that the heat reads changes
// from one computed point to the next.
inline int bonding_made = 0;
}  // namespace karvo::drc_c
