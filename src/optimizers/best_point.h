// The best point an optimiser has met so far: its variables, gradient and the
// atoms' third connections, with the heat and gradient norm there, so that a
// run that ends worse than it was can go back to it.
#pragma once

#include "modules/array.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {

struct BestPoint {
  double heat = 1.0e10, gnorm = 1.0e10;
  Array1<double> x, g;
  Array1<int> nc;

  // Space for n variables; throws std::bad_alloc as the allocation does.
  void allocate(int n) {
    x.allocate_fill(0.0, n);
    g.allocate_fill(0.0, n);
    nc.allocate_fill(0, molkst_c::natoms);
  }
  void keep(double heat_now, const Array1<double>& xparam, int n) {
    heat = heat_now;
    gnorm = molkst_c::gnorm;
    for (int i = 1; i <= n; ++i) {
      x(i) = xparam(i);
      g(i) = common_arrays_c::grad(i);
    }
    for (int i = 1; i <= molkst_c::natoms; ++i) nc(i) = common_arrays_c::nc(i);
  }
  void restore(double& heat_now, Array1<double>& xparam, int n) const {
    heat_now = heat;
    molkst_c::gnorm = gnorm;
    for (int i = 1; i <= n; ++i) {
      xparam(i) = x(i);
      common_arrays_c::grad(i) = g(i);
    }
    for (int i = 1; i <= molkst_c::natoms; ++i) common_arrays_c::nc(i) = nc(i);
  }
};

}  // namespace karvo
