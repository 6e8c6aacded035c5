// The routines of the gradient least-squares minimiser.
#pragma once

#include "modules/array.h"

namespace karvo {

using Iiium = Fixed1<int, 6>;

// The point of least sum of squares of the gradient along p from x; on
// exit x, ssq, f (its gradient), alpha (its step) and escf (its heat) are
// those of the best point tried.
void locmin(int m, Array1<double>& x, int n, Array1<double>& p, double& ssq, double& alpha, Array1<double>& f,
            int& ncalls);
// mode 0 reads; 1 (time up) and 3 (the cycle limit, said by the caller)
// dump with the notice and the geometry; any other value dumps silently.
void parsav(int mode, int& n, int& m, Array2<double>& q, Array2<double>& r, Array1<double>& g, Array1<double>& x,
            Iiium& iiium);

}  // namespace karvo
