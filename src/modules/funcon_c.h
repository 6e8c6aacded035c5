// Physical constants in use, one column of conref_c::fpcref.
#pragma once

#include "modules/array.h"

namespace karvo::funcon_c {
// 1 electron charge (1e-19 C), 2 e^2/(4 pi eps0) (eV A), 3 Bohr radius (A),
// 4 Hartree (eV), 5 gas constant (cal/(K mol)), 6 Planck (erg s),
// 7 Boltzmann (erg/K), 8 speed of light (cm/s), 9 eV to kcal/mol,
// 10 Avogadro (1/mol).
inline Fixed1<double, 10> fpc;
}  // namespace karvo::funcon_c
