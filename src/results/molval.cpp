// Bonding contribution of each orbital: the products of its coefficients on
// different atoms with the density elements between them.
#include <string>
#include <vector>

#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"
#include "results/print.h"
#include "results/results.h"

namespace karvo {

void molval(View2<const double> c, View1<const double> p, double rhfuhf) {
  using namespace common_arrays_c;
  const int n = molkst_c::norbs;
  // The whole quadratic form c^T P c of each orbital, less the blocks of
  // the atoms with themselves.
  Array2<double> full(n, n), pc(n, n);
  for (int k = 1; k <= n; ++k)
    for (int l = 1; l <= k; ++l) full(k, l) = full(l, k) = p(ipack(k, l));
  mxm(full, n, View1<const double>(c.data(), static_cast<long>(n) * n), n, pc, n);
  std::string line;
  for (int m = 1; m <= n; ++m) {
    double sum = 0.0;
    for (int k = 1; k <= n; ++k) sum += c(k, m) * pc(k, m);
    for (int a = 1; a <= molkst_c::numat; ++a)
      for (int k = nfirst(a); k <= nlast(a); ++k)
        for (int l = nfirst(a); l <= nlast(a); ++l) sum -= c(k, m) * full(k, l) * c(l, m);
    line += fmt::F(rhfuhf * sum, 8, 4);
    if (m % 10 == 0) {
      print::out(line);
      line.clear();
    }
  }
  if (!line.empty()) print::out(line);
}

}  // namespace karvo
