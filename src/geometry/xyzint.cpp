// Geometric measures from Cartesian coordinates: bond angles, dihedrals and
// whole sets of internal coordinates.  In a polymer, layer or crystal every
// pair of atoms is measured through its nearest periodic image.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/cell_list.h"
#include "geometry/geometry.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {
namespace {

constexpr double pi = 3.14159265358979323846;

// Shortest image of the vector d over the lattice translations in use.
void nearest_image(double d[3]) {
  using common_arrays_c::tvec;
  using molkst_c::l11;
  using molkst_c::l21;
  using molkst_c::l31;
  double best = 1.0e8, b[3] = {d[0], d[1], d[2]};
  for (int a = -l11; a <= l11; ++a)
    for (int bb = -l21; bb <= l21; ++bb)
      for (int c = -l31; c <= l31; ++c) {
        double v[3];
        for (int k = 0; k < 3; ++k) v[k] = d[k] + a * tvec(k + 1, 1) + bb * tvec(k + 1, 2) + c * tvec(k + 1, 3);
        double r = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
        if (r < best) {
          best = r;
          b[0] = v[0], b[1] = v[1], b[2] = v[2];
        }
      }
  d[0] = b[0], d[1] = b[1], d[2] = b[2];
}

// Vector x_i - x_j, the nearest image in a solid.
void difference(View2<const double> xyz, int i, int j, double d[3]) {
  for (int k = 0; k < 3; ++k) d[k] = xyz(k + 1, i) - xyz(k + 1, j);
  if (molkst_c::id > 0) nearest_image(d);
}

double square(const double d[3]) { return d[0] * d[0] + d[1] * d[1] + d[2] * d[2]; }

// Cell edge of the nearest-atom search, and the number of doublings of the
// search box after which all earlier atoms are scanned instead.
constexpr double reach = 2.0;
constexpr int doublings = 5;

// The earlier atom m < i nearest to atom i (squared distance below 1e30; the
// first on a tie) among those whose own references are not themselves;
// `fallback` when none qualifies.  The search box grows about atom i until
// the nearest atom found lies within it, so that no atom outside can be as
// near.
int nearest_earlier(const CellList& cells, View2<const double> xyz, int i, View1<const int> na, View1<const int> nb,
                    int fallback) {
  double best = 1.0e30;
  int k = fallback;
  bool found = false;
  auto consider = [&](int m) {
    if (m >= i || na(m) == m || nb(m) == m) return;
    double r = 0.0;
    for (int c = 1; c <= 3; ++c) r += (xyz(c, i) - xyz(c, m)) * (xyz(c, i) - xyz(c, m));
    if (r < best || (found && r == best && m < k)) {
      best = r;
      k = m;
      found = true;
    }
  };
  if (CellList::finite(xyz, i)) {
    const double p[3] = {xyz(1, i), xyz(2, i), xyz(3, i)};
    std::vector<int> near;
    double box = reach;
    for (int round = 0; round <= doublings; ++round, box *= 2.0) {
      cells.near(p, box, near);
      for (int m : near) consider(m);
      if (best <= box * box) return k;
    }
  }
  best = 1.0e30;
  k = fallback;
  found = false;
  for (int m = 1; m < i; ++m) consider(m);
  return k;
}

}  // namespace

void bangle(View2<const double> xyz, int i, int j, int k, double& angle) {
  double d[3];
  difference(xyz, i, j, d);
  const double dij = square(d);
  difference(xyz, k, j, d);
  const double djk = square(d);
  difference(xyz, i, k, d);
  const double dik = square(d);
  const double r = std::sqrt(dij * djk);
  if (r < 1e-20) {
    angle = 0.0;
    return;
  }
  double c = (dij + djk - dik) * 0.5 / r;
  c = std::clamp(c, -1.0, 1.0);
  angle = std::acos(c);
}

void dang(double& a1, double& a2, double& b1, double& b2, double& angle) {
  if ((std::fabs(a1) < 1e-6 && std::fabs(a2) < 1e-6) || (std::fabs(b1) < 1e-6 && std::fabs(b2) < 1e-6)) {
    angle = 0.0;
    return;
  }
  double r = std::sqrt(a1 * a1 + a2 * a2);
  a1 /= r;
  a2 /= r;
  r = std::sqrt(b1 * b1 + b2 * b2);
  b1 /= r;
  b2 /= r;
  r = std::acos(std::clamp(a1 * b1 + a2 * b2, -1.0, 1.0));
  if (std::fabs(r) < 4e-5) {
    angle = 0.0;
    return;
  }
  if (a1 * b2 - a2 * b1 > 0.0) r = 6.28318530717959 - r;
  angle = -r;
}

void dihed(View2<const double> xyz, int i, int j, int k, int l, double& angle) {
  double vi[3], vj[3], vl[3];
  difference(xyz, i, k, vi);
  difference(xyz, j, k, vj);
  difference(xyz, l, k, vl);
  const double d = std::sqrt(square(vj));
  // Atoms j and k on top of each other leave the axis undefined; take it along z.
  double cosa = d > 0.0 ? std::clamp(vj[2] / d, -1.0, 1.0) : 1.0;
  double xi, yi, xl, yl, sina;
  const double s2 = 1.0 - cosa * cosa;
  if (s2 <= 0.0 || std::sqrt(s2) * d <= 1e-6) {
    xi = vi[0];
    yi = vi[1];
    xl = vl[0];
    yl = vl[1];
    sina = 0.0;
  } else {
    const double e = std::sqrt(s2) * d;
    const double cosf = vj[0] / e, sinf = vj[1] / e;
    xi = vi[0] * sinf - vi[1] * cosf;
    yi = vi[1] * sinf + vi[0] * cosf;
    xl = vl[0] * sinf - vl[1] * cosf;
    yl = vl[1] * sinf + vl[0] * cosf;
    sina = (vj[1] * sinf + vj[0] * cosf) / d;
  }
  double yi2 = yi * cosa - vi[2] * sina;
  double yl2 = yl * cosa - vl[2] * sina;
  dang(xl, yl2, xi, yi2, angle);
  if (angle < 0.0) angle += 6.283185307179586;
  if (angle >= 6.28318530717959) angle = 0.0;
}

void xyzint(View2<const double> xyz, int numat, View1<int> na, View1<int> nb, View1<int> nc, double degree,
            View2<double> geo) {
  const CellList cells(xyz, numat, reach);
  for (int i = 1; i <= numat; ++i)
    for (int j = 1; j <= 3; ++j) geo(j, i) = 0.0;
  int k = 1;  // an atom for which nothing qualifies takes the choice of the atom before it
  for (int i = 1; i <= numat; ++i) {
    if (na(i) == 0) {
      nb(i) = 3;
      if (i == 1) {
        // provisional references that give the next atoms valid choices
        nc(1) = 4;
        na(1) = 2;
        continue;
      }
      k = nearest_earlier(cells, xyz, i, na, nb, k);
      na(i) = k;
      if (i > 2) nb(i) = na(k);
      nc(i) = nb(k);
    }
    if (i > 3) {
      // A third reference taken from an atom whose own references are gone
      // (a line 2 given in internal coordinates has none) names no usable
      // atom; it is chosen as for references on one line.
      const bool usable = nc(i) >= 1 && nc(i) <= numat && nc(i) != i && nc(i) != na(i) && nc(i) != nb(i);
      double a = 0.0;
      if (usable) bangle(xyz, na(i), nb(i), nc(i), a);
      if (!usable || a < 0.01 || a > pi - 0.01) {
        // References almost on one line: take the atom that makes the angle
        // with the reference bond nearest to a right angle.  The angle
        // partner itself is never a candidate (it would make NC = NB).
        double best = 2.0;
        int first = 0;
        for (int m = 1; m < i; ++m) {
          if (m == na(i) || m == nb(i)) continue;
          if (first == 0) first = m;
          double beta;
          bangle(xyz, na(i), nb(i), m, beta);
          if (std::fabs(pi / 2 - beta) < best) {
            best = std::fabs(pi / 2 - beta);
            nc(i) = m;
            if (best < 0.5) break;
          }
        }
        // (No angle is a number when the coordinates overflow.)
        if (!usable && best == 2.0) nc(i) = first;
      }
      dihed(xyz, i, na(i), nb(i), nc(i), geo(3, i));
    }
    geo(3, i) *= degree;
    if (i > 2) {
      bangle(xyz, i, na(i), nb(i), geo(2, i));
      geo(2, i) *= degree;
    }
    double r = 0.0;
    for (int c = 1; c <= 3; ++c) r += (xyz(c, i) - xyz(c, na(i))) * (xyz(c, i) - xyz(c, na(i)));
    geo(1, i) = std::sqrt(r);
  }
  if (numat >= 1) na(1) = nb(1) = nc(1) = 0;
  if (numat > 1) {
    nb(2) = nc(2) = 0;
    na(2) = 1;
  }
  if (numat > 2) nc(3) = 0;
}

}  // namespace karvo
