// Bonding contribution of each orbital: the products of its coefficients on
// different atoms with the density elements between them.
#include <string>
#include <vector>

#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "results/print.h"
#include "results/results.h"

namespace karvo {

void molval(View2<const double> c, View1<const double> p, double rhfuhf) {
  using namespace common_arrays_c;
  const int n = molkst_c::norbs;
  // Atom of each orbital, and the density as a full matrix.
  std::vector<int> atom(n + 1, 0);
  for (int i = 1; i <= molkst_c::numat; ++i)
    for (int k = nfirst(i); k <= nlast(i); ++k) atom[k] = i;
  std::vector<double> full(static_cast<std::size_t>(n) * n);
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= k; ++l)
      full[(k - 1) + static_cast<std::size_t>(n) * (l - 1)] = full[(l - 1) + static_cast<std::size_t>(n) * (k - 1)] =
          p(ipack(k, l));
  std::string line;
  for (int m = 1; m <= n; ++m) {
    double sum = 0.0;
    for (int l = 1; l <= n; ++l) {
      const double cl = c(l, m);
      if (cl == 0.0) continue;
      const double* col = &full[static_cast<std::size_t>(n) * (l - 1)];
      double s = 0.0;
      for (int k = 1; k <= n; ++k)
        if (atom[k] != atom[l]) s += c(k, m) * col[k - 1];
      sum += s * cl;
    }
    line += fmt::F(rhfuhf * sum, 8, 4);
    if (m % 10 == 0) {
      print::out(line);
      line.clear();
    }
  }
  if (!line.empty()) print::out(line);
}

}  // namespace karvo
