// State of the eigenvector-following optimiser.
#pragma once

#include "modules/array.h"

namespace karvo::ef_c {
inline int nstep = 0;
inline Array1<double> bmat, d, hess, hessc, oldf, oldhss, oldu, pmat, u, uc, vmode;
}  // namespace karvo::ef_c
