// Results read by the auxiliary-file writer: vibrations and the dipole.
#pragma once

#include "modules/array.h"

namespace karvo::to_screen_c {
// Normal modes, 3 numat components each, one mode after another.
inline Array1<double> cnorml;
// Dipole: columns point charge, hybridisation, sum; rows x, y, z (debye), length.
inline Fixed2<double, 4, 3> dip;
// Per normal mode: frequency (cm-1), reduced (column 1) and effective mass
// (column 2, amu), travel (Angstrom), transition dipole (electrons).
inline Array1<double> freq;
inline Array2<double> redmas;
inline Array1<double> travel;
inline Array1<double> dipt;
// Rotational constants (cm-1) and principal moments of inertia (1e-40 g cm2).
inline Fixed1<double, 3> rot;
inline Fixed1<double, 3> xyzmom;
// Stretch, bend and torsion force constants of each geometry line (mdyn/Angstrom).
inline Array2<double> fcint;
}  // namespace karvo::to_screen_c
