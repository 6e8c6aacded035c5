// Symmetry dependences, operations, atom maps and labels.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::symmetry_c {
// Symmetry dependences.
inline Array1<double> depmul;
inline Array1<int> locpar, idepfn, locdep;
// Atom maps: jelem(operation, atom).
inline Array2<int> jelem;
inline Array1<int> ipo;
inline Array1<int> jndex;
inline Array1<std::string> namo;
}  // namespace karvo::symmetry_c
