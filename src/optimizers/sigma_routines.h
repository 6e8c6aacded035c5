// The routines of the SIGMA gradient-norm minimiser.
#pragma once

#include "modules/array.h"

namespace karvo {

// The point of lowest gradient norm along s from x; funct holds the heat of
// x on entry and of the point returned on exit.
void search(Array1<double>& x, double& alpha, const Array1<double>& s, int n, double& gmin, double& funct, double& amin,
            double& anext);
// The matrix of gradient derivatives h, the gradient of the best point gmin,
// the packed work matrix b, the matrix row reached iloop and the scaling
// matrix p.  ipow(9) 0 restores; 1 (time up) and 3 (the cycle limit, said
// by the caller) write a final dump with its report; other values a
// periodic dump.
void powsav(Array2<double>& h, Array1<double>& gmin, Array1<double>& xparam, Array1<double>& b, int& iloop,
            Array2<double>& p, Fixed1<int, 9>& ipow);

}  // namespace karvo
