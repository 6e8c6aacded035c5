// Cartesian coordinates of the real atoms from the geometry lines (internal,
// Cartesian or mixed), with the translation vectors of solids.
#include <cmath>
#include <string>

#include "geometry/geometry.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

constexpr double pi = 3.14159265358979323846;

// Calculation whose system kind was printed last, and the conversions seen
// since (the kind is printed at the second conversion of a calculation).
int printed_for = 0;
int conversions = 0;

void coincident(int i, bool with_geometry) {
  using chanel_c::iw;
  files::write_line(iw, " ATOMS" + fmt::I(common_arrays_c::nb(i), 4) + " AND" + fmt::I(common_arrays_c::na(i), 4) +
                            " ARE COINCIDENT");
  files::write_line(iw, " THIS IS A FATAL ERROR, RUN STOPPED IN GMETRY");
  if (with_geometry) {
    files::write_line(iw, " Geometry at point of failure");
    geout(1);
  }
  karend("TWO ATOMS ARE COINCIDENT.  A FATAL ERROR.");
}

// Keep a path geometry at the distance |step| from the reference geoa.
void scale_step(View2<double> geo) {
  using common_arrays_c::geoa;
  const int n = molkst_c::natoms;
  if (!geoa.allocated() || geoa.extent(2) < n) return;
  double s = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= 3; ++j) s += (geo(j, i) - geoa(j, i)) * (geo(j, i) - geoa(j, i));
  s = std::sqrt(s);
  if (s == 0.0) return;  // on the reference: no direction to scale along
  const double f = (s - molkst_c::step) / s;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= 3; ++j) geo(j, i) -= (geo(j, i) - geoa(j, i)) * f;
}

// A new third reference atom for line i, whose first three references are
// almost collinear: the nearest atom that makes a wide enough angle with
// the reference bond.
void new_third_reference(View2<double> geo, View2<double> coord, int i) {
  using namespace common_arrays_c;
  const int a = na(i), b = nb(i);
  double tol = 0.7853;
  int best_atom = 0;
  for (;;) {
    double best = 1.0e10;
    for (int j = 1; j < i; ++j) {
      if (j == a || j == b) continue;
      double alpha;
      bangle(coord, a, b, j, alpha);
      if (alpha > 1.5707963) alpha = pi - alpha;
      double r = 0.0;
      for (int k = 1; k <= 3; ++k) r += (coord(k, b) - coord(k, j)) * (coord(k, b) - coord(k, j));
      if (alpha >= tol && r < best) {
        best = r;
        best_atom = j;
      }
    }
    if (best_atom != 0 || tol == 0.0) break;
    tol /= 2;
    if (tol < 0.0174533) tol = 0.0;
  }
  if (best_atom == 0 || best_atom == nc(i)) return;
  nc(i) = best_atom;
  dihed(coord, i, a, b, best_atom, geo(3, i));
  // a bond angle between pi and 2 pi turns the dihedral by pi
  if (std::fmod(std::trunc(geo(2, i) / pi + 100.0), 2.0) != 0.0) geo(3, i) += pi;
  for (int k = 1; k <= molkst_c::nvar; ++k)
    if (loc(1, k) == i && loc(2, k) == 3) {
      xparam(k) = geo(3, i);
      break;
    }
}

// Position of line i from its bond length, angle and dihedral.
bool internal_line(View2<double> geo, View2<double> coord, int i) {
  using namespace common_arrays_c;
  const int ka = na(i), kb = nb(i), kc = nc(i);
  const double r = geo(1, i), theta = geo(2, i), phi = geo(3, i);
  double xb = coord(1, kb) - coord(1, ka), yb = coord(2, kb) - coord(2, ka), zb = coord(3, kb) - coord(3, ka);
  const double rb = xb * xb + yb * yb + zb * zb;
  if (rb < 1e-16) {
    coincident(i, false);
    return false;
  }
  const double q = 1.0 / std::sqrt(rb);
  double xa = coord(1, kc) - coord(1, ka), ya = coord(2, kc) - coord(2, ka), za = coord(3, kc) - coord(3, ka);
  double s = std::sqrt(xb * xb + yb * yb);
  bool turned = false;
  if (s <= 0.009) {
    // The reference bond lies along z: work in a frame turned by 90 degrees about y.
    double t = xa;
    xa = za;
    za = -t;
    t = xb;
    xb = zb;
    zb = -t;
    s = std::sqrt(xb * xb + yb * yb);
    if (s < 0.009) {
      coincident(i, true);
      return false;
    }
    turned = true;
  }
  const double cost = xb / s, sint = yb / s;
  const double xpa = xa * cost + ya * sint;
  const double ypa = ya * cost - xa * sint;
  const double cosp = zb * q;
  const double sinp = std::sqrt(std::fabs(1.0 - cosp * cosp));
  const double zqa = za * sinp - xpa * cosp;
  const double m = std::sqrt(ypa * ypa + zqa * zqa);
  double cosh = 1.0, sinh = 0.0;
  if (m >= 1e-4) {
    cosh = ypa / m;
    sinh = zqa / m;
  }
  const double xd = r * std::cos(theta);
  const double yd = r * std::sin(theta) * std::cos(phi);
  const double zd = -r * std::sin(theta) * std::sin(phi);
  const double ypd = yd * cosh - zd * sinh;
  const double zpd = yd * sinh + zd * cosh;
  const double xpd = xd * sinp - zpd * cosp;
  double zf = xd * cosp + zpd * sinp;
  double xf = xpd * cost - ypd * sint;
  const double yf = ypd * cost + xpd * sint;
  if (turned) {
    const double t = xf;
    xf = -zf;
    zf = t;
  }
  coord(1, i) = coord(1, ka) + xf;
  coord(2, i) = coord(2, ka) + yf;
  coord(3, i) = coord(3, ka) + zf;
  if (std::fabs(std::cos(theta)) > 0.9998 && i > 4 && molkst_c::id == 0) {
    double angle;
    bangle(coord, ka, kb, kc, angle);
    if (angle > 3.05 || angle < 0.09) new_third_reference(geo, coord, i);
  }
  return true;
}

void system_print() {
  using chanel_c::iw;
  using common_arrays_c::tvec;
  static const char* kinds[4] = {" MOLECULE      ", " POLYMER       ", "LAYER STRUCTURE", " SOLID         "};
  if (printed_for == molkst_c::numcal) return;
  if (conversions <= 0) {
    ++conversions;
    return;
  }
  conversions = 0;
  printed_for = molkst_c::numcal;
  const int id = molkst_c::id;
  files::write_line(iw, "");
  files::write_line(iw, std::string(10, ' ') + "    THE SYSTEM IS A " + kinds[id]);
  files::write_line(iw, "");
  if (id > 0) {
    files::write_line(iw, "");
    files::write_line(iw, "                UNIT CELL TRANSLATION VECTORS");
    files::write_line(iw, "");
    files::write_line(iw, "              X              Y              Z");
    for (int k = 1; k <= id; ++k)
      files::write_line(iw, "    T" + fmt::I(k, 1) + " = " + fmt::F(tvec(1, k), 11, 7) + "    " +
                                fmt::F(tvec(2, k), 11, 7) + "    " + fmt::F(tvec(3, k), 11, 7));
  }
}

// Translation vectors alone: the job ends, saying why.
void solid_without_atoms() {
  files::write_line(chanel_c::iw, " SOLIDS WITHOUT ATOMS ARE NOT ALLOWED.");
  karend("SOLIDS WITHOUT ATOMS ARE NOT ALLOWED.");
}

}  // namespace

void reset_system_print() {
  printed_for = 0;
  conversions = 0;
}

void gmetry(View2<double> geo, View2<double> coord) {
  using namespace common_arrays_c;
  using molkst_c::natoms;
  if (natoms < 1) return;
  if (std::fabs(molkst_c::step) > 1e-4) scale_step(geo);
  for (int j = 1; j <= 3; ++j) coord(j, 1) = geo(j, 1);
  if (natoms == 1) {
    // A single line: a molecule of one atom, whatever an earlier job left in id.
    if (labels(1) == 107) return solid_without_atoms();
    molkst_c::id = 0;
    return;
  }
  if (na(2) == 1) {
    coord(1, 2) = coord(1, 1) + geo(1, 2);
    coord(2, 2) = coord(2, 1);
    coord(3, 2) = coord(3, 1);
  } else {
    for (int j = 1; j <= 3; ++j) coord(j, 2) = geo(j, 2);
  }
  if (natoms >= 3) {
    if (na(3) == 0) {
      for (int j = 1; j <= 3; ++j) coord(j, 3) = geo(j, 3);
    } else {
      const double r = geo(1, 3), theta = geo(2, 3);
      coord(1, 3) = na(3) == 1 ? coord(1, 1) + r * std::cos(theta) : coord(1, 2) - r * std::cos(theta);
      coord(2, 3) = coord(2, 2) + r * std::sin(theta);
      coord(3, 3) = coord(3, 2);
    }
    // Cartesian lines first, so that an internal line may refer to a later one.
    for (int i = 4; i <= natoms; ++i)
      if (na(i) == 0)
        for (int j = 1; j <= 3; ++j) coord(j, i) = geo(j, i);
    for (int i = 4; i <= natoms; ++i)
      if (na(i) > 0 && !internal_line(geo, coord, i)) return;
  }
  // Translation vectors: the trailing lines of element 107.
  int l = natoms;
  while (l > 0 && labels(l) == 107) --l;
  if (l == 0) return solid_without_atoms();
  molkst_c::id = natoms - l;
  if (molkst_c::id > 3) molkst_c::id = 3;  // the reader allows no more than three
  for (int k = 1; k <= molkst_c::id; ++k)
    for (int j = 1; j <= 3; ++j) tvec(j, k) = coord(j, l + k);
  system_print();
  int m = 0;
  for (int i = 1; i <= natoms; ++i) {
    if (labels(i) == 99) continue;
    ++m;
    if (m != i)
      for (int j = 1; j <= 3; ++j) coord(j, m) = coord(j, i);
  }
}

}  // namespace karvo
