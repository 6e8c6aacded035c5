// Principal axes and moments of inertia; the molecule is centred at its
// centre of mass, and the rotational data are printed once per calculation.
#include <algorithm>
#include <cmath>
#include <string>

#include "auxfile/to_screen_c.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"
#include "vibrations/vibrations.h"

namespace karvo {

namespace {
// These two make the printing happen once per calculation: a change of numcal sets first again,
// and the end of axis clears it.
int last_calculation = -1;
bool first = true;
void out(const std::string& s) { files::write_line(chanel_c::iw, s); }
}  // namespace

void axis(double& a, double& b, double& c, Fixed2<double, 3, 3>& rot, Fixed1<double, 3>& moments) {
  using common_arrays_c::atmass;
  using common_arrays_c::coord;
  using funcon_c::fpc;
  using molkst_c::mol_weight;
  const int n = molkst_c::numat;
  if (molkst_c::numcal != last_calculation) {
    first = true;
    last_calculation = molkst_c::numcal;
  }
  // Dividing kb by a moment in amu Angstrom^2 gives a rotational constant in cm-1; multiplying the
  // moment by ki gives units of 10**(-40) gram-cm**2.
  const double kb = fpc(6) * 1.0e16 * fpc(10) / (fpc(8) * 78.95683520871486);
  const double ki = 1.0e24 / fpc(10);
  double sumw = 0.0, cx = 0.0, cy = 0.0, cz = 0.0;
  const bool weighted = mol_weight > 0.0;
  if (weighted) {
    for (int i = 1; i <= n; ++i) {
      cx += atmass(i) * coord(1, i);
      cy += atmass(i) * coord(2, i);
      cz += atmass(i) * coord(3, i);
    }
    sumw = mol_weight;
  } else {
    // Without a molecular weight each atom counts as mass 1, so the centre is the plain mean of
    // the positions. mol_weight is shared module data, and the atom count stays in it after the
    // return.
    mol_weight += n;
    for (int i = 1; i <= n; ++i) {
      cx += coord(1, i);
      cy += coord(2, i);
      cz += coord(3, i);
    }
    sumw = mol_weight;
  }
  if (sumw != 0.0) {
    cx /= sumw;
    cy /= sumw;
    cz /= sumw;
  }
  if (mol_weight > 0.0 && first) {
    out("");
    out(std::string(10, ' ') + "MOLECULAR WEIGHT =" + fmt::F(std::min(mol_weight, 99999.99), 8, 2));
    out("");
  }
  Array1<double> t(6), eig(3), vec(9);
  // Tiny unequal offsets keep the tensor from being exactly zero or degenerate. For a single atom
  // they are all it holds, and the threshold below turns the resulting moments into zeros.
  for (int k = 1; k <= 6; ++k) t(k) = k * 1.0e-10;
  for (int i = 1; i <= n; ++i) {
    const double m = weighted ? atmass(i) : 1.0;
    const double x = coord(1, i) - cx, y = coord(2, i) - cy, z = coord(3, i) - cz;
    // Packed lower triangle in the order xx, xy, yy, xz, yz, zz, taken about the centre although
    // coord has not been moved yet.
    t(1) += m * (y * y + z * z);
    t(2) -= m * x * y;
    t(3) += m * (x * x + z * z);
    t(4) -= m * x * z;
    t(5) -= m * y * z;
    t(6) += m * (x * x + y * y);
  }
  rsp(t, 3, 3, eig, vec);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) rot(i, j) = vec(i + 3 * (j - 1));
  // Moments in amu Angstrom^2, on every call (zero below the threshold).
  for (int k = 1; k <= 3; ++k) moments(k) = eig(k) < 3.0e-4 ? 0.0 : eig(k);
  // a, b and c are assigned only inside this branch; on other calls the caller's values are left
  // as they were.
  if (mol_weight > 0.0 && first && !has_keyword("RC=")) {
    out("");
    out("");
    out(std::string(9, ' ') + " ROTATIONAL CONSTANTS IN CM(-1)");
    out("");
    for (int k = 1; k <= 3; ++k) {
      to_screen_c::rot(k) = moments(k) > 0.0 ? kb / moments(k) : 0.0;
      to_screen_c::xyzmom(k) = moments(k) * ki;
    }
    out(std::string(10, ' ') + "A =" + fmt::F(to_screen_c::rot(1), 14, 8) + "   B =" + fmt::F(to_screen_c::rot(2), 14, 8) +
        "   C =" + fmt::F(to_screen_c::rot(3), 14, 8));
    out("");
    out("");
    out("");
    out(std::string(10, ' ') + " PRINCIPAL MOMENTS OF INERTIA IN UNITS OF 10**(-40)*GRAM-CM**2");
    out("");
    out(std::string(10, ' ') + "A =" + fmt::F(to_screen_c::xyzmom(1), 14, 4) + "   B =" +
        fmt::F(to_screen_c::xyzmom(2), 14, 4) + "   C =" + fmt::F(to_screen_c::xyzmom(3), 14, 4));
    out("");
    // The returned order is the reverse of the printed one: a comes from the third moment, c from
    // the first.
    c = to_screen_c::rot(1);
    b = to_screen_c::rot(2);
    a = to_screen_c::rot(3);
  }
  // Right-handed axes with non-negative diagonal where possible.
  for (int k = 1; k <= 3; ++k)
    if (rot(k, k) < 0.0)
      for (int i = 1; i <= 3; ++i) rot(i, k) = -rot(i, k);
  const double det = rot(1, 1) * (rot(2, 2) * rot(3, 3) - rot(3, 2) * rot(2, 3)) -
                     rot(1, 2) * (rot(2, 1) * rot(3, 3) - rot(3, 1) * rot(2, 3)) +
                     rot(1, 3) * (rot(2, 1) * rot(3, 2) - rot(3, 1) * rot(2, 2));
  // A negative determinant means left-handed axes. Reversing the column with the smallest diagonal
  // disturbs the signs least: for 0.9, 0.2, 0.7 the second column turns and its diagonal becomes
  // -0.2.
  if (det < 0.0) {
    int k = 1;
    for (int j = 2; j <= 3; ++j)
      if (rot(j, j) < rot(k, k)) k = j;
    for (int i = 1; i <= 3; ++i) rot(i, k) = -rot(i, k);
  }
  // With either keyword the coordinates stay in place; the moments and axes are the same, being
  // already relative to the centre.
  if (!has_keyword(" NOREOR") && !has_keyword(" FORCETS"))
    for (int i = 1; i <= n; ++i) {
      coord(1, i) -= cx;
      coord(2, i) -= cy;
      coord(3, i) -= cz;
    }
  // Cleared only here, because both printing blocks above test it.
  if (mol_weight > 0.0) first = false;
}

// Rotational constants (cm-1) of the moments, a the largest moment's.
void constants_of_moments(const Fixed1<double, 3>& moments, double& a, double& b, double& c) {
  using funcon_c::fpc;
  // Must stay the same factor as in axis, or the two would give different constants. A zero
  // moment, as for a linear molecule's own axis, gives 0 instead of a division by zero.
  const double kb = fpc(6) * 1.0e16 * fpc(10) / (fpc(8) * 78.95683520871486);
  c = moments(1) > 0.0 ? kb / moments(1) : 0.0;
  b = moments(2) > 0.0 ? kb / moments(2) : 0.0;
  a = moments(3) > 0.0 ? kb / moments(3) : 0.0;
}

// Makes the next call to axis print again even if numcal has not changed.
void reset_axis_state() {
  last_calculation = -1;
  first = true;
}

}  // namespace karvo
