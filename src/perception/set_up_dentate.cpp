// Bond lists of the real atoms from covalent radii.
#include <algorithm>

#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "perception/perception.h"

namespace karvo {

void set_up_dentate() {
  using namespace common_arrays_c;
  using molkst_c::numat;
  nbonds.fill(0);
  ibonds.fill(0);
  const bool periodic = molkst_c::id != 0;
  const int l1 = periodic ? molkst_c::l1u : 0, l2 = periodic ? molkst_c::l2u : 0, l3 = periodic ? molkst_c::l3u : 0;
  for (int i = 1; i <= numat; ++i) {
    ibonds(1, i) = i;  // overwritten by the first partner
    const double ri = parameters_c::covalent_atom_radius(nat(i));
    for (int j = 1; j < i; ++j) {
      double r2;
      if (!periodic) {
        const double dx = coord(1, j) - coord(1, i), dy = coord(2, j) - coord(2, i), dz = coord(3, j) - coord(3, i);
        r2 = dx * dx + dy * dy + dz * dz;
      } else {
        r2 = 1.0e6;
        for (int a = -l1; a <= l1; ++a)
          for (int b = -l2; b <= l2; ++b)
            for (int c = -l3; c <= l3; ++c) {
              double s = 0.0;
              for (int k = 1; k <= 3; ++k) {
                const double d = coord(k, j) + a * tvec(k, 1) + b * tvec(k, 2) + c * tvec(k, 3) - coord(k, i);
                s += d * d;
              }
              r2 = std::min(r2, s);
            }
      }
      const double limit = 1.1 * (ri + parameters_c::covalent_atom_radius(nat(j)));
      if (r2 < limit * limit && nbonds(i) < 15 && nbonds(j) < 15) {
        ++nbonds(i);
        ++nbonds(j);
        ibonds(nbonds(i), i) = j;
        ibonds(nbonds(j), j) = i;
      }
    }
  }
}

}  // namespace karvo
