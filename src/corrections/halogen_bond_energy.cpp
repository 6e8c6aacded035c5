// The halogen-bond term of PM6-D2X and PM6-DH2X: A exp(B r) between every
// Cl, Br or I atom and every N or O atom, held at its value at the contact
// distance below it.
#include <algorithm>
#include <cmath>

#include "corrections/corrections.h"
#include "corrections/corrections_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {

double halogen_bond_energy(bool grad) {
  using namespace common_arrays_c;
  using corrections_c::covrad;
  using corrections_c::ix;
  using corrections_c::joorn;
  // Prefactors (kcal/mol) and exponents (1/Angstrom) by halogen (Cl, Br, I)
  // and acceptor (N, O).
  static const double a_x[3][2] = {{1.0489e12, 4.6783e8}, {102260.0, 9602.1}, {1.2751e12, 609120.0}};
  static const double b_x[3][2] = {{-9.946, -6.867}, {-3.236, -2.9}, {-9.534, -4.154}};
  double e = 0.0;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const int zi = nat(i);
    if (zi != 17 && zi != 35 && zi != 53) continue;
    for (int j = 1; j <= molkst_c::numat; ++j) {
      const int zj = nat(j);
      if (zj != 7 && zj != 8) continue;
      const double r = distance(i, j), rc = 1.1 * (covrad(zi) + covrad(zj));
      const double a = a_x[ix(zi) - 1][joorn(zj) - 1], b = b_x[ix(zi) - 1][joorn(zj) - 1];
      e += a * std::exp(b * std::max(r, rc));
      // Plain distances: the derivative goes to the central cell.
      if (grad && r > rc && r < 8.0) {
        const long ci = image_column(i, 0, 0, 0), cj = image_column(j, 0, 0, 0);
        for (int c = 1; c <= 3; ++c) {
          const double g = a * b * std::exp(b * r) * (coord(c, i) - coord(c, j)) / r;
          dxyz(c, ci) += g;
          dxyz(c, cj) -= g;
        }
      }
    }
  }
  return e;
}

}  // namespace karvo
