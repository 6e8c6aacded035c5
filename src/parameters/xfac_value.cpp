// XFAC: the part of a diatomic's core-core repulsion beyond the product of
// the core charges and the core integral, in the PM6 form of the pair term,
// returned in place of the heat of formation (a parameter-development aid).
#include <algorithm>
#include <cmath>

#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "parameters/parameters.h"

namespace karvo {

double xfac_value() {
  using namespace parameters_c;
  using common_arrays_c::coord;
  using common_arrays_c::nat;
  using funcon_c::fpc;
  if (molkst_c::numat < 2) {
    const char* t = " XFAC needs a system of two atoms";
    files::write_line(chanel_c::iw, t);
    karend(t);
    return 0.0;
  }
  // R: the distance between the first two atoms.
  double r2 = 0.0;
  for (int k = 1; k <= 3; ++k) r2 += (coord(k, 2) - coord(k, 1)) * (coord(k, 2) - coord(k, 1));
  const double r = std::sqrt(r2);
  if (r < 0.01) {
    const char* t = " XFAC: the first two atoms are closer than 0.01 Angstrom";
    files::write_line(chanel_c::iw, t);
    karend(t);
    return 0.0;
  }
  const int ni = nat(1), nj = nat(2);
  const double z = tore(ni) * tore(nj);
  for (int e : {ni, nj})
    if (pocord(e) > 1.0e-5) po(9, e) = pocord(e);
  const double gamma = fpc(4) / std::sqrt((r / fpc(3)) * (r / fpc(3)) + (po(9, ni) + po(9, nj)) * (po(9, ni) + po(9, nj)));
  double point = 0.0, w = 0.0;
  to_point(r, point, w);
  const double b = z * (w * gamma + (1.0 - w) * point);
  const bool pair = ni <= 100 && nj <= 100 && alpb(ni, nj) > 0.001;
  double t;
  if (pair) {
    const double alpha = alpb(ni, nj), x = xfac(ni, nj);
    const double c6 = static_cast<double>(3.0e-4f);
    t = b * 2.0 * x * std::exp(-alpha * (r + c6 * std::pow(r, 6)));
    for (int a : {ni, nj}) {
      const double g = guess2(a, 1) * (r - guess3(a, 1)) * (r - guess3(a, 1));
      if (g < 25.0) t += (z / r) * guess1(a, 1) * std::exp(-g);
    }
    const double q = r / (std::pow(ni, 0.3333) + std::pow(nj, 0.3333));
    if (q < 3.0) t += std::min(1.0e-8 / std::pow(q, 12), 1.0e5);
  } else {
    t = std::fabs(b * 10.0 * std::exp(-2.18 * r));
  }
  return t * fpc(9);
}

}  // namespace karvo
