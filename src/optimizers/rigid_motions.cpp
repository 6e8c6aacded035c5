// Rigid-body motions of an all-Cartesian problem, for the optimisers that
// must not search along them.
#include "optimizers/rigid_motions.h"

#include <cmath>

#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {

bool all_cartesian_variables() {
  using common_arrays_c::labels;
  using common_arrays_c::loc;
  using common_arrays_c::na;
  using molkst_c::natoms;
  using molkst_c::numat;
  using molkst_c::nvar;
  if (numat < 1 || nvar != 3 * numat) return false;
  int atom = 0;  // the geometry line of the previous real atom
  for (int a = 1; a <= numat; ++a) {
    const int line = loc(1, 3 * a - 2);
    if (line <= atom || line > natoms || labels(line) == 99 || labels(line) == 107 || na(line) != 0) return false;
    for (int k = 1; k <= 3; ++k)
      if (loc(1, 3 * (a - 1) + k) != line || loc(2, 3 * (a - 1) + k) != k) return false;
    atom = line;
  }
  // every real atom is among them: no real atom lies beyond the last
  for (int line = atom + 1; line <= natoms; ++line)
    if (labels(line) != 99 && labels(line) != 107) return false;
  return true;
}

int rigid_motions(const Array1<double>& x, int n, Array2<double>& t) {
  const int na = n / 3;
  t.allocate_fill(0.0, n, 6);
  double c[3] = {0.0, 0.0, 0.0};
  for (int a = 1; a <= na; ++a)
    for (int k = 0; k < 3; ++k) c[k] += x(3 * (a - 1) + k + 1) / na;
  int count = 0;
  for (int k = 1; k <= 3; ++k) {
    ++count;
    for (int a = 1; a <= na; ++a) t(3 * (a - 1) + k, count) = 1.0 / std::sqrt(static_cast<double>(na));
  }
  if (molkst_c::id != 0) return count;
  // rotations about the centroid, made orthogonal to those kept before;
  // one that vanishes (about the axis of a linear molecule) is dropped
  for (int k = 0; k < 3; ++k) {
    const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
    const int col = count + 1;
    double size = 0.0;
    for (int a = 1; a <= na; ++a) {
      const int i = 3 * (a - 1);
      const double d1 = x(i + k1 + 1) - c[k1], d2 = x(i + k2 + 1) - c[k2];
      t(i + k2 + 1, col) = d1;
      t(i + k1 + 1, col) = -d2;
      size += d1 * d1 + d2 * d2;
    }
    for (int j = 4; j < col; ++j) {
      double s = 0.0;
      for (int i = 1; i <= n; ++i) s += t(i, j) * t(i, col);
      for (int i = 1; i <= n; ++i) t(i, col) -= s * t(i, j);
    }
    double norm = 0.0;
    for (int i = 1; i <= n; ++i) norm += t(i, col) * t(i, col);
    if (norm <= 1.0e-8 * std::max(size, 1.0e-30) || norm < 1.0e-12) {
      for (int i = 1; i <= n; ++i) t(i, col) = 0.0;
      continue;
    }
    for (int i = 1; i <= n; ++i) t(i, col) /= std::sqrt(norm);
    count = col;
  }
  return count;
}

void remove_rigid_motions(Array1<double>& v, int n, const Array2<double>& t, int count) {
  for (int j = 1; j <= count; ++j) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += t(i, j) * v(i);
    for (int i = 1; i <= n; ++i) v(i) -= s * t(i, j);
  }
}

}  // namespace karvo
