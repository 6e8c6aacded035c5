// State of the POLAR job shared by its solvers and tensor routines: the
// photon energy of the response being computed and the average
// polarizability of the last first-order solution.
//
// Response matrices are square norbs x norbs arrays over the molecular
// orbitals, column by column, neither packed nor symmetrised; orbitals
// 1..nclose are occupied.  They pass between routines only through the
// numbered records of the scratch file (openda, dawrit, daread).
#pragma once

#include "modules/array.h"

namespace karvo::polar_c {

inline double omega = 0.0;   // photon energy, eV; 0 for static quantities
inline double alpavg = 0.0;  // isotropic average polarizability, a.u.
// allalp(e, d): dipole response along e to a field along d, a.u., of the
// last first-order solution.
inline Fixed2<double, 3, 3> allalp;

}  // namespace karvo::polar_c
