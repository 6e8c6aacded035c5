// The heat change over a step as the gradients at its two ends measure it.
#pragma once

#include "modules/array.h"

namespace karvo {

// The trapezoid rule along the step d from the point with gradient g0 to the
// point with gradient g1: exact for a quadratic heat.  In a solvent the heat
// itself also steps where the cavity's make-up changes between the two
// points (a segment more or less on an atom moves it by up to some tenths of
// a kcal/mol for a move of 1e-5 A), while this change does not; the
// optimisers judge their steps in a solvent by it.
inline double measured_change(const Array1<double>& g0, const Array1<double>& g1, const Array1<double>& d, int n) {
  double t = 0.0;
  for (int i = 1; i <= n; ++i) t += (g0(i) + g1(i)) * d(i);
  return 0.5 * t;
}

}  // namespace karvo
