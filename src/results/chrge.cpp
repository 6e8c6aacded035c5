// Electron population of each atom from a density matrix: the sum of the
// diagonal elements over the atom's own orbitals.
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

void chrge(View1<const double> p, View1<double> q) {
  using namespace common_arrays_c;
  if (molkst_c::vorlan) {
    chrge_for_vorlan(p, q);
    return;
  }
  const int n = molkst_c::numat;
  if (n < 1) return;
  for (int i = 1; i <= n; ++i) {
    double s = 0.0;
    for (long j = nfirst(i); j <= nlast(i); ++j) s += p(j * (j + 1) / 2);
    q(i) = s;
  }
}

void chrge_for_vorlan(View1<const double> p, View1<double> q) {
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const long b = ijbo(i, i);
    double s = 0.0;
    for (long m = 1; m <= vorlan_c::iorbs(i); ++m) s += p(b + m * (m + 1) / 2);
    q(i) = s;
  }
}

}  // namespace karvo
