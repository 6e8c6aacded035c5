// Least forms of the geometry routines that the molecular set-up, the
// energy hub and the final print call: each does what its callers need of it and no more; a job
// kind that needs the real routine ends with a message.
#include <cmath>

#include "geometry/geometry.h"
#include "geometry/pending_hub.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {

// Cartesian lines only: every line that is not a dummy atom is copied in
// order; trailing translation vectors give tvec and id.
void gmetry(Array2<double>& geo, Array2<double>& coord) {
  using namespace common_arrays_c;
  const int n = molkst_c::natoms;
  for (int i = 1; i <= n; ++i)
    if (na(i) > 0) {
      not_available("Conversion of internal coordinates");
      return;
    }
  int k = 0;
  for (int i = 1; i <= n; ++i) {
    if (labels(i) == 99) continue;
    ++k;
    for (int j = 1; j <= 3; ++j) coord(j, k) = geo(j, i);
  }
  int ntv = 0;
  for (int i = n; i >= 1 && labels(i) == 107 && ntv < 3; --i) ++ntv;
  molkst_c::id = ntv;
  for (int v = 1; v <= ntv; ++v)
    for (int j = 1; j <= 3; ++j) tvec(j, v) = geo(j, n - ntv + v);
}

void symtry() {}

void symtrz(View2<double>, View1<double>, int, bool) {}

void setcup() {
  using namespace molkst_c;
  cutofp = 1.0e10;
  l1u = l2u = l3u = 0;
  l123 = 1;
  if (id > 0) not_available("Polymers, layers and solids");
}

double volume(const Fixed2<double, 3, 3>& t, int nvecs) {
  auto len = [&](int k) { return std::sqrt(t(1, k) * t(1, k) + t(2, k) * t(2, k) + t(3, k) * t(3, k)); };
  double cx = t(2, 1) * t(3, 2) - t(3, 1) * t(2, 2);
  double cy = t(3, 1) * t(1, 2) - t(1, 1) * t(3, 2);
  double cz = t(1, 1) * t(2, 2) - t(2, 1) * t(1, 2);
  if (nvecs == 1) return len(1);
  if (nvecs == 2) return std::sqrt(cx * cx + cy * cy + cz * cz);
  return std::fabs(cx * t(1, 3) + cy * t(2, 3) + cz * t(3, 3));
}

// Plain dihedral about j-k (no periodic images), mapped to 0..2 pi.
void dihed(View2<double> xyz, int i, int j, int k, int l, double& angle) {
  double b1[3], b2[3], b3[3];
  for (int c = 0; c < 3; ++c) {
    b1[c] = xyz(c + 1, j) - xyz(c + 1, i);
    b2[c] = xyz(c + 1, k) - xyz(c + 1, j);
    b3[c] = xyz(c + 1, l) - xyz(c + 1, k);
  }
  auto cross = [](const double* a, const double* b, double* r) {
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
  };
  double n1[3], n2[3], m[3];
  cross(b1, b2, n1);
  cross(b2, b3, n2);
  cross(n1, b2, m);
  double lb2 = std::sqrt(b2[0] * b2[0] + b2[1] * b2[1] + b2[2] * b2[2]);
  double x = n1[0] * n2[0] + n1[1] * n2[1] + n1[2] * n2[2];
  double y = (m[0] * n2[0] + m[1] * n2[1] + m[2] * n2[2]) / (lb2 > 0.0 ? lb2 : 1.0);
  angle = (x == 0.0 && y == 0.0) ? 0.0 : std::atan2(y, x);
  if (angle < 0.0) angle += 6.283185307179586;
}

void symopr(int n, View2<double> xyz, int mode, const Fixed2<double, 3, 3>& r) {
  for (int i = 1; i <= n; ++i) {
    double v[3] = {xyz(1, i), xyz(2, i), xyz(3, i)};
    for (int k = 1; k <= 3; ++k)
      xyz(k, i) = mode >= 0 ? r(1, k) * v[0] + r(2, k) * v[1] + r(3, k) * v[2]
                            : r(k, 1) * v[0] + r(k, 2) * v[1] + r(k, 3) * v[2];
  }
}

// Solids end their job in setcup, so these have nothing to print yet.
void write_unit_cell_hof(int) {}
void write_cell(int) {}
void write_pressure(int) {}

}  // namespace karvo
