// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "geometry/geometry.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {

void geout(int) {}
void geoutg(int) {}
void pdbout(int) {}

// Cartesian lines only: every line but dummy atoms, in line order.
void gmetry(Array2<double>& geo, Array2<double>& coord) {
  using common_arrays_c::labels;
  using common_arrays_c::na;
  for (int i = 1, k = 0; i <= molkst_c::natoms; ++i) {
    if (na(i) != 0) {
      not_available("Conversion of internal coordinates");
      return;
    }
    if (labels(i) == 99) continue;
    ++k;
    for (int j = 1; j <= 3; ++j) coord(j, k) = geo(j, i);
  }
}

}  // namespace karvo
