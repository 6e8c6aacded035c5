// Results read by the auxiliary-file writer: vibrations and the dipole.
#pragma once

#include "modules/array.h"

namespace karvo::to_screen_c {
// Normal modes, one per column (nvar x nvar): 3 numat components each, one
// mode after another.
inline Array1<double> cnorml;
// Per mode: frequency in cm-1 (imaginary ones negative), amplitude in
// Angstrom, transition dipole; reduced and effective mass (nvar x 2), amu.
inline Array1<double> freq, travel, dipt;
inline Array2<double> redmas;
// Rotational constants in cm-1 (largest first) and principal moments in
// 10^-40 g cm^2 (smallest first).
inline Fixed1<double, 3> rot, xyzmom;
// Force constants over the data set's coordinates (3, natoms), present
// only while they are handed to the writer.
inline Array2<double> fcint;
// Dipole: columns point charge, hybridisation, sum; rows x, y, z (debye), length.
inline Fixed2<double, 4, 3> dip;
}  // namespace karvo::to_screen_c
