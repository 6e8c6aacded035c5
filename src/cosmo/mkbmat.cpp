// B matrix: the potential at every segment centre from a unit charge in
// every one-centre distribution (point charges for the diagonal pairs,
// point dipoles for s-p, charges plus quadrupoles for p-p; the other
// distributions with d orbitals are not seen by the solvent).
#include <algorithm>
#include <cmath>
#include <new>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "cosmo/linear_terms.h"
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
  long o = 0;
  for (int a = 1; a <= molkst_c::numat; ++a) {
    const int n = common_arrays_c::nlast(a) - common_arrays_c::nfirst(a) + 1;
    if (n < 1) continue;  // no orbitals: no distributions
    const double atom[3] = {coord(1, a), coord(2, a), coord(3, a)};
    for (int k = 1; k <= nps; ++k) {
      const double point[3] = {cosurf(1, k), cosurf(2, k), cosurf(3, k)};
      get_bvec(point, atom, n, common_arrays_c::nat(a), &bmat(o + 1, k));
    }
    o += n * (n + 1) / 2;
  }
}

}  // namespace karvo
