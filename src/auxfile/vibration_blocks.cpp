// Normal modes, force constants over the internal coordinates: the
// vibration sections of the auxiliary file.
#include <algorithm>
#include <string>

#include "auxfile/aux_lines.h"
#include "auxfile/auxfile.h"
#include "auxfile/to_screen_c.h"
#include "geometry/symmetry_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

using namespace auxfile;
namespace ac = auxfile_c;

namespace {
using namespace molkst_c;
using namespace common_arrays_c;
using namespace to_screen_c;

void xyz(int unit) {
  for (int i = 1; i <= numat; ++i)
    put(unit, F(coord(1, i), ac::fmt10p4) + F(coord(2, i), ac::fmt10p4) + F(coord(3, i), ac::fmt10p4));
}

template <class V>
void reals(int unit, std::string_view literal, std::string_view tail, const V& v, ac::Real r) {
  key(unit, literal, nvar, ac::paras, tail);
  list(unit, nvar, 10, [&](long long i) { return F(v(i), r); });
}
}  // namespace

// Serves both layouts: older leaves out the orientation block and narrows the symmetry label
// numbers. The formats and the compressed switch come from auxfile_c and must be set beforehand,
// as fixed_formats does for the older layout.
void force_block(int unit, bool older) {
  banner(unit, " #      Normal mode analysis        #");
  if (!older) {
    key(unit, " ORIENTATION_ATOM_X:ANGSTROMS[", 3LL * numat, ac::paras);
    xyz(unit);
  }
  put(unit, " ROTAT_CONSTS:CM(-1)[3]=" + F(rot(1), ac::fmt13p6) + F(rot(2), ac::fmt13p6) + F(rot(3), ac::fmt13p6));
  put(unit, " PRI_MOM_OF_I:10**(-40)*GRAM-CM**2[3]" + F(xyzmom(1), ac::fmt13p6) + F(xyzmom(2), ac::fmt13p6) +
                F(xyzmom(3), ac::fmt13p6));
  put(unit, " ZERO_POINT_ENERGY:KCAL/MOL=" + F(zpe, ac::fmt13p6));
  key(unit, " VIB._FREQ:CM(-1)[", nvar, ac::paras);
  list(unit, nvar, 10, [](long long i) { return fmt::F(freq(i), 9, 2); });
  const long n3 = 3L * numat;
  if (ac::compressed) {
    // cnorml holds the modes end to end with n3 components each, so mode i starts at (i - 1) * n3
    // + 1; for three atoms n3 = 9 and mode 2 starts at element 10.
    for (int i = 1; i <= nvar; ++i)
      write_comp_vect(unit, View1<const double>(cnorml).from((i - 1) * n3 + 1), n3, 0.0005, false,
                      "NORMAL_MODE_INDICES", "NORMAL_MODE_COEFFICIENTS", ac::fmt9p4);
  } else {
    key(unit, " NORMAL_MODES[", n3 * nvar, ac::orbs2);
    list(unit, n3 * nvar, 10, [](long long i) { return F(cnorml(i), ac::fmt9p4); });
  }
  // Size of the packed lower triangle of the n3 x n3 matrix: three atoms give 9 * 10 / 2 = 45
  // values.
  const long nh = n3 * (n3 + 1) / 2;
  if (ac::compressed) {
    put(unit, " #COMPRESSED_HESSIAN_MATRIX:MILLIDYNES/ANGSTROM");
    write_comp_vect(unit, fmatrx, nh, 0.0001, false, "HESSIAN_INDICES", "HESSIAN_COEFFICIENTS", ac::fmt9p4);
  } else {
    key(unit, " HESSIAN_MATRIX:MILLIDYNES/ANGSTROM[", nh, ac::orbs2);
    put(unit, " #  Lower half triangle only");
    list(unit, nh, 10, [](long long i) { return F(fmatrx(i), ac::fmt9p4); });
  }
  // Labels only when the symmetry analysis labelled every mode.
  using symmetry_c::jndex;
  using symmetry_c::namo;
  // jndex and namo also carry the orbital labels, so their presence alone does not show that they
  // fit the modes; the list below reads both up to element nvar.
  if (jndex.allocated() && jndex(1) == 1 && namo.allocated() && static_cast<int>(namo.size()) >= nvar &&
      static_cast<int>(jndex.size()) >= nvar) {
    key(unit, " NORMAL_MODE_SYMMETRY_LABELS[", nvar, ac::paras);
    list(unit, nvar, 10, [older](long long i) {
      return older ? fmt::I(jndex(i), 3) + symmetry_label(namo(i)) + " " : fmt::I(jndex(i), 4) + symmetry_label(namo(i));
    });
  }
  reals(unit, " VIB._T_DIP:ELECTRONS[", "]=", dipt, ac::fmt9p3);
  reals(unit, " VIB._TRAVEL:ANGSTROMS[", "]= ", travel, ac::fmt9p3);
  key(unit, " VIB._RED_MASS:AMU[", nvar, ac::paras, "]= ");
  list(unit, nvar, 10, [](long long i) { return F(redmas(i, 1), ac::fmt9p3); });
  key(unit, " VIB._EFF_MASS:AMU[", nvar, ac::paras, "]= ");
  // The limits keep the number to eight characters with three decimals, so a blank remains in a
  // column of nine: 25000.0 is printed as 9999.999.
  list(unit, nvar, 10, [](long long i) { return F(std::clamp(redmas(i, 2), -999.999, 9999.999), ac::fmt9p3); });
  key(unit, " ATOM_X_FORCE:ANGSTROMS[", 3LL * numat, ac::paras);
  xyz(unit);
}

void internal_force_block(int unit) {
  key(unit, " INT_FORCE_CONSTS:MILLIDYNES/ANGSTROM[", 3LL * numat, ac::paras, "]= ");
  for (int k = 1; k <= numat; ++k)
    put(unit, F(fcint(1, k), ac::fmt10p4) + F(fcint(2, k), ac::fmt10p4) + F(fcint(3, k), ac::fmt10p4));
  bool internal = false;
  // A nonzero na on a line after the first marks a geometry given in internal coordinates. Without
  // one, the coordinate and connectivity lists are left out.
  for (int k = 2; k <= natoms; ++k)
    if (na(k) != 0) internal = true;
  if (!internal) return;
  // One line of three for every geometry line, and the count says so.
  static const double convert[3] = {1.0, 57.29577951, 57.29577951};
  key(unit, " INT_COORDS:ANGSTROMS AND DEGREES[", 3LL * natoms, ac::paras);
  for (int k = 1; k <= natoms; ++k) {
    std::string l;
    // Angles are stored in radians: for a line with na set, m = 2 and 3 are converted to degrees,
    // so 1.910633 prints as 109.4712, while the distance at m = 1 stays as it is. A line with na =
    // 0 is written unconverted.
    for (int m = 1; m <= 3; ++m) l += F(geo(m, k) * (na(k) == 0 ? 1.0 : convert[m - 1]), ac::fmt10p4);
    put(unit, l);
  }
  key(unit, " CONNECTIVITY[", 3LL * natoms, ac::paras);
  for (int k = 1; k <= natoms; ++k) put(unit, fmt::I(na(k), 5) + fmt::I(nb(k), 5) + fmt::I(nc(k), 5));
}

}  // namespace karvo
