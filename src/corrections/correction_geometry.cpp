// Distances of the corrections: plain, nearest image, and the bond test by
// covalent radii; and the dxyz column of an atom in a cell image.
#include <cmath>

#include "corrections/corrections.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {

// Measures atom pairs directly or over cell images, and maps an atom in an image to its gradient
// column. The molkst_c id selects the branch: zero means no images. PlainCoordinates sets it to
// zero for a scope, which also changes what connected and image_column do there.
double distance(int i, int j) {
  using common_arrays_c::coord;
  double s = 0.0;
  for (int k = 1; k <= 3; ++k) {
    const double d = coord(k, i) - coord(k, j);
    s += d * d;
  }
  return std::sqrt(s);
}

// Elements without a radius (above 94) are bonded to nothing.
double bonding(int i, int j, const Fixed1<double, 94>& radii) {
  const int zi = common_arrays_c::nat(i), zj = common_arrays_c::nat(j);
  if (zi < 1 || zi > 94 || zj < 1 || zj > 94) return -1.0;
  return radii(zi) + radii(zj);
}

// vab and cell_ijk are overwritten even when the answer is false; rab changes only on success.
bool connected(int i, int j, double limit2) {
  using namespace common_arrays_c;
  using molkst_c::id;
  double v[3];
  for (int k = 0; k < 3; ++k) v[k] = coord(k + 1, i) - coord(k + 1, j);
  double best = 0.0;
  if (id == 0) {
    for (int k = 0; k < 3; ++k) {
      vab(k + 1) = v[k];
      cell_ijk(k + 1) = 0;
      best += v[k] * v[k];
    }
  } else {
    best = 1.0e8;
    for (int c1 = -molkst_c::l11; c1 <= molkst_c::l11; ++c1)
      for (int c2 = -molkst_c::l21; c2 <= molkst_c::l21; ++c2)
        for (int c3 = -molkst_c::l31; c3 <= molkst_c::l31; ++c3) {
          double w[3], s = 0.0;
          for (int k = 0; k < 3; ++k) {
            // The translation is added to atom i, so cell_ijk names the cell of i relative to j.
            w[k] = v[k] + c1 * tvec(k + 1, 1) + c2 * tvec(k + 1, 2) + c3 * tvec(k + 1, 3);
            s += w[k] * w[k];
          }
          // On a tie the first image in loop order stays.
          if (s < best) {
            best = s;
            for (int k = 0; k < 3; ++k) vab(k + 1) = w[k];
            cell_ijk(1) = c1;
            cell_ijk(2) = c2;
            cell_ijk(3) = c3;
          }
        }
  }
  if (best >= limit2) return false;
  molkst_c::rab = std::sqrt(best);
  return true;
}

PlainCoordinates::PlainCoordinates() : id(molkst_c::id) { molkst_c::id = 0; }
PlainCoordinates::~PlainCoordinates() { molkst_c::id = id; }

long image_column(int k, int c1, int c2, int c3) {
  using namespace molkst_c;
  if (id == 0) return k;
  // c3 runs fastest. With l1u = l2u = l3u = 1 and l123 = 27, the central cell has g = 13, so atom
  // 2 lands in column 41.
  const long g = (c3 + l3u) + (2L * l3u + 1) * ((c2 + l2u) + (2L * l2u + 1) * (c1 + l1u));
  return static_cast<long>(k - 1) * l123 + g + 1;
}

}  // namespace karvo
