// B matrix: the potential at every segment centre from a unit charge in
// every one-centre distribution (point charges for the diagonal pairs,
// point dipoles for s-p, charges plus quadrupoles for p-p; the other
// distributions with d orbitals are not seen by the solvent).
#include <algorithm>
#include <cmath>
#include <new>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

void mkbmat() {
  using namespace cosmo_c;
  using common_arrays_c::coord;
  const int lm61 = molkst_c::lm61;
  try {
    bmat.deallocate();
    bmat.allocate_fill(0.0, std::max(lm61, 1), std::max(nps, 1));
  } catch (const std::bad_alloc&) {
    memory_error("COSINI (2) in Cosmo");
    return;
  }
  const double bohr = funcon_c::fpc(3);
  long o = 0;
  for (int a = 1; a <= molkst_c::numat; ++a) {
    const int z = common_arrays_c::nat(a);
    const int n = common_arrays_c::nlast(a) - common_arrays_c::nfirst(a) + 1;
    const double dd = parameters_c::dd(z) * bohr, qq = parameters_c::qq(z) * bohr, q2 = qq * qq;
    for (int k = 1; k <= nps; ++k) {
      const double x = cosurf(1, k) - coord(1, a), y = cosurf(2, k) - coord(2, a), zz = cosurf(3, k) - coord(3, a);
      const double r2 = x * x + y * y + zz * zz, r = std::sqrt(r2);
      const double r1 = 1.0 / r, r3 = r1 / r2, r5 = r3 / r2;
      double* b = &bmat(o + 1, k) - 1;  // b[e], e = 1 .. n(n+1)/2
      b[1] = r1;
      if (n >= 4) {
        b[2] = dd * x * r3;
        b[3] = r1 + q2 * (3.0 * x * x * r5 - r3);
        b[4] = dd * y * r3;
        b[5] = 3.0 * q2 * x * y * r5;
        b[6] = r1 + q2 * (3.0 * y * y * r5 - r3);
        b[7] = dd * zz * r3;
        b[8] = 3.0 * q2 * x * zz * r5;
        b[9] = 3.0 * q2 * y * zz * r5;
        b[10] = r1 + q2 * (3.0 * zz * zz * r5 - r3);
      }
      if (n == 9)
        for (int e : {15, 21, 28, 36, 45}) b[e] = r1;
    }
    o += n * (n + 1) / 2;
  }
}

}  // namespace karvo
