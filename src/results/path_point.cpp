// A point of a reaction path in the final print: the value of the path
// coordinate and the derivative of the heat of formation along it.
#include <string>

#include "gradients/gradients.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "paths/maps_c.h"
#include "results/print.h"
#include "results/writmo_c.h"

namespace karvo {

void path_point() {
  using namespace common_arrays_c;
  using maps_c::latom;
  using maps_c::lparam;
  using molkst_c::nvar;
  // The path coordinate as the only variable, for one call of the gradient.
  const int nvar_kept = nvar, atom_kept = loc(1, 1), coordinate_kept = loc(2, 1);
  nvar = 1;
  loc(1, 1) = latom;
  loc(2, 1) = lparam;
  const double r = geo(lparam, latom);
  Array1<double> along(3 * molkst_c::numat > 0 ? 3 * molkst_c::numat : 1);
  along.fill(0.0);
  deriv(geo, along);
  nvar = nvar_kept;
  loc(1, 1) = atom_kept;
  loc(2, 1) = coordinate_kept;
  if (molkst_c::karerr) return;
  writmo_c::rxn_value = r;
  writmo_c::rxn_gradient = along(1);
  const bool length = lparam == 1 || na(latom) == 0;
  const std::string unit = length ? " KCAL/ANGSTROM" : " KCAL/RADIAN  ";
  print::out(print::ten("FOR REACTION COORDINATE =") + fmt::F(length ? r : r * 57.29577951308232, 17, 5) +
             (length ? " ANGSTROMS" : " DEGREES"));
  print::out(print::ten("REACTION GRADIENT       =") + fmt::F(along(1), 17, 5) + unit);
}

}  // namespace karvo
