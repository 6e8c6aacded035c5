// Jacobian of the Cartesian coordinates of every atom image with respect to
// a block of optimisation variables, by differences through the geometry
// converter and the symmetry constraints; for plain Cartesian variables, the
// product with dxyz from the one nonzero entry of each row.
#include <cmath>
#include <vector>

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

bool cartesian_variables(View1<const double> xparam, View1<const double> dxyz) {
  using namespace common_arrays_c;
  using namespace molkst_c;
  // gmetry: the path step rescales the whole geometry; an internal line
  // (na > 0, atom 2 with na = 1 included) places atoms from others; dummy
  // atoms shift the numbering of coord; element 107 lines are vectors.
  if (ndep != 0 || l123 != 1 || l1u != 0 || l2u != 0 || l3u != 0 || id != 0) return false;
  if (natoms < 1 || numat != natoms || nvar < 1 || std::fabs(molkst_c::step) > 1e-4) return false;
  for (int a = 1; a <= natoms; ++a) {
    if (na(a) != 0 || labels(a) == 99 || labels(a) == 107) return false;
    for (int k = 1; k <= 3; ++k)
      if (!std::isfinite(geo(k, a))) return false;
  }
  // add_images adds 0 times each vector: a zero only when it is finite.
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 3; ++k)
      if (!std::isfinite(tvec(k, j))) return false;
  for (long c = 1; c <= 3L * numat; ++c)
    if (!std::isfinite(dxyz(c))) return false;
  std::vector<char> seen(static_cast<std::size_t>(3L * natoms), 0);
  for (int i = 1; i <= nvar; ++i) {
    const int a = loc(1, i), k = loc(2, i);
    if (a < 1 || a > natoms || k < 1 || k > 3 || !std::isfinite(xparam(i))) return false;
    char& s = seen[static_cast<std::size_t>(3L * (a - 1) + k - 1)];
    if (s) return false;
    s = 1;
  }
  return true;
}

void cartesian_jacobian_product(View1<const double> xparam, double step, bool precise, View1<const double> dxyz,
                                View1<double> grad) {
  using namespace common_arrays_c;
  using molkst_c::nvar;
  for (int i = 1; i <= nvar; ++i) geo(loc(2, i), loc(1, i)) = xparam(i);
  for (int i = 1; i <= nvar; ++i) {
    // The entry as jcarin forms it: the displaced coordinate less the
    // undisplaced (or the one displaced the other way); every other entry
    // of the row is c - c = +0, and +0 times a finite value adds nothing
    // to the product but the sign of a zero, which is +0 there.
    const double x = xparam(i);
    const double entry = precise ? (x + step) - (x - step) : (x + step) - x;
    grad(i) = entry * dxyz(3L * (loc(1, i) - 1) + loc(2, i)) + 0.0;
  }
  // jcarin's last conversion: the undisplaced geometry, or with central
  // differences the last variable displaced by -step.
  if (precise) geo(loc(2, nvar), loc(1, nvar)) = xparam(nvar) - step;
  gmetry(geo, coord);
  geo(loc(2, nvar), loc(1, nvar)) = xparam(nvar);
}

}  // namespace karvo
