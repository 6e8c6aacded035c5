// Configuration interaction state.
#pragma once

#include "modules/array.h"

namespace karvo::meci_c {
inline int nmos = 0;   // molecular orbitals in the active space
inline int lab = 0;    // microstates
inline int maxci = 0;
inline Array2<int> microa, microb;   // (nmos, lab)
inline Array1<int> nalmat;
inline Array1<double> conf;
inline Array1<double> cdiag, deltap, eig, vectci, occa;
inline Array1<int> ispin, ispqr;
inline Array2<double> rjkab;   // active-space interaction integrals
}  // namespace karvo::meci_c
