// Jacobian of the Cartesian coordinates of every atom image with respect to
// a block of optimisation variables, by differences through the geometry
// converter and the symmetry constraints.
#include "geometry/geometry.h"
#include "gradients/gradients.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {
namespace {

// Image coordinates of the current geometry, in the layout of dxyz, times
// sign, added to column by column of row j of b (leading dimension n).
void add_images(View1<double> b, int n, int j, double sign) {
  using namespace common_arrays_c;
  using namespace molkst_c;
  long col = 0;
  for (int a = 1; a <= numat; ++a)
    for (int i1 = -l1u; i1 <= l1u; ++i1)
      for (int i2 = -l2u; i2 <= l2u; ++i2)
        for (int i3 = -l3u; i3 <= l3u; ++i3)
          for (int k = 1; k <= 3; ++k) {
            const double x = coord(k, a) + i1 * tvec(k, 1) + i2 * tvec(k, 2) + i3 * tvec(k, 3);
            b(j + col * n) += sign * x;
            ++col;
          }
}

void convert() {
  if (molkst_c::ndep != 0) symtry();
  gmetry(common_arrays_c::geo, common_arrays_c::coord);
}

}  // namespace

void jcarin(View1<const double> xparam, double step, bool precise, View1<double> b, int& ncol, int first, int last) {
  using namespace common_arrays_c;
  using molkst_c::nvar;
  ncol = 3 * molkst_c::numat * molkst_c::l123;
  const int n = last - first + 1;
  if (n < 1) return;
  for (long k = 1; k <= static_cast<long>(n) * ncol; ++k) b(k) = 0.0;
  for (int i = 1; i <= nvar; ++i) geo(loc(2, i), loc(1, i)) = xparam(i);
  auto entry = [&](int i) -> double& { return geo(loc(2, i), loc(1, i)); };
  for (int i = first; i <= last; ++i) {
    entry(i) = xparam(i) + step;
    convert();
    add_images(b, n, i - first + 1, 1.0);
    entry(i) = xparam(i);
  }
  if (!precise) {
    // The undisplaced geometry once, subtracted from every row.
    convert();
    for (int j = 1; j <= n; ++j) add_images(b, n, j, -1.0);
    return;
  }
  for (int i = first; i <= last; ++i) {
    entry(i) = xparam(i) - step;
    convert();
    add_images(b, n, i - first + 1, -1.0);
    entry(i) = xparam(i);
  }
}

}  // namespace karvo
