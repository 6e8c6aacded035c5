// The routines of the BFGS optimiser.
#pragma once

#include "modules/array.h"

namespace karvo {

using Dfp9i = Fixed1<int, 9>;
using Dfp9r = Fixed1<double, 9>;

// mdfp(9) 0 restores the record, 1 (final) or 2 (periodic) writes it.
void dfpsav(double& totime, Array1<double>& xparam, Array1<double>& gd, Array1<double>& xlast, double& funct,
            Dfp9i& mdfp, Dfp9r& xdfp);
void linmin(Array1<double>& xparam, double& alpha, Array1<double>& pvect, int nvar, double& funct, bool& okf, int& ic,
            double dott);
// b = a, d = c, s = t, y(1..n) = x(1..n).
void exchng(double a, double& b, double c, double& d, const Array1<double>& x, Array1<double>& y, double t, double& s,
            int n);

}  // namespace karvo
