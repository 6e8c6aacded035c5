// The routines of the BFGS optimiser.
#pragma once

#include "modules/array.h"

namespace karvo {

using Dfp9i = Fixed1<int, 9>;
using Dfp9r = Fixed1<double, 9>;

// mdfp(9) 0 restores the record, 1 (final, at the time limit), 3 (final, at
// the cycle limit) or 2 (periodic) writes it.
void dfpsav(double& totime, Array1<double>& xparam, Array1<double>& gd, Array1<double>& xlast, double& funct,
            Dfp9i& mdfp, Dfp9r& xdfp);
void linmin(Array1<double>& xparam, double& alpha, Array1<double>& pvect, int nvar, double& funct, bool& okf, int& ic,
            double dott);
// b = a, d = c, s = t, y(1..n) = x(1..n).
void exchng(double a, double& b, double c, double& d, const Array1<double>& x, Array1<double>& y, double t, double& s,
            int n);

// The labels of three points (slots 1 to 3 of a) in ascending order of
// their abscissae.
inline void sort_labels(const double* a, int& left, int& center, int& right) {
  int lab[3] = {1, 2, 3};
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (a[lab[j]] < a[lab[i]]) {
        const int t = lab[i];
        lab[i] = lab[j];
        lab[j] = t;
      }
  left = lab[0];
  center = lab[1];
  right = lab[2];
}

}  // namespace karvo
