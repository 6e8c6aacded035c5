// Pair weights for the annihilation, and the extrapolation and damping of
// the VORLAN density.
#include <algorithm>
#include <cmath>

#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

// Reduces each stored pair block of f to its sum of squares, written over the first element of the
// same block in p; the block's other elements stay as they were. cnvgz adjusts p in place and
// keeps its history in pold and p1, so those arrays must come back unchanged on the next call.
void eimp() {
  using common_arrays_c::f;
  using common_arrays_c::p;
  using vorlan_c::iorbs;
  const NearPartners& near = near_atom_index();
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int q = near.start[i]; q < near.start[i + 1] && near.atoms[q] < i; ++q) {
      const int j = near.atoms[q];
      const long o = ijbo(i, j), n = static_cast<long>(iorbs(i)) * iorbs(j);
      if (o < 0 || n == 0) continue;
      double sum = 0.0;
      for (long k = o + 1; k <= o + n; ++k) sum += f(k) * f(k);
      p(o + 1) = sum;
    }
}

void cnvgz(Array1<double>& p, Array1<double>& pold, Array1<double>& p1, Array1<double>& p2, Array1<double>& p3,
           int niter, const Array1<int>& idiag) {
  const int norbs = molkst_c::norbs, mpack = molkst_c::mpack;
  for (int k = 1; k <= norbs; ++k) {
    p3(k) = p(idiag(k));
    p2(k) = pold(idiag(k));
  }
  double pmax = 0.0;
  for (int k = 1; k <= mpack; ++k) pmax = std::max(pmax, std::fabs(p(k) - pold(k)));
  // Taken before any extrapolation or damping, so it measures the raw change.
  vorlan_c::pmax = pmax;
  if (vorlan_c::use_three_point_extrap) {
    if (niter % 3 == 0) {
      double a = 0.0, b = 0.0;
      for (int k = 1; k <= norbs; ++k) {
        a += (p3(k) - p2(k)) * (p3(k) - p2(k));
        b += (p3(k) - 2.0 * p2(k) + p1(k)) * (p3(k) - 2.0 * p2(k) + p1(k));
      }
      // The bound keeps w below 10; a = 4, b = 1 gives w = 2, adding twice the last change.
      if (b > 0.0 && a < 100.0 * b) {
        const double w = std::sqrt(a / b);
        for (int k = 1; k <= mpack; ++k) p(k) += w * (p(k) - pold(k));
      }
    }
    if (niter > 3 && pmax > 0.05)
      for (int k = 1; k <= norbs; ++k) {
        const double d = p3(k) - p2(k);
        // Replaces any extrapolated value: from 1.00 to 1.20 becomes 1.05.
        if (std::fabs(d) > 0.05) p(idiag(k)) = std::clamp(p2(k) + std::copysign(0.05, d), 0.0, 2.0);
      }
  }
  // Next call, p2 reads the adjusted density saved below, one step after p1.
  for (int k = 1; k <= norbs; ++k) p1(k) = p2(k);
  for (int k = 1; k <= mpack; ++k) pold(k) = p(k);
}

}  // namespace karvo
