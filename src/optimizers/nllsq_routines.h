// The routines of the gradient least-squares minimiser.
#pragma once

#include "modules/array.h"

namespace karvo {

using Iiium = Fixed1<int, 6>;

void locmin(int m, Array1<double>& x, int n, Array1<double>& p, double& ssq, double& alpha, Array1<double>& f,
            int& ncalls);
// mode 0 reads; 1 dumps after the TIME UP notice; any other value dumps silently.
void parsav(int mode, int& n, int& m, Array2<double>& q, Array2<double>& r, Array1<double>& g, Array1<double>& x,
            Iiium& iiium);

}  // namespace karvo
