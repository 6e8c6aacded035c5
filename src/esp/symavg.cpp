// Atoms related by the point group of the molecule, for the averaging of
// fitted charges (SYMAVG).
#include <numeric>
#include <vector>

#include "esp/esp_internal.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "modules/molkst_c.h"

namespace karvo {

void equivalent_atoms(View2<const double> xyz, int n, Array2<bool>& eq) {
  eq.allocate_fill(false, n, n);
  std::vector<int> root(static_cast<std::size_t>(n) + 1);
  std::iota(root.begin(), root.end(), 0);
  auto find = [&](int a) {
    while (root[a] != a) a = root[a] = root[root[a]];
    return a;
  };
  // The detection works on a copy and leaves the group's atom maps in symmetry_c.
  Array2<double> copy(3, std::max(n, 1));
  for (int a = 1; a <= n; ++a)
    for (int k = 1; k <= 3; ++k) copy(k, a) = xyz(k, a);
  int ierr = 0;
  Mat3 r;
  molsym(copy, ierr, r);
  if (!molkst_c::karerr && ierr == 0) makopr(n, copy, ierr, r);
  if (!molkst_c::karerr && ierr == 0)
    for (int c = 2; c <= symmetry_c::nclass; ++c)
      for (int a = 1; a <= n; ++a) {
        const int b = symmetry_c::jelem(c, a);
        if (b >= 1 && b <= n) root[find(a)] = find(b);
      }
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b) eq(a, b) = find(a) == find(b);
}

void average_charges(View1<double> q, const Array2<bool>& eq, int n) {
  std::vector<double> mean(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    double s = 0.0;
    int m = 0;
    for (int j = 1; j <= n; ++j)
      if (eq(j, i)) {
        s += std::fabs(q(j));
        ++m;
      }
    mean[i] = s / m;
  }
  for (int i = 1; i <= n; ++i)
    if (q(i) != 0.0) q(i) = q(i) > 0.0 ? mean[i] : -mean[i];
}

}  // namespace karvo
